#include "column/input/sections/section_table.h"

#include <gtest/gtest.h>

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

}
}
