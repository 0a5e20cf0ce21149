#include "column/input/sections/section_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace column::input {
namespace {

/// The columns that a row's type hides hold the record's unused slots, so a section that goes through the table
/// comes back as it was, to what its file holds in them.
TEST(SectionTable, EveryShapeComesBackFromItsRowWithItsUnusedSlots) {
    const std::vector<Section> sections = {
        {.shape = RectangleShape{0.5f, 0.75f, 0.375f, 0.625f, 3, 4, {0.5f, 6}}, .sectionCode = 1},
        {.shape = CircleShape{0.5f, 0.25f, 0.4375f, {0.25f, 4}},
         .sectionCode = 0,
         .storedLeftovers = {.lengths = {0, 0, 0, 0.125f}, .barCounts = {2, 5}}},
        {.shape = PolygonShape{3, -0.25f, 0.125f, {1, 2}},
         .storedLeftovers = {.lengths = {3, 0.5f, 0, 0}, .barCounts = {0, 2}}},
        {.shape = GivenValuesShape{0.125f, 0.0625f, 0.03125f, 0.5f, 0.25f},
         .storedLeftovers = {.lengths = {0, 9, 0, 0}, .barCounts = {2, 2}}},
    };
    std::vector<Section> stored;
    Zapis(Kvtld2(sections), stored);
    EXPECT_EQ(stored, sections);
}

/// A record that is neither a rectangle nor a circle shows as a polygon when it names one and as given values
/// otherwise, each column with what its slot holds; left as it is, it is stored as it came.
TEST(SectionTable, ARecordOfAnotherShapeShowsWhatItsSlotsHold) {
    const ShapeSlots slots{
        .polygonNo = 3, .lengths = {0.5f, 0.25f, -0.125f, 0.375f}, .barCounts = {4, 6}, .ratios = {1, 2}};
    ShapeSlots unnumbered = slots;
    unnumbered.polygonNo = 0;
    const std::vector<Section> sections = {
        {.shape = UnknownShape{SectionShape{'X'}, slots}, .sectionCode = 1, .sectionArea = 0.25f},
        {.shape = UnknownShape{SectionShape{'X'}, unnumbered}, .sectionCode = 0},
        {.shape = PolygonShape{0, -0.125f, 0.375f, {1, 2}}, .storedLeftovers = {.lengths = {0.5f, 0.25f}}},
    };
    const Table table = Kvtld2(sections);

    const std::vector<std::vector<float>> shown = {{5, 3, 0.25f, -0.125f, 0.375f, 4, 6, 1, 2, 1},
                                                   {4, 0.5f, 0.25f, -0.125f, 0.375f, 4, 6, 1, 2, 0},
                                                   {4, 0.5f, 0.25f, -0.125f, 0.375f, 0, 0, 1, 2, 2}};
    ASSERT_EQ(table.rowCount(), std::ssize(shown));
    for (int row = 1; row <= table.rowCount(); ++row) {
        Row cells;
        std::ranges::copy(shown[row - 1], cells.begin());
        EXPECT_EQ(table.row(row), cells) << "row " << row;
    }

    std::vector<Section> stored = sections;
    Zapis(table, stored);
    EXPECT_EQ(stored, sections);
}

}
}
