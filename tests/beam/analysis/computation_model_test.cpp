/*
 * Checks how Reberp divides a model into nodes and segments with their loads, and how Reglsy
 * solves the equations. Some tests look at the computation model itself, which built makes for the
 * first combination; others run the whole calculation and hold its results against finite
 * elements, the balance of forces or values known beforehand. The solver tests write out small
 * systems by hand.
 */
#include "checks.h"

#include "beam/analysis/band_solver.h"
#include "beam/analysis/computation_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace beam::checks {
namespace {

BeamBuilder usualBeam(float length = 10) {
    return BeamBuilder().part(length).bedding(20000);
}

// The load factor of 1 leaves the loads as entered, so that their sums can be compared directly
// with those of the builder.
ComputationModel built(const BeamBuilder& builder) {
    const Model model = builder.build();
    return Reberp(model, model.combinations.front().cases, 1);
}

// 64 segments are six halvings, each 10 / 64 = 0.156 m long. The first node's code is the sum of
// an inner node's and the last node's.
TEST(ComputationModel, HalvesAPlainBeamIntoSixtyFourSegments) {
    const ComputationModel beam = built(usualBeam());
    EXPECT_EQ(beam.segments.size(), 64u);
    EXPECT_EQ(nodeCode(beam.nodes.front()), 1'010'000);
    EXPECT_EQ(nodeCode(beam.nodes[1]), 10'000);
    EXPECT_EQ(nodeCode(beam.nodes.back()), 1'000'000);
}

// The second value is 0.05 % above the first in one case and 0.2 % in the other, so the tolerance
// for treating both sets as one has to lie between.
TEST(ComputationModel, TellsTwoBeddingSetsFromOne) {
    EXPECT_EQ(built(BeamBuilder().part(10).bedding(1, 1.0005f)).setCount, 1);
    EXPECT_EQ(built(BeamBuilder().part(10).bedding(1, 1.002f)).setCount, 2);
}

TEST(ComputationModel, SpreadsLineLoadsOverTheSegmentsWithoutLoss) {
    // Forces of 0 put a node at a place without loading it. The overlapping case is used again by
    // its index at the end of the test, so its position in the list matters.
    const std::pair<const char*, BeamBuilder> cases[] = {
        {"an end at the middle of the beam", usualBeam().line(0, 5, 100, 100)},
        {"overlapping", usualBeam().line(1, 7.3f, 100, 140).line(2.71f, 4.13f, 185, 185)},
        {"ends that move onto nodes", usualBeam().force(2, 0).force(3, 0).line(2.0009f, 2.9991f, 100, 0)},
        {"over nodes 1.5 mm apart", usualBeam().force(2, 0).force(2.0015f, 0).line(1.9f, 2.1f, 900, 900)},
        {"shorter than a node is wide", usualBeam().line(2, 2.0005f, 1.0e5f, 1.0e5f)},
        {"between refining sub-nodes", usualBeam().uplift(UpliftMode::Iterate).point(4).line(0.93f, 3.01f, 0, 80)},
    };
    for (const auto& [what, builder] : cases) {
        double expected = 0;
        // For the overlapping loads this gives 120 * 6.3 + 185 * 1.42 = 1018.7; the forces of 0 do
        // not count.
        for (const Load& load : builder.build().loads)
            expected += load.kind == LoadKind::Line ? (load.value + load.endValue) / 2 * (load.endX - load.x) : 0;
        const ComputationModel beam = built(builder);
        double spread = 0;
        // A line load may end up partly on nodes and partly on segments, so neither sum alone has
        // to reach the expected total.
        for (const NodeActions& node : beam.actions)
            spread += node.lineLoad;
        for (const Segment& segment : beam.segments)
            spread += (segment.load.start + segment.load.end) / 2 * segment.length;

        EXPECT_NEAR(spread, expected, 1e-5 * expected) << what;
        // The sums above show that no load is lost in the division; this shows that the solved
        // beam also carries it.
        EXPECT_LT(imbalance(builder.build()), 0.001) << what;
    }

    // Where a later load's end cut the stretch of an earlier load's sub-node, the beam lost a third of its moment.
    const Values overlapping = deviationFromFiniteElements(cases[1].second.build());
    EXPECT_LT(std::max(overlapping.deflection, overlapping.moment), 0.005);
}

TEST(ComputationModel, KeepsHalvingWhereALineLoadEndsAtAMidpoint) {
    for (const float length : {10.f, 80.f}) {
        const Model model = usualBeam(length).line(0, length / 2, 100, 100).build();
        const Values deviations = deviationFromFiniteElements(model);
        // Each stretch between listed nodes has two sides, so more than 100 sides mean more than
        // 50 stretches. A halving that ended at the load's end would leave far fewer.
        EXPECT_GT(resultSides(calculated(model).envelope.course.nodes).size(), 100u);
        EXPECT_LT(std::max(deviations.deflection, deviations.moment), 1e-4) << length;
    }
}

TEST(ComputationModel, CarriesLineLoadsBetweenTheListedNodesAsTheyStand) {
    // Lumped at nodes, such loads put the listed moments of a 24 m beam out by 2 to 7 % of their peak.
    const auto beam = [] { return BeamBuilder().part(24); };
    const std::pair<const char*, BeamBuilder> cases[] = {
        {"over half the beam", beam().bedding(20000).line(0, 12, 100, 100)},
        {"short and falling beside a support",
         beam().bedding(5000).support(SupportType::Pinned, 8).line(8.05f, 9, 150, 30).force(20, 300)},
        {"rising over three parts",
         BeamBuilder().part(6).part(9, rectangle(80, 90)).part(9).bedding(30000).line(2.5f, 21.5f, 20, 140)},
        {"lifting off the soil", beam().bedding(20000).uplift(UpliftMode::Iterate).line(0, 5, 150, 150).force(1, 400)},
        {"on a bedding of 0.01 kN/m3",
         beam().bedding(0.01f).support(SupportType::Pinned, 2).support(SupportType::Pinned, 22).line(0, 24, 80, 80)},
        {"on supports alone", beam()
                                  .bedding(noBedding)
                                  .support(SupportType::Pinned, 0)
                                  .support(SupportType::Pinned, 11)
                                  .support(SupportType::Fixed, 24)
                                  .line(3, 20, 50, 120)},
    };
    for (const auto& [what, builder] : cases) {
        const Values deviations = deviationFromFiniteElements(builder.build());
        // The bound of 0.1 % is a twentieth of the least error named above, so loads lumped at
        // nodes would not pass.
        EXPECT_LT(std::max(deviations.deflection, deviations.moment), 1e-3) << what;
        EXPECT_LT(deviations.shear, 1e-3) << what;
        EXPECT_LT(imbalance(builder.build()), 1e-4) << what;
    }
}

TEST(ComputationModel, KeepsLoadsAndSupportsThatMoveOntoANode) {
    // The forces stand 0.5 and 0.9 mm beside the support and are to join its node. It then takes
    // 300 + 200 = 500 directly, and a force dropped on the way would be missing from the reaction.
    // The support at 9.9995 m and the force at the beam's end meet in the same way.
    BeamBuilder builder = usualBeam().support(SupportType::Pinned, 2).force(2.0005f, 300).force(2.0009f, 200);
    const Results results = calculated(builder.support(SupportType::Pinned, 9.9995f).force(10, 70).build());

    EXPECT_NEAR(results.combinations[0].reactions.at(0).force[0], 500, 0.01);
    EXPECT_NEAR(results.combinations[0].reactions.at(1).force[0], 70, 0.01);
}

TEST(ComputationModel, TakesFiftyLoadsOnOneNode) {
    BeamBuilder builder = usualBeam();
    for (int i = 0; i < maxLoads; ++i)
        builder.force(4, 10);
    // Exact equality is meant: sums of tens have no rounding error, so 50 forces of 10 are the
    // same load as one of 500. The comparison relies on maxLoads being 50.
    EXPECT_EQ(courseOf(builder).values, courseOf(usualBeam().force(4, 500)).values);
}

TEST(ComputationModel, KeepsBothPressuresWhereTheModulusJumps) {
    Model model = BeamBuilder().part(4).part(6).force(5, 500).build();
    // The jump lies 0.5 mm beside the joint of the parts at 4 m and has to move onto that node
    // with both its moduli.
    model.profiles = {{0, {}, {10000, 10000}}, {4.0005f, {10000, 10000}, {30000, 30000}}, {10, {30000, 30000}}};
    const Course course = calculated(model).combinations.front().course;
    // Both sides of the node share one deflection, so the pressures are to each other as the
    // moduli, 30000 / 10000 = 3.
    EXPECT_NEAR(valuesAt(course, 4, Side::Right).pressure / valuesAt(course, 4, Side::Left).pressure, 3, 1e-5);
}

TEST(ComputationModel, NarrowsTheFootingsOnLayersBesideEveryEndSupportAndForce) {
    // A footing has one pressure, which changes steeply there. A support and a force that act in one combination
    // only narrow the footings of every combination, whose nodes the envelope merges by index.
    BeamBuilder builder = BeamBuilder().part(10).layers({{6, 10000}}).force(4.5f, 300);
    builder.force(0, 500, LoadCase::Live).support(SupportType::Pinned, 7, 0, 0);
    builder.combination({LoadCase::Permanent, LoadCase::Live}).combination({LoadCase::Permanent});
    const Model model = builder.build();
    const std::vector<Node> all = Reberp(model, model.combinations[0].cases, 1).nodes;
    const std::vector<Node> permanent = Reberp(model, model.combinations[1].cases, 1).nodes;
    // The loop reads both lists with one index, so unequal sizes must end the test here.
    ASSERT_EQ(all.size(), permanent.size());

    // Beside each place a footing is at most 1.1 L / 90 plus half its distance, elsewhere 1.1 L / 30.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        EXPECT_EQ(all[i].x, permanent[i].x);
        const float middle = (all[i].x + all[i + 1].x) / 2;
        float distance = 10;
        // The places are the two ends, the force and the support. A footing centred on one may be
        // 0.12 m wide, one centred 1 m away 0.62 m.
        for (const float peak : {0.0f, 4.5f, 7.0f, 10.0f})
            distance = std::min(distance, std::abs(middle - peak));
        EXPECT_LE(all[i + 1].x - all[i].x, 1.1f * 10 / 90 + distance / 2) << middle;
    }
}

TEST(ComputationModel, NarrowsTheFootingsOnLayersOnlyAsFarAsTheNodesSuffice) {
    // 25 springs, 20 forces and 10 line loads on 10 m fit into the nodes with footings of a 30th only.
    BeamBuilder crowded = BeamBuilder().part(10).layers({{6, 10000}});
    // The line loads nest inside each other, the last from 3.33 to 6.31 m. Their 20 ends, the 20
    // forces and the 25 springs fall on 65 different places, so that none saves a node by sharing.
    for (int i = 0; i < 10; ++i)
        crowded.line(0.37f * static_cast<float>(i), 10 - 0.41f * static_cast<float>(i), 10, 10);
    for (int i = 0; i < 20; ++i)
        crowded.force(0.5f * static_cast<float>(i) + 0.25f, 10);
    for (int i = 0; i < 25; ++i)
        crowded.support(SupportType::Springs, 0.4f * static_cast<float>(i) + 0.1f, 1e5f);
    const Model model = crowded.build();
    EXPECT_LE(Reberp(model, model.combinations.front().cases, 1).nodes.size(), std::size_t{maxNodes});
}

TEST(ComputationModel, StopsWithAMessage) {
    BeamBuilder crowded = usualBeam().line(0, 10, 10, 10);
    // The count starts at 1 because the line load is already one of the maxLoads loads. Further
    // nodes have to come from the points added below, which are no loads.
    for (int i = 1; i < maxLoads; ++i)
        crowded.force(0.01f * static_cast<float>(i), 10);

    // Message::Singular is reached in different ways: a section of height 0 has no bending
    // stiffness, while a bedding of 0 leaves the force with nothing to rest on.
    const std::pair<BeamBuilder, Message> cases[] = {
        {usualBeam().force(10.01f, 100), Message::OutsideBeam},
        {usualBeam().line(-1, 4, 10, 10), Message::OutsideBeam},
        {crowded.point(0.6f).point(0.7f), Message::TooManyNodes},
        {BeamBuilder().part(10, rectangle(100, 0)).bedding(20000).force(5, 100), Message::Singular},
        {BeamBuilder().part(10).bedding(0).force(5, 100), Message::Singular},
        {BeamBuilder().part(10).layers({{0, 20000}}).force(5, 100), Message::Singular},
    };
    for (const auto& [builder, message] : cases)
        EXPECT_EQ(stopOf(builder.build()), Stop{message}) << static_cast<int>(message);
}

TEST(BandSolver, ExchangesRowsAndRecognisesASingularSystem) {
    // Each row holds its factors from the first unknown on, then the right side; the solution is
    // 1, 2, 3, 4. The first row has no factor for the first unknown, so it must change places with
    // the third, which has.
    EquationSystem system{{{0, 2}, 4}, {{0, 0, 0, 5}, 20}, {{1, 1}, 3}, {{0, 0, 3, 1}, 13}};
    const std::array<double, 4> solution = Reglsy(system).value().at(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(solution[i], i + 1, 1e-12);

    // The new row agrees with the solution, 1 + 3 * 2 = 7, but three rows now share the first two
    // unknowns and one is left for the other two. Endlessly many solutions fit, and the system
    // must still be refused.
    system[1] = {{1, 3}, 7};
    EXPECT_FALSE(Reglsy(system));
    // An empty row leaves three equations for four unknowns.
    system[1] = {};
    EXPECT_FALSE(Reglsy(system));
}

TEST(BandSolver, PivotsOnTheLargestFactor) {
    // The first row's pivot is usable but small: taken as it stands, it costs the solution seven digits.
    const EquationSystem system{{{1e-9, 1}, 2 + 1e-9}, {{0, 0, 0, 5}, 20}, {{1, 1}, 3}, {{0, 0, 3, 1}, 13}};
    // The first unknown has the factor 1e-9 in the first row and 1 in the third. Dividing by the
    // smaller one would enlarge the row a billionfold and drown the third row's own figures in
    // rounding.
    const std::array<double, 4> solution = Reglsy(system).value().at(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(solution[i], i + 1, 1e-12);
}

TEST(BandSolver, KeepsTheMomentWholeBesideAnArmThatHasLiftedOff) {
    // A moment on a short arm that lifts off is carried unchanged to the support; 5 cm further on the beam is bedded.
    using enum LoadCase;
    BeamBuilder builder;
    builder.part(7.5f, rectangle(105, 90))
        .part(4.2f, rectangle(185, 70))
        .bedding(23000)
        .uplift(UpliftMode::Iterate)
        .support(SupportType::Pinned, 0.3f)
        .support(SupportType::Pinned, 11.7f)
        .moment(0.25f, 171, Live)
        .combination({Permanent})
        .combination({Permanent, Live, Extra1});
    // The points are the 32nds of the beam rounded to 5 cm. The first, 11.7 / 32 = 0.366 m,
    // becomes 0.35 m, which sets the node just behind the support at 0.3 m.
    for (int k = 1; k < 32; ++k)
        builder.point(std::round(11.7f * static_cast<float>(k) / 32 / 0.05f) * 0.05f);
    const Results results = calculated(builder.build());

    const Course& unloaded = results.combinations[0].course;
    // The moment belongs to the live load, which this combination leaves out, so the beam is
    // unloaded and exactly 0 is expected.
    EXPECT_EQ(peakOf(unloaded, &Values::moment), 0);
    const Course& loaded = results.combinations[1].course;
    // Nothing acts between the free end and the moment once the arm is off the soil, so the
    // bending moment jumps there from 0 to the full 171.
    EXPECT_NEAR(valuesAt(loaded, 0.25f, Side::Left).moment, 0, 1e-3);
    EXPECT_NEAR(valuesAt(loaded, 0.25f, Side::Right).moment, 171, 1e-3);
    EXPECT_NEAR(valuesAt(loaded, 0.3f, Side::Left).moment, 171, 1e-3);
    // A pinned support takes no moment, so the value is the same on both of its sides.
    EXPECT_NEAR(valuesAt(loaded, 0.3f, Side::Right).moment, 171, 1e-3);
}

}
}
