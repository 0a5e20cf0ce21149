/*
 * Compares printed rows and footnotes of the bending and shear tables with records made by hand
 * for three design codes. Most tests pass such records straight to a table function, so no
 * calculation runs and each number can be followed from record to column. They share one small
 * beam and its node list, whose places differ in whether the two sides of a node may be joined
 * into one row. The last test runs the whole program and looks for the marks of a failed design.
 */
#include "base/numbers.h"
#include "beam/results/bending_tables.h"
#include "beam/results/shear_tables.h"
#include "calculation_fixture.h"
#include "forms/texts/text_table.h"

namespace beam {
namespace {

using family::BendingStatus;
using support::BeamBuilder;
using support::rectangle;
using testing::ElementsAre;
using testing::HasSubstr;

/// Records made by hand on a beam with a plain main node at 1 m, a change of section at 2 m and a haunch from 4 m.
class DesignTablesTest : public BeamCalculationTest {
protected:
    // The tests that call the table functions directly never go through run(), so the texts are
    // set up here.
    DesignTablesTest() { forms::Intxtn("mivo"); }

    // The argument is an index into nodes, not a position: left(5) lies at 6 m, while indices 0 to
    // 4 happen to equal their metres.
    Place left(int node) const { return {{node, Side::Left}, nodes[node]}; }
    Place right(int node) const { return {{node, Side::Right}, nodes[node]}; }

    const Model model =
        BeamBuilder().part(2).part(2, rectangle(100, 80)).haunch(2, rectangle(100, 80), rectangle(100, 90)).build();
    // The last number of a node is the part that begins or continues to its right, counted from
    // one; the end of the beam has 0.
    const std::vector<Node> nodes{{0, NodeKind::Main, 1}, {1, NodeKind::Main, 1}, {2, NodeKind::Main, 2},
                                  {3, NodeKind::Main, 2}, {4, NodeKind::Main, 3}, {6, NodeKind::Main, 0}};
};

// Areas are stored in m2 and printed in cm2, so 20e-4 becomes 20.00. At 1 m the two sides share a
// row with the larger steel of each face, 20 from the left and 60 from the right. At 2 m the
// section changes and both sides keep their own row. The moment of -0.001 at the start prints as
// 0.00 without a sign.
TEST_F(DesignTablesTest, DinBendingJoinsBothSignsAndSplitsAtAChangeOfSection) {
    const DinDesign design{{{right(0), -0.001f},
                            {left(1), -300, 20e-4f, 0},
                            {right(1), 900, 5e-4f, 60e-4f},
                            {left(2), 100, 0, 7e-4f},
                            {right(2), 100, 0, 5e-4f},
                            {left(3), -2000, 400e-4f, 330e-4f, 0, BendingStatus::OverReinforced},
                            {right(3), -2000, 400e-4f, 330e-4f, 0, BendingStatus::OverReinforced}}};
    const DesignTable table = bendingTable(model, nodes, design);
    //                                   ....5...10....5...20....5...30....5...40....5...50....5...60..
    EXPECT_THAT(table.rows,
                ElementsAre("  0.000       0.00", "  1.000    -300.00     900.00  20.00 ________   60.00 ________",
                            "  2.000                100.00                    7.00 ________",
                            "  2.000                100.00                    5.00 ________",
                            "  3.000   -2000.00            400.00 > 9% Ab   330.00D"));
    EXPECT_THAT(table.footnotes, ElementsAre(Footnote::CompressionSteel, Footnote::OverReinforced));
}

// Here the moment changes from -50 to 70 across the node, so the sides are not joined as they are
// in the DIN table. An area of zero leaves its column blank.
TEST_F(DesignTablesTest, AChangeOfSignKeepsTheSteelOfBothSides) {
    const GlobalFactorDesign global{{{left(1), -50, 0.55f, -0.6f, 4, 0.0005f, 7.7f, 0, 2.9f},
                                     {right(1), 70, 0.55f, -0.7f, 4, 0.0007f, 7.7f, 4.1f, 0}}};
    EXPECT_THAT(bendingTable(model, nodes, global).rows,
                ElementsAre("  1.000     -50.00   0.550  -0.60   4.00 0.05   7.70          2.90",
                            "  1.000      70.00   0.550  -0.70   4.00 0.07   7.70   4.10"));

    // These areas are printed as stored, 2 as 2.00, unlike the m2 of the DIN records. A section
    // that could not be designed keeps its place and moment, and a text takes the place of the
    // other columns.
    const PartialFactorDesign partial{{{left(1), BendingStatus::Designed, -50, 2, 0, 0, 0.05f, 0.54f, 10, 1500},
                                       {right(1), BendingStatus::TooMuchSteel, 9000}}};
    EXPECT_THAT(bendingTable(model, nodes, partial).rows,
                ElementsAre("  1.000     -50.00   0.540  0.050 10.000     1500.00          2.00",
                            testing::StartsWith("  1.000    9000.00 NICHT BEMESSEN")));
}

TEST_F(DesignTablesTest, TheEnvelopeShowsTheLargerSteelOfEachFace) {
    // One set of expected rows serves both codes. The two record types order their members
    // differently, so the lambda sets moment and areas by name.
    const auto expectRows = [&]<typename Passes>(Passes design) {
        const auto add = [&](Place place, float moment, float top, float bottom) {
            design.bending.push_back({.place = place, .moment = moment});
            design.bending.back().topArea = top;
            design.bending.back().bottomArea = bottom;
        };
        // Both sides of 1 m get the same extremes and collapse into one row: moments -400 and
        // 1500, top steel max(25, 6) = 25, bottom steel max(0, 90) = 90.
        for (const Place& place : {left(1), right(1)}) {
            add(place, -400, 25, 0);
            add(place, 1500, 6, 90);
        }
        // The sides of 3 m differ and stay apart. On the left the greatest moment is 0, which
        // leaves its column blank.
        add(left(3), -80, 4, 0);
        add(left(3), 0, 0, 0);
        add(right(3), -20, 1, 0);
        add(right(3), 1500, 6, 90);
        EXPECT_THAT(envelopeBendingTable(model, nodes, design).rows,
                    ElementsAre("  1.000    -400.00    1500.00       25.00       90.00",
                                "  3.000     -80.00                   4.00",
                                "  3.000     -20.00    1500.00        6.00       90.00"));
    };
    expectRows(GlobalFactorDesign{});
    expectRows(PartialFactorDesign{});
}

TEST_F(DesignTablesTest, TheEnvelopeNamesASectionThatCouldNotBeDesigned) {
    // One failed record is enough to replace the steel of its place by the text, so the 99999 must
    // not appear. The moments still span both records, from -400 to 9000.
    PartialFactorDesign design{{{left(1), BendingStatus::Designed, -400, 25, 0},
                                {left(1), BendingStatus::TooMuchSteel, 9000, 99999, 99999},
                                {left(3), BendingStatus::Designed, -80, 4, 0}}};
    EXPECT_THAT(envelopeBendingTable(model, nodes, design).rows,
                ElementsAre("  1.000    -400.00    9000.00      NICHT BEMESSEN: mehr als 9 % Bewehrung n\x94tig",
                            "  3.000     -80.00                   4.00"));
}

TEST_F(DesignTablesTest, DinShearIsLevelledAndMarked) {
    // The shear range picks the area: range 1 prints 2e-4 as 2.00, range 2 prints 3e-4 as 3.00.
    const std::array stirrups{2e-4f, 3e-4f, 5e-4f};
    // The record at 0 m has range One but is printed with range 2 and 3.00, level with the one at
    // 1 m. Stresses are divided by 1000, 800 giving 0.80. The record at 2 m holds only its place
    // and gets no row, and the M at 6 m marks the haunch.
    const DinDesign design{.shear = {{right(0), 10, 100, 0.5f, stirrups, 1e-4f, ShearRange::One, 200, 90, 0.6f},
                                     {left(1), 20, 400, 0.5f, stirrups, 1e-4f, ShearRange::Two, 800, 350, 0.6f},
                                     {right(1), 20, 400, 0.5f, stirrups, 1e-4f, ShearRange::Two, 800, 350, 0.6f},
                                     {.place = left(2)},
                                     {left(3), 30, -3000, 0.7f, {}, 0, ShearRange::AboveTau03, 4300, 0, 0.8f},
                                     {left(5), 5, 50, 0.8f, stirrups, DinShear::slab, ShearRange::One, 60, 0, 0.9f}}};
    const DesignTable table = shearTable(model, nodes, design);
    //                                   ....5...10....5...20....5...30....5...40....5...50....5...60....5.
    EXPECT_THAT(table.rows, ElementsAre("  0.000     100.00      10.00  0.500 2   0.20   0.09   1.00   3.00",
                                        "  1.000     400.00      20.00  0.500 2   0.80   0.35   1.00   3.00",
                                        "  3.000   -3000.00      30.00  0.700     4.30        Tau-0>Tau-03",
                                        "  6.000      50.00M      5.00  0.800 1   0.06   0.02     2)   2.00"));
    EXPECT_THAT(table.footnotes, ElementsAre(Footnote::Haunch, Footnote::WideRectangle, Footnote::ShearBeyondRange));
}

TEST_F(DesignTablesTest, TheDinEnvelopeListsBothSidesOnlyWhereTheyCanDiffer) {
    DinDesign design;
    // Every side gets the same pair of forces, so only the kind of place decides whether one row
    // or two appear.
    for (const int node : {1, 2, 3, 4}) {
        design.shear.push_back({left(node), 0, 80, 0.5f, {}, 0, ShearRange::One});
        design.shear.push_back({right(node), 0, -70, 0.5f, {}, 0, ShearRange::One});
    }
    Model loaded = model;
    // The force makes the shear jump at 3 m, which gives that node two rows. Only 1 m remains
    // plain, and its single row shows 80, the larger amount of 80 and -70.
    loaded.loads.push_back({LoadKind::Force, LoadCase::Permanent, 3});
    const support::PrintedTable table{.rows = envelopeShearTable(loaded, nodes, design).rows};
    EXPECT_THAT(table.numbers(1, 7), ElementsAre(1, 2, 2, 3, 3, 4, 4));
    EXPECT_EQ(table.number(0, 9, 18), 80);
}

TEST_F(DesignTablesTest, TheShearRowsOfTheOtherCodes) {
    // The 1.50 in the row is not stored; it equals 0.6 / 0.4.
    const GlobalFactorDesign global{.shear = {{right(0), 0.5f, 300, 0.4f, 0.6f, 6.18f, 12.36f, 9.27f}}};
    EXPECT_THAT(shearTable(model, nodes, global).rows,
                ElementsAre("  0.000     300.00  0.500   0.600  1.50   12.36     9.27      6.18"));

    using family::ShearStatus;
    // The angle is stored in radians and printed in degrees, 31.0. The 99 has no column of its
    // own.
    const PartialFactorDesign partial{
        .shear = {{right(4), ShearStatus::Designed, 0, 300, 210, 1900, base::radians(31), 8.5f, 7, 99, 5.25f},
                  {left(5), ShearStatus::Overstressed, 0, -4000}}};
    EXPECT_THAT(shearTable(model, nodes, partial).rows,
                ElementsAre("  4.000     300.00M    210.00    1900.00 31.0   8.50   7.00   5.25",
                            testing::StartsWith("  6.000   -4000.00  NICHT BEMESSEN")));
}

TEST_F(DesignTablesTest, AnImpossibleDesignIsMarkedByEveryCode) {
    // Each code words the failure in its own way: DIN writes the steel limit for bending and the
    // exceeded stress for shear, the others write that nothing was designed.
    const auto mark =
        testing::Contains(testing::AnyOf(HasSubstr("NICHT BEMESSEN"), HasSubstr("Tau-0>Tau-0"), HasSubstr("> 9% Ab")));
    for (const DesignCode code : {DesignCode::Din1045, DesignCode::GlobalFactor, DesignCode::PartialFactor}) {
        const auto beamUnder = [&](float force) {
            return BeamBuilder().design(code).part(6, rectangle(30, 18)).bedding(20000).force(3, force).build();
        };
        const support::PrintedList overloaded = listOf(beamUnder(3000));
        const support::PrintedList sound = listOf(beamUnder(10));
        for (const char* heading : {"Biegebemessung", "Schubbemessung", "Maßgebende Biege", "Maßgebende Schub"}) {
            SCOPED_TRACE(heading + std::to_string(static_cast<int>(code)));
            EXPECT_THAT(overloaded.chapter(heading).lines, mark);
            // Under the global factor code only the overloaded beam is checked.
            if (code != DesignCode::GlobalFactor) {
                EXPECT_THAT(sound.chapter(heading).lines, testing::Not(mark));
            }
        }
    }
}

}
}
