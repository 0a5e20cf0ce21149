/*
 * Draws dimension chains, bar systems, supports and diagrams in world coordinates and checks the
 * page positions of their lines, arcs and labels. The World fixture records into memory at a fixed
 * scale, and drawn returns the records added since the last call, so a test can look at one step
 * after another. Expected positions are built from the character size, 2.54 wide and 3.81 from
 * line to line. TakenPlaces, which keeps labels apart, and ValueAxis, which picks the steps of an
 * axis, are tested without a plot.
 */
#include "support/drawn.h"

#include "base/numbers.h"
#include "base/text.h"
#include "mask/plot/world/bar_system.h"
#include "mask/plot/world/diagram.h"
#include "mask/plot/world/dimension_chain.h"
#include "mask/plot/world/taken_places.h"
#include "mask/plot/world/value_axis.h"

#include <cmath>
#include <random>
#include <utility>

namespace mask {
namespace {

using testing::ElementsAre;
constexpr float quarterTurn = base::pi / 2;

/// Until a test says otherwise, a world unit is ten page units.
class World : public testing::Test {
protected:
    World() {
        plot.startInMemory({});
        plot.Mwscal({0, 24, 0, 18}, plotPage, Scaling::Isotropic);
    }

    /// What has been drawn since the last call.
    Drawn drawn() { return Drawn(std::span(plot.records()).subspan(std::exchange(seen_, plot.records().size()))); }

    WorldPlot plot;

private:
    std::size_t seen_ = 0;
};

TEST_F(World, TheWindowIsCentredInTheViewportAsCutToThePlotWindow) {
    // The viewport is first cut to 0 to 200. The square window then gets the smaller scale, 10,
    // and its 100 units of width are centred, from 50 to 150.
    plot.Mwscal({0, 10, 0, 10}, {-40, 200, 0, 100}, Scaling::Isotropic);
    EXPECT_THAT(plot.Mwtran({0, 0}), IsAt(50, 0));
    EXPECT_THAT(plot.Mwtran({10, 5}), IsAt(150, 50));
    plot.Mwscal({0, 10, 0, 10}, {0, 200, 0, 100}, Scaling::Anisotropic);
    EXPECT_THAT(plot.Mwtran({10, 5}), IsAt(200, 50));
    // A window without width has no scale in x; its point goes to the middle of the viewport.
    plot.Mwscal({3, 3, 0, 10}, {0, 200, 0, 100}, Scaling::Anisotropic);
    EXPECT_THAT(plot.Mwtran({3, 0}), IsAt(100, 0));
}

TEST_F(World, PointsStayWhileOffsetsBoxesArcsAndTextsTurnWithTheAngle) {
    plot.Msetwi(quarterTurn);
    plot.Mwline({}, {1, 2}, {3, 2});
    plot.Mimove({1, 0});
    plot.Mcplot("a");
    plot.Mwbox({}, {5, 5}, 2, 1, 0);
    plot.Mwcirc({}, {.centre = {7, 8}, .radiusX = 2, .radiusY = 1, .sweep = base::pi});

    const Drawn page = drawn();
    // The end points are page places and do not turn.
    EXPECT_TRUE(page.hasLine({10, 20}, {30, 20}));
    // The offset (1, 0) is in page units and is turned to (0, 1), so the text stands one unit
    // above the line's end at (30, 20).
    EXPECT_THAT(page.label("a").at, IsAt(30, 21));
    EXPECT_FLOAT_EQ(page.label("a").angle, quarterTurn);
    // The box is 2 wide and 1 high. Turned about (50, 50), the width runs 20 upward and the height
    // 10 to the left.
    EXPECT_TRUE(page.hasLine({50, 70}, {40, 70}));
    EXPECT_THAT(meta::chordPoints(page.arcs.at(0)).front(), IsAt(70, 100));
}

TEST_F(World, DimensionLabelsReadInMetresOrCentimetres) {
    using enum DimensionLabels;
    // The single piece is 1 page unit long, so worldPerPage is its length in metres. From one
    // metre on the label is in metres, below in whole centimetres; 0.999 would round to 100
    // centimetres and is written as 1.00. With raised millimetres the third decimal becomes a text
    // of its own and is left out when it is zero.
    const std::tuple<float, DimensionLabels, std::vector<std::string>> cases[] = {
        {2.5f, Centimetres, {"2.50"}},
        {10.049f, Centimetres, {"10.05"}},
        {0.25f, Centimetres, {"25"}},
        {0.05f, Centimetres, {"5"}},
        {0.999f, Centimetres, {"1.00"}},
        {2.5f, RaisedMillimetres, {"2.50"}},
        {1.255f, RaisedMillimetres, {"1.25", "5"}},
        {0.125f, RaisedMillimetres, {"12", "5"}},
    };
    for (const auto& [metres, labels, expected] : cases) {
        Mmasli(plot, std::array{1.0f}, {.worldPerPage = metres, .labels = labels});
        EXPECT_EQ(drawn().texts(), expected);
    }
}

TEST_F(World, AChainMergesCloseCoordinatesAndCarriesItsTotalFartherOut) {
    // In x, 4.5 and 4.5005 count as one coordinate, which leaves 2, 4.5 and 8 with pieces of 2.5
    // and 3.5. The order of the points does not matter.
    const PlotPoint points[] = {{8, 5}, {2, 5}, {4.5f, 9}, {4.5005f, 6.255f}};
    Mwmasl(plot, points, {.axis = DimensionAxis::X, .distance = -10, .totalGap = 7});
    Drawn page = drawn();
    EXPECT_THAT(page.texts(), ElementsAre("6.00", "2.50", "3.50"));
    // The line lies 10 below the points at y = 50 and reaches 1.5 beyond both ends.
    EXPECT_TRUE(page.hasLine({18.5f, 40}, {81.5f, 40}));
    // The total lies 7 farther out, at 33, with its label 2 above. Four characters are 10.16 wide,
    // so half of that is taken from the middle at 50.
    EXPECT_THAT(page.label("6.00").at, IsAt(50 - 5.08, 35));

    Mwmasl(plot, points, {DimensionAxis::Y, 9, -7, DimensionLabels::RaisedMillimetres});
    page = drawn();
    EXPECT_TRUE(page.hasLine({89, 48.5f}, {89, 91.5f}));
    // The total goes to the side of the distance whatever the sign of its gap: 89 + 7 despite the
    // -7.
    EXPECT_TRUE(page.hasLine({96, 48.5f}, {96, 91.5f}));
    // Label and raised digit are centred together as five characters, 12.7 long, hence 6.35 before
    // the middle of 50 and 62.55. The digit follows 10.16 farther along and stands 1.27 higher,
    // which is to the left in the turned text.
    EXPECT_THAT(page.label("1.25").at, IsAt(87, 56.275 - 6.35));
    EXPECT_THAT(page.label("5").at, IsAt(87 - 1.27, 56.275 - 6.35 + 10.16));
    EXPECT_FLOAT_EQ(page.label("1.25").angle, quarterTurn);
    // The chain turns the plot for its labels and must put the angle back for whoever draws next.
    EXPECT_EQ(plot.angle(), 0);

    // Both points have y = 5, so there is no piece to measure.
    Mwmasl(plot, std::span(points, 2), {.axis = DimensionAxis::Y, .distance = 9});
    EXPECT_TRUE(drawn().lines.empty());
}

TEST_F(World, TheLabelsOfNarrowPiecesRiseByALineInTurnAndCoverNoneOfTheirNeighbours) {
    // Pieces of 2 to 3 page units under labels of up to four characters, as the bars' covers of a section give them.
    const float lengths[] = {2, 12, 3, 2.5f, 2, 12};
    Mmasli(plot, lengths, {.start = {20, 40}, .worldPerPage = 0.01f, .labels = DimensionLabels::RaisedMillimetres});
    const Drawn page = drawn();
    EXPECT_THAT(page.overlappingLabels(), testing::IsEmpty());
    std::vector<float> heights;
    for (const auto& label : page.labels)
        heights.push_back(label.at.y - 40);
    // The third decimal of 2.5 cm stands raised beside its label.
    const auto at = [](float height) { return testing::FloatNear(height, 0.001f); };
    // Six pieces give seven heights, because the fourth piece has a raised digit as well. Its
    // label alone rises by a line of 3.81; the neighbours then have room at the usual height of 2.
    EXPECT_THAT(heights, ElementsAre(at(2), at(2), at(2), at(2 + 3.81f), at(2 + 3.81f + 1.27f), at(2), at(2)));
}

TEST_F(World, ABarSystemNumbersItsBarsReadablyAndSkipsUnusableEntries) {
    // Nodes are numbered from 1, so bar (0, 1) and bar (2, 9) have an end that does not exist, as
    // has the support at node 9. The third node lies too far off to be drawn.
    const PlotPoint nodes[] = {{1, 10}, {1, 5}, {1e38f, 0}};
    const SystemBar bars[] = {{0, 1}, {1, 2}, {2, 9}};
    const SystemSupport supports[] = {{9, {}}};
    Mssyst(plot, {nodes, bars, supports});

    const Drawn page = drawn();
    EXPECT_EQ(page.lines.size(), 1u);
    // The bar that remains keeps its number 2 from the list although the first one was skipped.
    EXPECT_THAT(page.texts(), ElementsAre("(2)", "1", "2"));
    EXPECT_THAT(page.label("(2)").at, IsAt(15.04, 75 - 3.81));
    // The bar runs downward from node 1 to node 2, but its number reads upward.
    EXPECT_FLOAT_EQ(page.label("(2)").angle, quarterTurn);
    EXPECT_THAT(page.label("2").at, IsAt(10 - 5.04, 50 - 5.04));
}

TEST_F(World, TheNumbersOfShortBarsAndCloseNodesStepAsideAndCoverNoneOfOneAnother) {
    // Bars of about a character between long ones, lying and standing, as a column of short segments gives.
    for (const bool standing : {false, true}) {
        // Each position gets its own plot, which hides the fixture's, so the labels of the lying
        // system cannot count as overlaps of the standing one.
        WorldPlot plot;
        plot.startInMemory({});
        plot.Mwscal({0, 24, 0, 18}, plotPage, Scaling::Isotropic);
        std::vector<PlotPoint> nodes;
        for (const float along : {1.0f, 9.0f, 9.3f, 9.6f, 17.0f, 17.3f, 23.0f})
            nodes.push_back(standing ? PlotPoint{12, along / 1.4f} : PlotPoint{along, 9});
        std::vector<SystemBar> bars;
        for (int node = 1; node < std::ssize(nodes); ++node)
            bars.push_back({node, node + 1});
        Mssyst(plot, {nodes, bars, {}});

        const Drawn page(plot.records());
        EXPECT_THAT(page.overlappingLabels(), testing::IsEmpty()) << (standing ? "standing" : "lying");
        // Where there is room, a number keeps its place: a node's at its lower left, a bar's below its middle.
        if (!standing) {
            // The number ends 2.5 to the left of the node: one character of 2.54 is added for a
            // single digit, and half of three characters is taken from a bar's middle for "(1)".
            EXPECT_THAT(page.label("1").at, IsAt(10 - 2.5 - 2.54, 90 - 5.04));
            EXPECT_THAT(page.label("(1)").at, IsAt(50 - 1.5 * 2.54, 90 - 5.04));
        }
    }
}

TEST_F(World, SupportSymbolsTurnAboutTheirNodeAndKeepTheLetterUpright) {
    Msaufl(plot, {5, 5}, {SupportSymbol::Clamped, base::pi});
    Drawn page = drawn();
    EXPECT_EQ(page.lines.size(), 9u);
    EXPECT_TRUE(page.hasLine({50, 53.5f}, {52, 54.5f}));
    EXPECT_TRUE(page.labels.empty());

    Msaufl(plot, {5, 5}, {SupportSymbol::SpringWithRotationalSpring, quarterTurn, 'K'});
    page = drawn();
    EXPECT_TRUE(page.hasLine({59.7f, 48}, {59.7f, 52}));
    // Each arc must begin where the one before it ended, starting from the node, so the arcs are
    // followed in the order in which they were drawn. The spiral ends at 59.7, where the upright
    // line stands.
    PlotPoint spiralEnd{50, 50};
    for (const meta::Arc& arc : page.arcs) {
        EXPECT_THAT(meta::chordPoints(arc).front(), IsAt(spiralEnd.x, spiralEnd.y));
        spiralEnd = meta::chordPoints(arc).back();
    }
    EXPECT_THAT(spiralEnd, IsAt(59.7, 50));
    EXPECT_THAT(page.label("K").at, IsAt(52.5, 40));
    EXPECT_EQ(page.label("K").angle, 0);
}

TEST(TakenPlaces, ALabelStepsOffALineWhereItCanAndRatherCrossesALineThanALabel) {
    // A label takes the first of its places that is free. Failing that, crossing a line is
    // accepted before covering another label.
    TakenPlaces places;
    places.takeLine({0, 0}, {0, 20});
    const PlotPoint across[] = {{-2, 5}, {1, 5}};
    EXPECT_THAT(places.take("12", 0, 0, across), IsAt(1, 5));
    const PlotPoint crowded[] = {{1, 5}, {-2, 10}};
    EXPECT_THAT(places.take("3", 0, 0, crowded), IsAt(-2, 10)) << "every try meets the line, the first meets 12";

    // A sloping line takes no more than itself, not the rectangle that it spans.
    places.takeLine({10, 0}, {30, 20});
    // The line has y = x - 10, thus 15 at x = 25, far above the label, though the place lies
    // within the rectangle of the line's ends. The point (19, 9) is on the line.
    EXPECT_TRUE(places.isClear("4", 0, 0, {25, 2}));
    EXPECT_FALSE(places.isClear("4", 0, 0, {19, 9}));
    EXPECT_TRUE(places.isClearOfLabels("4", 0, 0, {19, 9}));
}

TEST(TakenPlaces, ManyLinesMeetAnAreaAsEachOfThemAloneDoes) {
    // Curves of short steps with long, upright, flat and broken lines among them, some grazing the areas' gaps.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> along(-10, 190), step(-2, 2), kind(0, 1), size(0, 20);
    std::vector<std::pair<PlotPoint, PlotPoint>> lines;
    TakenPlaces places;
    for (int i = 0; i < 3000; ++i) {
        const PlotPoint from{along(random), along(random) / 2};
        const float k = kind(random);
        // Most steps go up to 2 units in each direction. The draw below replaces some of them by
        // long, upright or flat lines, lines to a NaN and lines that end far off the page.
        PlotPoint to = from + PlotPoint{step(random), step(random)};
        if (k < 0.03f)
            to = {along(random), along(random)};
        else if (k < 0.06f)
            to.x = from.x;
        else if (k < 0.09f)
            to.y = from.y;
        else if (k < 0.1f)
            to.y = k < 0.095f ? NAN : 3e5f;
        lines.emplace_back(from, to);
        places.takeLine(from, to);
    }
    const float besides[] = {-1e-4f, 0, 1e-4f, 0.05f, 0.1f, 0.2f};
    for (int i = 0; i < 900; ++i) {
        // Areas of every size, some beside a line by about the gap, and a few whose corners are not low and high
        // or lie far off.
        PlotPoint low{along(random), along(random) / 2};
        if (i % 3 == 0) {
            const auto& [from, to] = lines[static_cast<std::size_t>(i) % lines.size()];
            // Puts the area to the right of a line at about the distance at which the two still
            // meet, where a small difference in reckoning would change the result.
            low = {std::max(from.x, to.x) + TakenPlaces::gap + besides[i % 6], std::min(from.y, to.y) - size(random)};
        }
        PlotPoint high = low + PlotPoint{size(random), size(random) / 2};
        if (i % 100 == 0)
            high = i % 200 == 0 ? low - PlotPoint{0.7f, 0} : PlotPoint{2e4f, high.y};
        int alone = 0;
        // The reference takes a fresh TakenPlaces for each line, so no arrangement of many lines
        // can influence its answer.
        for (const auto& [from, to] : lines) {
            TakenPlaces one;
            one.takeLine(from, to);
            alone += one.linesMet(low, high);
        }
        ASSERT_EQ(places.linesMet(low, high), alone) << i << ": " << low.x << ' ' << low.y << ' ' << high.x;
        ASSERT_EQ(places.isClear(low, high), alone == 0) << i;
        // The third argument is a limit at which counting stops: the result is the true number or
        // the limit, whichever is smaller, and 0 for a limit of 0.
        ASSERT_EQ(places.linesMet(low, high, i % 4), std::min(alone, i % 4)) << i;
    }
}

TEST(ValueAxes, HaveEvenStepsAndLabelsThatFit) {
    struct Case {
        ValueRange values;
        int stepsPerScale;
        int steps;
        std::string lowest;
        std::string highest;
    };
    // The range is widened to whole steps: 0 to 35 in 14 steps of 2.5, and -12 to 3 in 8 steps of
    // 2, which end at 4. An empty or NaN range becomes 0 to 1.
    const Case cases[] = {
        {{0, 35}, 20, 14, "  0.00", " 35.00"},          {{-12, 3}, 10, 8, "-12.00", "  4.00"},
        {{-0.01f, 0.01f}, 10, 4, "-0.0100", " 0.0100"}, {{-90, 0}, 10, 9, " -90.0", "   0.0"},
        {{-450000, 10}, 10, 10, "-450000", "  50000"},  {{0, 0}, 10, 5, "  0.00", "  1.00"},
        {{NAN, NAN}, 10, 5, "  0.00", "  1.00"},
    };
    for (const Case& c : cases) {
        const ValueAxis axis(c.values, c.stepsPerScale);
        EXPECT_EQ(axis.steps(), c.steps) << c.highest;
        EXPECT_EQ(axis.label(axis.range().lowest), c.lowest);
        EXPECT_EQ(axis.label(axis.range().highest), c.highest);
    }
    EXPECT_LE(ValueAxis({-INFINITY, INFINITY}, 20).steps(), 22);

    // Steps of 5e9, whose multiples a float cannot hold exactly.
    const ValueAxis huge({-1e9f, 3.4e10f}, 10);
    ASSERT_EQ(huge.steps(), 8);
    for (int level = 0; level <= huge.steps(); ++level) {
        // The range begins one step below zero, at -5e9, hence level - 1. The reference is
        // reckoned in whole numbers, so an error of the float at a level would show in the label.
        const std::string exact = std::to_string((level - 1) * 5'000'000'000LL);
        EXPECT_EQ(base::trim(huge.label(huge.valueAt(level))), exact);
    }
}

TEST_F(World, AFlippedDiagramHangsBelowItsBaseLineWithTrueLabels) {
    // The first number of a station is the distance from the one before, so the curve is 2.4 + 6 =
    // 8.4 long. The distance 0 begins a new piece at the same place.
    const DiagramStation curve[] = {{0, 0}, {2.4f, 35}, {0, 35}, {6, 10}};
    const ValueRange axis = Msskfu(plot, curve, {"Moment", "kNm"}, {.flipped = true});
    EXPECT_EQ(axis.lowest, 0);
    EXPECT_EQ(axis.highest, 35);

    // Six characters of axis label and a gap of 7.5 come before the diagram; its length up to
    // 231.5 is shared out in proportion to the stations.
    const float left = 6 * 2.54f + 7.5f;
    const float joint = left + (231.5f - left) * 2.4f / 8.4f;
    const Drawn page = drawn();
    EXPECT_TRUE(page.hasLine({left, 173.952f}, {joint, 15}));
    EXPECT_THAT(page.label(" 35.00").at, IsAt(0, 15 - 1.27));
    EXPECT_THAT(page.texts(), testing::IsSupersetOf({"Moment", "kNm", "2.40", "6.00", "0.50m", "1.00m", "  0.00"}));
    const auto isTick = [](PlotSegment line) { return line.from.y == 5.5f && line.to.y == 8.5f; };
    // Four ticks of 0.50 m fit into 2.4 m and six of 1.00 m into 6 m; the chain's two pieces have
    // three divisions.
    EXPECT_EQ(std::ranges::count_if(page.lines, isTick), 4 + 6 + 3) << "metre ticks and the chain's divisions";
}

TEST_F(World, TheThirdsOfAPictureDoNotOverlap) {
    const DiagramStation curve[] = {{0, 1}, {5, -1}};
    float above = plot.window().top;
    // The order from top to bottom matters, as each band is compared with the bottom of the one
    // before.
    for (const DiagramBand band : {DiagramBand::UpperThird, DiagramBand::MiddleThird, DiagramBand::LowerThird}) {
        Msskfu(plot, curve, {.band = band}, {});
        EXPECT_NEAR(plot.viewport().height(), (180 - 21.048) / 3 - 10, 1e-3);
        EXPECT_LT(plot.viewport().top + 6, above);
        above = plot.viewport().bottom;
    }
}

TEST_F(World, AFurtherCurveCanLeaveOutItsPositiveParts) {
    const DiagramStation curve[] = {{0, 3}, {4, -1}, {0, -1}, {2, 1}};
    Msskfu(plot, curve, {.negativeOnly = true});
    const Drawn page = drawn();
    EXPECT_EQ(page.lines.size(), 4u);
    // From 3 to -1 over 4 units the curve crosses zero at x = 3, and from -1 to 1 over 2 units at
    // x = 5. The negative part begins and ends at these points.
    EXPECT_TRUE(page.hasLine({30, 0}, {40, -10}));
    EXPECT_TRUE(page.hasLine({40, -10}, {50, 0}));
    EXPECT_TRUE(page.labels.empty());
}

TEST_F(World, KinksAndJumpsAreMarkedDownToTheBaseLine) {
    // Here the first number is a place and not a distance, followed by the values just before and
    // just after it.
    const DiagramJump curve[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 3, 5}, {4, 5, 5}};
    Msskli(plot, curve, {.markKinks = true});
    const Drawn page = drawn();
    // The slope is 1 on both sides of x = 1, so nothing is marked. At 2 it falls to 0, which is a
    // kink, and at 3 the value jumps from 3 to 5 and gets both the line to the base and the jump
    // itself.
    EXPECT_FALSE(page.hasLine({10, 20}, {10, 0}));
    EXPECT_TRUE(page.hasLine({20, 30}, {20, 0}));
    EXPECT_TRUE(page.hasLine({30, 30}, {30, 0}));
    EXPECT_TRUE(page.hasLine({30, 30}, {30, 50}));
    EXPECT_TRUE(page.hasLine({40, 50}, {40, 0}));
}

}
}
