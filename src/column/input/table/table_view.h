#pragma once

// The parts of a table that are drawn without its field routines.

#include "column/input/table/layout.h"

namespace column::input {

/// Writes the head of a row type above the table.
void Headln(const TableLayout& layout, const RowType& type);

/// Blanks the screen row of a table row.
void Ctry(const TableLayout& layout, int row);

/// Blanks the page.
void Mskera(const TableLayout& layout);

void showRowNumber(const TableLayout& layout, int row);

/// Shows the page that holds `row` as plain text, for a table that is not being edited.
void Mskaus(const Table& table, const TableLayout& layout, int row);

}
