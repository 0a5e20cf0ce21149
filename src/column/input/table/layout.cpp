/*
 * Works out where a table's rows and fields stand on the screen, and which type and defaults a row
 * has. Positions count within a page, so the same screen rows serve every page. Defaults are
 * looked up by row type, which is itself read from a cell of the row.
 */
#include "column/input/table/layout.h"

#include <algorithm>

namespace column::input {

mask::Cell TableLayout::numberCell(int row) const {
    // With 16 rows a page, row 20 is on the page that begins at 17 and so stands 3 rows below the
    // origin.
    return origin.below(row - firstRowOfPage(row)).right(-3);
}

mask::CellArea TableLayout::fieldArea(Place place, const RowType& type) const {
    int columnEnd = origin.column;
    for (int column = 1; column <= place.column; ++column)
        columnEnd += type.column(column).width;
    const int width = type.column(place.column).fieldWidth;
    return mask::span({numberCell(place.row).row, columnEnd - width}, width);
}

void TableLayout::readTypeTexts(Mask names, Mask codes, Mask heads) {
    const CompiledMask nameList = Rdctxt(names);
    const CompiledMask codeList = Rdctxt(codes);
    const CompiledMask headList = Rdctxt(heads);
    const int headLines = headList.area.column;
    for (int index = 0; index < std::ssize(types); ++index) {
        types[index].name = nameList.line(index);
        types[index].code = codeList.line(index);
        for (int line = 0; line < headLines; ++line)
            types[index].head.push_back(headList.line(index * headLines + line));
    }
}

int Krctyp(const Table& table, const TableLayout& layout, int row) {
    if (!layout.hasTypeColumn() || table.rows.empty())
        return 1;
    return whole(table.row(std::min(row, table.rowCount())), typeColumn);
}

float Givlog(const Table& table, const TableLayout& layout, Place place, int type) {
    // The row itself is left out. A new row just past the table thus follows the one before it.
    for (int above = place.row - 1; above >= 1; --above) {
        if (Krctyp(table, layout, above) == type)
            return table.row(above)[place.column];
    }
    for (int below = place.row + 1; below <= table.rowCount(); ++below) {
        if (Krctyp(table, layout, below) == type)
            return table.row(below)[place.column];
    }
    return layout.type(type).column(place.column).initial;
}

}
