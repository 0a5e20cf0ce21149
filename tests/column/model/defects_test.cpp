/*
 * Checks the search for input defects in a column model from both sides: finished models must
 * yield none, and a model with one thing damaged must yield exactly the expected defect. The
 * second test is a table of pairs, a function that spoils one value and the defect it must lead
 * to. Kind and position numbers are compared together, so a defect found in the wrong place fails
 * as well.
 */
#include "column/model/defects.h"

#include "support/column_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace support::columns {
namespace {

TEST(Defects, FinishedInputsHaveNone) {
    ColumnModel newPosition = {.loadCases = {firstLoadCase()}};
    newPosition.sections.push_back({.shape = RectangleShape{.width = 0}}); // no segment uses it
    EXPECT_FALSE(findDefect(newPosition));
    EXPECT_FALSE(findDefect(hallColumn().model));
}

TEST(Defects, AreFoundAndLocated) {
    using Kind = Defect::Kind;
    // Expected numbers count from one while the code indexes from zero: loads[2] of loadCases[1]
    // is load 3 of load case 2. Removing the last section is reported at segment 2, which still
    // refers to it, and not as a section defect.
    const std::vector<std::pair<std::function<void(ColumnModel&)>, Defect>> cases = {
        {[](ColumnModel& m) { m.planeCode = PlaneCode{'Q'}; }, {Kind::GeneralData}},
        {[](ColumnModel& m) { m.creepCoefficient = 10; }, {Kind::GeneralData}},
        {[](ColumnModel& m) { m.concreteModulus = NAN; }, {Kind::GeneralData}},
        {[](ColumnModel& m) { m.segments.clear(); }, {Kind::NoSegments}},
        {[](ColumnModel& m) { m.sections.pop_back(); }, {Kind::Segment, 2}},
        {[](ColumnModel& m) { m.segments[0].elements = 9; }, {Kind::Segment, 1}},
        {[](ColumnModel& m) { m.segments[1].length = 0; }, {Kind::Segment, 2}},
        {[](ColumnModel& m) { m.sections[0].shape = UnknownShape{SectionShape{' '}}; }, {Kind::Section, 1}},
        {[](ColumnModel& m) { m.sections[1] = circle(0.4f, 0.4f); }, {Kind::Section, 2}},
        {[](ColumnModel& m) { std::get<RectangleShape>(m.sections[1].shape).barsAlongY = 1; }, {Kind::Section, 2}},
        {[](ColumnModel& m) { std::get<RectangleShape>(m.sections[1].shape).barsAlongY = 51; }, {Kind::TooManyBars, 2}},
        {[](ColumnModel& m) { m.supports(3).rotationY = INFINITY; }, {Kind::Supports, 3}},
        {[](ColumnModel& m) { m.loadCases[1].loads[2].lastSegment = 3; }, {Kind::Load, 3, 2}},
        {[](ColumnModel& m) { m.loadCases[0].loads[1].value2 = INFINITY; }, {Kind::Load, 2, 1}},
    };
    for (const auto& [damage, expected] : cases) {
        // A fresh copy for each entry keeps the damages apart; otherwise an earlier one could be
        // found first and hide the one under test.
        ColumnModel model = hallColumn().model;
        damage(model);
        EXPECT_EQ(findDefect(model), expected) << expected.message();
    }
}

}
}
