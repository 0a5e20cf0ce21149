#pragma once

// How a table stands on the screen.

#include "column/input/screen/compiled_mask.h"
#include "column/input/table/table.h"

namespace column::input {

struct ColumnLayout {
    int width = 0;
    int fieldWidth = 0; ///< the field ends with its column; 0 when there is none
    int decimals = 0;
    float initial = 0; ///< in a new row that has no other of its type to follow

    void hide() { fieldWidth = 0; }
};

struct RowType {
    std::vector<ColumnLayout> columns;
    int emphasis = 0; ///< the position of the letter in its name that chooses it
    bool offered = true;
    std::string name;              ///< in the list of types
    std::string code;              ///< in the type field
    std::vector<std::string> head; ///< the lines above the table

    [[nodiscard]] int columnCount() const { return static_cast<int>(columns.size()); }
    [[nodiscard]] ColumnLayout& column(int number) { return columns.at(number - 1); }
    [[nodiscard]] const ColumnLayout& column(int number) const { return columns.at(number - 1); }
};

struct TableLayout {
    Mask background;
    mask::Cell origin; ///< of the first column in the first row of a page
    int pageLength = 0;
    std::vector<RowType> types;

    [[nodiscard]] bool hasTypeColumn() const { return types.size() > 1; }
    [[nodiscard]] RowType& type(int number) { return types.at(number - 1); }
    [[nodiscard]] const RowType& type(int number) const { return types.at(number - 1); }

    [[nodiscard]] int firstRowOfPage(int row) const { return row - (row - 1) % pageLength; }
    [[nodiscard]] int lastRowOfPage(int row) const { return firstRowOfPage(row) + pageLength - 1; }

    /// The two cells left of a row that hold its number.
    [[nodiscard]] mask::Cell numberCell(int row) const;
    [[nodiscard]] mask::CellArea fieldArea(Place place, const RowType& type) const;

    /// Gives the row types their names, codes and heads. The column value of `heads` is its lines per type.
    void readTypeTexts(Mask names, Mask codes, Mask heads);
};

/// The number of a row's type. A row beyond the table has the type of the last one, or the first type.
[[nodiscard]] int Krctyp(const Table& table, const TableLayout& layout, int row);

/// The default of a cell in a row of this type: that of the nearest other such row above, else below, else the
/// column's initial value.
[[nodiscard]] float Givlog(const Table& table, const TableLayout& layout, Place place, int type);

}
