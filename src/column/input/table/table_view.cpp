/*
 * Draws the parts of a table that need no field routine, at positions taken from the layout. A
 * page is blanked before its rows are written, since a page with fewer rows would otherwise leave
 * old ones standing.
 */
#include "column/input/table/table_view.h"

#include "base/format.h"
#include "base/text.h"
#include "mask/screen/text.h"

#include <algorithm>

namespace column::input {

void Headln(const TableLayout& layout, const RowType& type) {
    // Starts as many rows up as the head has lines, so that its last line stands just above the
    // first row.
    mask::Cell cell = layout.origin.below(-static_cast<int>(type.head.size()));
    for (const std::string& line : type.head) {
        mask::Fnw(cell, line, mask::BoxCharacters::Strokes);
        ++cell.row;
    }
}

void Ctry(const TableLayout& layout, int row) {
    // The rows of all types end in the same column.
    const RowType& type = layout.type(1);
    const mask::Cell first = layout.numberCell(row);
    const int lastColumn = layout.fieldArea({row, type.columnCount()}, type).lastColumn();
    mask::Fnw(first, base::blanks(lastColumn - first.column + 1));
}

void Mskera(const TableLayout& layout) {
    // Rows 1 to `pageLength` cover the screen rows of any page, because `numberCell` counts within
    // the page.
    for (int row = 1; row <= layout.pageLength; ++row)
        Ctry(layout, row);
}

void showRowNumber(const TableLayout& layout, int row) {
    mask::Fnw(layout.numberCell(row), base::formatInteger(row, 2));
}

void Mskaus(const Table& table, const TableLayout& layout, int row) {
    Mskera(layout);
    const int lastRow = std::min(layout.lastRowOfPage(row), table.rowCount());
    for (int shown = layout.firstRowOfPage(row); shown <= lastRow; ++shown) {
        showRowNumber(layout, shown);
        const RowType& type = layout.type(Krctyp(table, layout, shown));
        for (int number = 1; number <= type.columnCount(); ++number) {
            const ColumnLayout& column = type.column(number);
            // A hidden column still takes up its width, so the columns after it keep their place.
            if (column.fieldWidth > 0) {
                mask::Fnw(layout.fieldArea({shown, number}, type).origin(),
                          base::formatFixed(table.row(shown)[number], column.fieldWidth, column.decimals));
            }
        }
    }
}

}
