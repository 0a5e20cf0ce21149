// Every plausibility check, with its message and the cell that it blames.

#include "column/input/loads/load_table.h"
#include "column/input/polygon/outline.h"
#include "column/input/polygon/polygon_tables.h"
#include "column/input/sections/section_table.h"
#include "column/input/segments/segment_table.h"
#include "column/input/supports/support_table.h"
#include "support/column_models.h"

#include <gmock/gmock.h>

namespace column::input {
namespace {

using namespace support::columns;
using Rows = std::vector<std::vector<float>>;

// Rows may be written short: cells that a case leaves out stay as emplace_back() made them. The
// copy writes through a bare iterator without a bounds check, so a case must not list more cells
// than a table row holds.
Table tableOf(const Rows& rows) {
    Table table;
    for (const std::vector<float>& cells : rows)
        std::ranges::copy(cells, table.rows.emplace_back().begin());
    return table;
}

/// Message 0 stands for a table that passes, and row 0 for a fault without a cell.
struct Case {
    Rows rows;
    // The defaults let a case stop early: rows alone expect a pass, and rows with only a message,
    // such as 60 in the load cases, expect a fault that names no cell.
    int message = 0;
    int row = 0;
    int column = 0;
};

// Runs the check on each case and compares only the fault; warnings need an assertion of their
// own.
void expectFaults(const std::function<Verdict(Table&)>& check, std::initializer_list<Case> cases) {
    for (const Case& expected : cases) {
        // Built anew for each case, because a check may rewrite the table that it is given.
        Table table = tableOf(expected.rows);
        const Fault fault = check(table).fault.value_or(Fault{});
        const Place place = fault.place.value_or(Place{0, 0});
        // Compared as one tuple, so that a mismatch shows message, row and column together,
        // followed by the rows that caused it.
        EXPECT_EQ(std::tuple(static_cast<int>(fault.message), place.row, place.column),
                  std::tuple(expected.message, expected.row, expected.column))
            << testing::PrintToString(expected.rows);
    }
}

TEST(Checks, Sections) {
    const std::vector<float> polygon{5, 1, 0, 0, 0, 0, 0, 0.4f, 9};
    // Bit n of the mask admits polygon n: with 0b10 a row {5, 1} passes, while {5, 2} gets message
    // 42. For rows of kind 1 the edge distances may reach half the extent: 0.15 beside 0.3 passes
    // and 0.16 is blamed in column 4. Where 0.26 beside 0.5 is wrong as well, column 5 is the one
    // blamed.
    expectFaults([](Table& table) { return Kvtpk2(table, 0b10); },
                 {{{}, 14, 1, 1},
                  {{{1, 0.3f, 0.5f, 0.15f, 0.04f, 26, 26, 0.4f, 9}, polygon}},
                  {{{1, 0.3f, 0, 0.05f}}, 2, 1, 3},
                  {{{1, 0.3f, 0.5f, 0.16f, 0.26f, 2, 2}}, 5, 1, 5},
                  {{{1, 0.3f, 0.5f, 0.16f, 0.05f, 2, 2}}, 5, 1, 4},
                  {{{1, 0.3f, 0.5f, 0.05f, 0.05f, 2, 1}}, 6, 1, 7},
                  {{{1, 0.3f, 0.5f, 0.05f, 0.05f, 26, 27}}, 28, 1, 6},
                  {{polygon, {2, 0.4f, 0, 0.21f}}, 62, 2, 4},
                  // Bars on the outline itself would lie on a circle of no radius.
                  {{{2, 0.4f, 0, 0.2f, 0, 0, 0, 0.4f, 9}}, 62, 1, 4},
                  {{{3, 0.4f, 0.2f, 0.1f, 0, 0, 0, 0.4f, 9}}},
                  {{{2, 0.4f, 0, 0.05f, 0, 0, 0, -3, -2}}, 64, 1, 9},
                  {{{2, 0.4f, 0, 0.05f, 0, 0, 0, -3, 0}}},
                  {{{2, 0.4f, 0, 0.05f, 0, 0, 0, 3, 2}}, 1, 1, 9},
                  {{{3, 0.4f, 0.4f, 0.05f}}, 3, 1, 3},
                  {{{3, 0.4f, 0.3f, 0.06f}}, 4, 1, 4},
                  {{{4, 1, 0, 1, 0, 0, 0, 1, 1}}, 2, 1, 5},
                  // Given values keep the extents in columns 8 and 9: 0.5 m in y beside 0.3 m in z is a section.
                  {{{4, 0.15f, 0, 0.003125f, 0.001125f, 0, 0, 0.5f, 0.3f}}},
                  {{{5, 2}}, 42, 1, 2},
                  {{{5, 99}}, 42, 1, 2},
                  {{polygon, polygon}, 61, 2, 2}});
    // Bit 2 is set too, but no row refers to polygon 2, which gives a warning and not a fault.
    EXPECT_THAT(Kvtpk2(tableOf({polygon}), 0b110).warnings, testing::ElementsAre(Message::PolygonUnused));
}

TEST(Checks, Segments) {
    // The 2 is the highest number that column 2 may name: 2 passes and 3 gets message 7. In column
    // 3, 8 still passes and 9 gets message 8.
    expectFaults([](Table& table) { return Kvtpk3(table, 2); }, {{{}, 15, 1, 1},
                                                                 {{{1, 2, 8}}},
                                                                 {{{0, 1, 1}}, 2, 1, 1},
                                                                 {{{1, 0.3f, 1}}, 2, 1, 2},
                                                                 {{{1, 1, 1}, {1, 3, 1}}, 7, 2, 2},
                                                                 {{{1, 1, 9}}, 8, 1, 3}});

    Table table = tableOf({{1, 1, 1, 1, 1, 0.1f}, {1, 1, 2, 1, 1}, {1, 2, 2, 0, 1, 0, 0.2f}});
    // The order of the warnings counts. This call also changes the table, so it has to run before
    // the rows are compared.
    EXPECT_EQ(Kvtpk3(table, 2).warnings, (std::vector{Message{45}, Message{47}, Message{48}, Message{9}}));
    // Cells 4 and 5 of the first row are cleared but its 0.1 stays; the second row is untouched;
    // the third loses everything after its third cell.
    EXPECT_EQ(table.rows, tableOf({{1, 1, 1, 0, 0, 0.1f}, {1, 1, 2, 1, 1}, {1, 2, 2}}).rows);
}

TEST(Checks, Supports) {
    const Rows fixedInY{{0, 0, 0, 0}, {-1, 0, 0, -1}};
    expectFaults([](Table& table) { return Kvtpk4(table, PlaneCode::YX); },
                 {{fixedInY}, {{{-1, -1, -1, 0}}, 10, 1, 1}});
    // The rows that pass for YX fail here, since columns 2 and 3 hold nothing but zeros.
    expectFaults([](Table& table) { return Kvtpk4(table, PlaneCode::Both); }, {{fixedInY, 11, 1, 2}});
    expectFaults([](Table& table) { return Kvtpk4(table, PlaneCode::ZX); }, {{{{0, -500}, {0, -1}}}});
}

TEST(Checks, Loads) {
    ColumnBuilder column;
    // Two segments give the cases a valid second number to name, and the foot has the same cells
    // as the last row of fixedInY above.
    column.segment(3, rectangle(0.3f, 0.3f), 1).segment(3, rectangle(0.3f, 0.3f)).foot({-1, 0, 0, -1});
    ColumnModel model = column.imperfection(0.01f).build().model;
    expectFaults([&](Table& table) { return Kvtpk5(table, model); },
                 {{{{3, 2, 9, 1, 0, 1.75f, 0}}},
                  {{{3, 0.3f, 1, 1, 0, 1}}, 2, 1, 2},
                  {{{3, 1, 1, 1, 0, 0}}, 2, 1, 6},
                  {{{3, 1, 1, 1, 0, 1, -0.1f}}, 44, 1, 7},
                  {{{2, 3, 3, 0, 1, 1}}, 13, 1, 2},
                  {{{1, 1, 3, 25, 0, 1}}, 13, 1, 3},
                  {{{5, 2, 1, 1, 1, 1}}, 12, 1, 3},
                  {{{1, 1, 2, 25, 0, 1}, {2, 1, 1, 0, 1, 1}, {7, 1, 1, 1, 1, 1}}, 60}});

    // The foot is fixed in the plane of y: against moving along y, which "ZX" does, and turning about z, as "ZY" does.
    expectFaults([&](Table& table) { return Kvtpk6(table, model, {}); },
                 {{{}, 46, 1, 1},
                  {{{1, 3, 1, 0.01f, 0, 1}, {2, 3, 1, 0, 0.01f, 1}, {4, 1, 2, 0.01f, 0, 1}}},
                  {{{2, 3, 1, 0.01f, 0, 1}}, 26, 1, 2},
                  {{{1, 3, 1, 0, 0.01f, 1}}, 27, 1, 2},
                  {{{1, 4, 1, 0, 0, 1}}, 25, 1, 2},
                  {{{1, 0.3f, 1, 0, 0, 1}}, 2, 1, 2},
                  {{{3, 2, 1, 0, 0, 1}}, 12, 1, 3},
                  {{{3, 1, 3, 0, 0, 1}}, 13, 1, 3},
                  {{{4, 1, 1, 0, 0, 1}}, 41, 1, 1}});
}

TEST(Checks, Polygons) {
    // An outline counts as closed when its last point is 0.0005 from the first, but not at 0.001.
    // The two crossing outlines differ in area: the halves of the bow tie cancel to zero and give
    // 23 on row 1, while the other keeps a signed area of 2 and gives 24 on row 4, the point that
    // dips below the first edge.
    expectFaults(Kvtpk7, {{{{0, 0}, {1, 0}}, 38, 2, 1},
                          {{{0, 0}, {1, 0}, {1, 1}, {0.0005f, 0}}},
                          {{{0, 0}, {1, 0}, {1, 1}, {0.001f, 0}}, 21, 4, 1},
                          {{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}}, 22, 3, 1},
                          {{{0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 0}}, 43, 4, 1},
                          {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 0}, {0, 0}}, 43, 5, 1},
                          {{{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}, 23, 1, 1},
                          {{{0, 0}, {4, 0}, {4, 2}, {2, -1}, {0, 2}, {0, 0}}, 24, 4, 1}});
    expectFaults(Kvtpk8, {{{}, 39, 1, 1}, {{{0, 0, 1}, {1, 1, 0}}, 2, 2, 3}});

    Table clockwise = tableOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
    // value() throws if there is no fault, so a missing one fails the test here.
    EXPECT_EQ(Kvtpk7(clockwise).fault.value().message, Message::OutlineReversed);
    // The fault is reported and the table is turned round as well: the signed area goes from -1 to
    // 1, and the outline still starts and ends at (0, 0).
    EXPECT_EQ(clockwise.rows, tableOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}).rows);
}

// Neighbouring edges of an outline share an end, so if touching counted as crossing, every corner
// would be one.
TEST(Outline, EdgesThatTouchOrOverlapDoNotCross) {
    EXPECT_TRUE(Kreuzt({0, 0}, {1, 1}, {1, 0}, {0, 1}));
    EXPECT_TRUE(Kreuzt({0, -1}, {0, 1}, {-1, 0}, {1, 0}));
    EXPECT_FALSE(Kreuzt({0, 0}, {1, 0}, {1, 0}, {1, 1}));
    // These lie on one line and share the stretch from 1 to 2, which still is no crossing.
    EXPECT_FALSE(Kreuzt({0, 0}, {2, 0}, {1, 0}, {3, 0}));
}

}
}
