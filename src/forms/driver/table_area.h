#pragma once

#include "forms/driver/form.h"
#include "mask/screen/buttons.h"
#include "mask/tables/table_layout.h"

namespace forms {

/// Where a table stands on the screen.
struct TableArea {
    mask::TableLayout frame;
    /// Those that are not part of the table's head.
    std::vector<Heading> otherHeadings;
    mask::Button insertButton;
    mask::Button deleteButton;

    int firstRow() const { return frame.row + frame.headingRows + 2; }
    int lastColumn() const { return frame.column + frame.width - 1; }
};

/// Works out the area from the headings, of which there must be one, and the fields of a row.
TableArea Qeltbi(const std::vector<Heading>& headings, const Fields& fields);

/// Draws the strip below the rows, with or without the two buttons.
void drawButtonStrip(const TableArea& area, bool withButtons);

}
