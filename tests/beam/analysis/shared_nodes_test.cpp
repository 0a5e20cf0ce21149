#include "checks.h"

#include "support/beam_finite_elements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace beam::checks {
namespace {

using enum SupportType;

/// 10 m of 100 x 60 cm, bedded over 100 cm.
BeamBuilder beamOn(float modulus) {
    return BeamBuilder().part(10).bedding(modulus);
}

/// The finite elements of the calculated model, which has the columns' springs in their supports.
support::FiniteElementBeam elementsOf(const Results& results) {
    std::vector<float> stations;
    for (const NodeSide at : resultSides(results.combinations.front().course.nodes))
        stations.push_back(results.combinations.front().course.nodes[at.node].x);
    return {results.model, results.model.combinations.front().cases, 0, stations};
}

/// The greatest deviation of w, M and Q from the finite elements as a part of their peaks, at the nodes that lie
/// farther than `clearance` from `x`. Closer to it the finite elements keep apart what the calculation puts on one
/// node.
double deviationAwayFrom(const Model& model, float x, float clearance) {
    const Results results = calculated(model);
    const support::FiniteElementBeam elements = elementsOf(results);
    const Course& course = results.combinations.front().course;
    double worst = 0;
    for (const Quantity quantity : {&Values::deflection, &Values::moment, &Values::shear}) {
        const auto expected = [&](float at, Side side) { return elements.at(at, side).*quantity; };
        const auto away = [&](float at, Side side) { return std::abs(at - x) > clearance ? expected(at, side) : 0; };
        Course far = course;
        for (const NodeSide at : resultSides(far.nodes)) {
            if (std::abs(far.nodes[at.node].x - x) <= clearance)
                far.values[at][0].*quantity = 0;
        }
        worst = std::max(worst, deviation(far, quantity, away));
    }
    return worst;
}

TEST(SharedNode, ElasticSupportsEachCarryTheirSpringTimesTheDeflection) {
    // Two springs 0.5 mm apart, and a column above and one below with different areas at one place.
    Model springs = beamOn(10000).force(5, 500).support(Springs, 5, 40000).support(Springs, 5.0005f, 60000).build();
    Model columns = beamOn(10000)
                        .force(5, 800)
                        .column(ColumnAbove, 5, ColumnEnd::Hinged)
                        .column(ColumnBelow, 5, ColumnEnd::Fixed)
                        .build();
    columns.columns[0].area = 0.0004f;
    columns.columns[1].area = 0.0002f;

    // At one deflection the forces stand as the springs.
    const struct {
        Model model;
        double ratio;
    } cases[] = {{springs, 40000.0 / 60000}, {columns, 2}};
    for (const auto& [model, ratio] : cases) {
        const Results results = calculated(model);
        const support::FiniteElementBeam elements = elementsOf(results);
        const auto& reactions = results.combinations.front().reactions;
        ASSERT_EQ(reactions.size(), 2u);
        for (const Reaction& reaction : reactions) {
            const Support& support = results.model.supports[reaction.supportNumber - 1];
            const double expected = support.verticalSpring * elements.at(support.x, Side::Left).deflection;
            EXPECT_NEAR(reaction.force[0], expected, 0.002 * expected) << reaction.supportNumber;
        }
        EXPECT_NEAR(reactions[0].force[0] / reactions[1].force[0], ratio, 1e-3);
        EXPECT_LT(imbalance(model), 1e-3);
        EXPECT_LT(listedImbalance(model), 5e-3);
    }
}

TEST(SharedNode, ARigidSupportTakesWhatTheSpringsBesideItLeave) {
    // A clamp with a spring 1 mm beside it: the clamp holds the node, so the spring carries nothing.
    const Model model =
        beamOn(5000).line(0, 10, 100, 100).force(2, 300).support(Fixed, 5).support(Springs, 5.001f, 20000).build();
    const Results results = calculated(model);
    const CombinationResults& combination = results.combinations.front();
    EXPECT_NEAR(valuesAt(combination.course, 5).deflection, 0, 1e-12);
    EXPECT_NEAR(combination.reactions.at(1).force[0], 0, 1e-6);
    const Values deviations = deviationFromFiniteElements(model);
    EXPECT_LT(std::max({deviations.deflection, deviations.moment, deviations.shear}), 0.005);
    EXPECT_LT(imbalance(model), 1e-3);
    EXPECT_LT(listedImbalance(model), 5e-3);
}

TEST(SharedNode, SupportsThatCannotShareANodeAreRefusedByTheirNumbers) {
    const struct {
        SupportType first;
        float x;
        SupportType second;
        float otherX;
    } refused[] = {
        {Fixed, 5, Pinned, 5.0009f},  {Guided, 5, Pinned, 4.9995f}, {Pinned, 0, Guided, 0.0005f},
        {Hinge, 5, Springs, 5.0005f}, {ColumnAbove, 10, Hinge, 10}, {Hinge, 5, Hinge, 5.0005f},
    };
    for (const auto& [first, x, second, otherX] : refused) {
        SCOPED_TRACE(otherX);
        BeamBuilder builder = beamOn(10000).force(3, 400).support(Springs, 8, 20000);
        const Model model = builder.support(first, x, 20000, 1000).support(second, otherX, 20000, 1000).build();
        EXPECT_EQ(stopOf(model), (Stop{Message::SupportsShareNode, 2, 3}));

        // Whether they act in the same combination does not matter.
        Model apart = model;
        apart.supports[2].loadCase = LoadCase::Live;
        EXPECT_EQ(stopOf(apart), (Stop{Message::SupportsShareNode, 2, 3}));
    }

    // Farther apart they are two nodes.
    EXPECT_FALSE(stopOf(beamOn(10000).force(3, 400).support(Fixed, 5).support(Pinned, 5.0011f).build()));
}

TEST(SharedNode, AMomentBesideAHingeActsOnItsOwnSide) {
    for (const float x : {5.001f, 4.999f, 5.0002f}) {
        SCOPED_TRACE(x);
        const Model model = beamOn(10000).force(2, 400).force(8, 400).moment(x, 300).support(Hinge, 5, 50000).build();
        const Course course = calculated(model).combinations.front().course;
        EXPECT_NEAR(valuesAt(course, 5, x < 5 ? Side::Left : Side::Right).moment, x < 5 ? -300 : 300, 1e-3);
        EXPECT_NEAR(valuesAt(course, 5, x < 5 ? Side::Right : Side::Left).moment, 0, 1e-3);
        EXPECT_LT(deviationAwayFrom(model, 5, 0.002), 0.005);
        EXPECT_LT(imbalance(model), 1e-3);
    }

    // On the hinge the side is unknown. At an end the hinge is only a spring and takes the moment.
    const BeamBuilder loaded = beamOn(10000).force(2, 400).force(8, 400);
    EXPECT_EQ(stopOf(BeamBuilder(loaded).moment(5.00005f, 300).support(Hinge, 5, 50000).build()),
              (Stop{Message::MomentOnHinge, 3, 1}));
    const Model atEnd = BeamBuilder(loaded).moment(10, 300).support(Hinge, 10, 50000).build();
    const Values deviations = deviationFromFiniteElements(atEnd);
    EXPECT_LT(std::max({deviations.deflection, deviations.moment, deviations.shear}), 0.005);
}

}
}
