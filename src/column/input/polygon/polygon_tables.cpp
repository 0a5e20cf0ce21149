/*
 * These functions carry a polygon between its record and the two editing tables, and check what
 * was entered. Kvtld7 and Kvtld8 fill the tables, the column maps translate single rows in both
 * directions, and the store functions write the rows back. Kvtpk7 may alter its table, so the
 * corners have to be stored again after it. Its tests build on one another: the outline is closed
 * first, since the later ones rely on the last row being equal to the first.
 */
#include "column/input/polygon/polygon_tables.h"

#include "column/input/polygon/outline.h"

#include <algorithm>

namespace column::input {
namespace {

using Column = PointColumn;

constexpr int pageLength = 11;
constexpr ColumnLayout yColumn{7, 7, 3};
constexpr ColumnLayout zColumn{8, 7, 3};

Corner cornerOf(const Table& table, int number) {
    return cornerColumns().read(table.row(number));
}

Fault faultAt(Message message, int row) {
    return {message, Place{row, Column::Y}};
}

bool closeOutline(Table& table) {
    constexpr float tolerance = 0.0009f;
    const Corner first = cornerOf(table, 1);
    const Corner last = cornerOf(table, table.rowCount());
    if (std::abs(last.y - first.y) > tolerance || std::abs(last.z - first.z) > tolerance)
        return false;
    // The whole row is copied, not just accepted as close enough, because the later tests compare
    // corners exactly. A last y of 2.0005 against a first of 2.000 is pulled in; 2.001 counts as
    // open.
    table.rows.back() = table.rows.front();
    return true;
}

/// The first corner that repeats the one `distance` places before it.
std::optional<int> repeatedCorner(const Table& table, int distance) {
    for (int number = 1 + distance; number <= table.rowCount(); ++number) {
        if (cornerOf(table, number) == cornerOf(table, number - distance))
            return number;
    }
    return std::nullopt;
}

/// Going once round an outline counter-clockwise, the turns add up to a full circle.
bool runsCounterClockwise(const Table& table) {
    constexpr float fullCircle = 2 * base::pi;
    const int distinct = table.rowCount() - 1;
    float turns = 0;
    for (int number = 1; number <= distinct; ++number) {
        // The last row repeats the first, so the corner before number 1 is the last distinct one.
        const Corner before = cornerOf(table, number > 1 ? number - 1 : distinct);
        // Each term is the half circle less the inner angle. A counter-clockwise square has four
        // inner angles of pi/2, and its turns add up to 2 pi; run clockwise, the angles measured
        // are 3 pi/2 and the sum is -2 pi.
        turns += base::pi - Winkel(cornerOf(table, number + 1), cornerOf(table, number), before);
    }
    return std::abs(fullCircle - turns) / fullCircle <= 0.01f;
}

/// The end of the first edge that crosses an earlier one.
std::optional<int> crossingEdge(const Table& table) {
    for (int edge = 1; edge < table.rowCount(); ++edge) {
        // The next edge is left out because it shares a corner with this one. The last edge also
        // meets the first, but Kreuzt does not count touching.
        for (int later = edge + 2; later < table.rowCount(); ++later) {
            if (Kreuzt(cornerOf(table, edge), cornerOf(table, edge + 1), cornerOf(table, later),
                       cornerOf(table, later + 1)))
                return later + 1;
        }
    }
    return std::nullopt;
}

}

// The members stand in the order of PointColumn, by which faults name their column. The map is
// built on the first call and lives until the program ends, so the reference may be kept.
const ColumnMap<Corner>& cornerColumns() {
    static const ColumnMap<Corner> columns{member<&Corner::y>(), member<&Corner::z>()};
    return columns;
}

const ColumnMap<Bar>& barColumns() {
    static const ColumnMap<Bar> columns{member<&Bar::y>(), member<&Bar::z>(), member<&Bar::area>()};
    return columns;
}

TableLayout Inims7() {
    return {Mask::Corners, {11, 34}, pageLength, {RowType{{yColumn, zColumn}}}};
}

TableLayout Inims8() {
    return {Mask::Inserts, {11, 54}, pageLength, {RowType{{yColumn, zColumn, {8, 7, 3, 1}}}}};
}

Table Kvtld7(const PolygonRecord& polygon) {
    Table table{.maxRows = maxCorners};
    for (const Corner& corner : polygon.corners())
        table.rows.push_back(cornerColumns().write(corner));
    return table;
}

Table Kvtld8(const PolygonRecord& polygon) {
    // A row number has two digits, so the hundredth insert of a record can be kept but not entered.
    Table table{.maxRows = maxBars - 1};
    for (const Bar& bar : polygon.bars())
        table.rows.push_back(barColumns().write(bar));
    return table;
}

void storeCorners(const Table& table, PolygonRecord& polygon) {
    // Slots beyond the new count keep their old contents, so a reader must go by the count.
    polygon.cornerCount = table.rowCount();
    for (int number = 1; number <= table.rowCount(); ++number)
        polygon.cornerSlots.at(number - 1) = cornerOf(table, number);
}

void storeInserts(const Table& table, PolygonRecord& polygon) {
    polygon.barCount = table.rowCount();
    for (int number = 1; number <= table.rowCount(); ++number)
        polygon.barSlots.at(number - 1) = barColumns().read(table.row(number));
}

Verdict Kvtpk7(Table& table) {
    const int count = table.rowCount();
    // Three rows get past this test, though a closed outline of three has just two distinct
    // corners; the test for retraced edges then catches it, as its third row equals the first.
    if (count < 3)
        return faultAt(Message::TooFewCorners, count);
    if (!closeOutline(table))
        return faultAt(Message::OutlineOpen, count);
    if (const std::optional<int> corner = repeatedCorner(table, 1))
        return faultAt(Message::CornerRepeated, *corner);
    if (const std::optional<int> corner = repeatedCorner(table, 2))
        return faultAt(Message::EdgeRetraced, *corner);
    // The same test across the seam, which the search by distance does not reach: in A, B, C, D,
    // B, A the way into A and the way out of it are one edge.
    if (cornerOf(table, count - 1) == cornerOf(table, 2))
        return faultAt(Message::EdgeRetraced, count - 1);
    if (!runsCounterClockwise(table)) {
        // As both ends are equal, the outline stays closed and keeps its first corner: A, B, C, D,
        // A becomes A, D, C, B, A. The change is still reported, and this call ends before the
        // test for crossings.
        std::ranges::reverse(table.rows);
        return faultAt(Message::OutlineReversed, 1);
    }
    if (const std::optional<int> corner = crossingEdge(table))
        return faultAt(Message::EdgesCross, *corner);
    return {};
}

Verdict Kvtpk8(const Table& table) {
    if (table.rows.empty())
        return faultAt(Message::NoInserts, 1);
    // Stops at the first row at fault. Only the area is tested; the position of a bar is not
    // compared with the outline.
    for (int number = 1; number <= table.rowCount(); ++number) {
        const Bar bar = barColumns().read(table.row(number));
        if (const std::optional<Fault> fault = firstBroken(number, {positive(bar.area, Column::Area, "As")}))
            return *fault;
    }
    return {};
}

}
