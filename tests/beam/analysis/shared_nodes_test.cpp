#include "checks.h"

#include "support/beam_finite_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace beam::checks {
namespace {

using enum SupportType;

/// 10 m of 100 x 60 cm, bedded over 100 cm.
BeamBuilder beamOn(float modulus) {
    return BeamBuilder().part(10).bedding(modulus);
}

/// The position of the node nearest to `x`.
float nodeOf(const Results& results, float x) {
    const std::vector<Node>& nodes = results.combinations.front().course.nodes;
    return std::ranges::min(nodes, {}, [x](const Node& node) { return std::abs(node.x - x); }).x;
}

/// The finite elements of the calculated model, which has the columns' springs in their supports. `onTheirNodes`
/// moves the supports and forces onto the nodes on which the calculation has put them: a force moved by a part of a
/// millimetre turns a long cantilever beside it by some microns, which is the snap's doing and not under test.
support::FiniteElementBeam elementsOf(const Results& results, bool onTheirNodes = false) {
    std::vector<float> stations;
    for (const NodeSide at : resultSides(results.combinations.front().course.nodes))
        stations.push_back(results.combinations.front().course.nodes[at.node].x);
    Model model = results.model;
    for (Support& support : model.supports)
        support.x = onTheirNodes ? nodeOf(results, support.x) : support.x;
    for (Load& load : model.loads)
        load.x = onTheirNodes && load.kind == LoadKind::Force ? nodeOf(results, load.x) : load.x;
    return {model, model.combinations.front().cases, 0, stations};
}

/// The greatest deviation of w, M and Q from the finite elements as a part of their peaks, at the nodes that lie
/// farther than `clearance` from every one of `places`. Closer to them the finite elements keep apart what the
/// calculation puts on one node.
double deviationAwayFrom(const Results& results, const std::vector<float>& places, float clearance,
                         bool onTheirNodes = false) {
    const support::FiniteElementBeam elements = elementsOf(results, onTheirNodes);
    const auto isNear = [&](float x) {
        return std::ranges::any_of(places, [&](float place) { return std::abs(x - place) <= clearance; });
    };
    double worst = 0;
    for (const Quantity quantity : {&Values::deflection, &Values::moment, &Values::shear}) {
        const auto away = [&](float x, Side side) { return isNear(x) ? 0 : elements.at(x, side).*quantity; };
        Course far = results.combinations.front().course;
        for (const NodeSide at : resultSides(far.nodes)) {
            if (isNear(far.nodes[at.node].x))
                far.values[at][0].*quantity = 0;
        }
        worst = std::max(worst, deviation(far, quantity, away));
    }
    return worst;
}

double deviationAwayFrom(const Model& model, float x, float clearance) {
    return deviationAwayFrom(calculated(model), {x}, clearance);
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

/// Beams with groups of supports, forces and moments less than 1 mm apart, at their ends and inside.
class CrowdedBeams {
public:
    explicit CrowdedBeams(unsigned seed) : random_(seed) {}

    struct Crowd {
        Model model;
        std::vector<float> places; ///< of the groups
    };

    Crowd next() {
        const int steps = 160 + upTo(120);
        const float length = 0.05f * static_cast<float>(steps);
        builder_ = BeamBuilder().part(length / 2).part(length / 2).bedding(std::pow(10.0f, between(3.5f, 4.7f)));
        std::vector<float> places;
        for (int group = 1 + upTo(2); group > 0; --group) {
            const int step = upTo(3) == 0 ? steps * upTo(1) : upTo(steps);
            places.push_back(step == steps ? length : 0.05f * static_cast<float>(step));
            addGroup(places.back(), length);
        }
        for (int count = 1 + upTo(3); count > 0; --count)
            builder_.force(0.05f * static_cast<float>(upTo(steps)), between(100, 800));
        return {builder_.build(), places};
    }

private:
    int upTo(int greatest) { return static_cast<int>(random_() % (greatest + 1)); }
    float between(float least, float greatest) {
        return least + (greatest - least) * static_cast<float>(upTo(1000)) / 1000;
    }

    /// Up to three supports 0.4 mm apart, inwards from `place`, and perhaps a moment or a force among them.
    void addGroup(float place, float length) {
        constexpr std::array types{Fixed, Pinned, Guided, Springs, ColumnAbove, ColumnBelow, Hinge};
        const float inwards = place == length ? -1.0f : 1.0f;
        std::optional<float> hinge;
        for (int i = 0, count = 1 + upTo(2); i < count; ++i) {
            const float x = place + inwards * 0.0004f * static_cast<float>(i);
            const SupportType type = types[upTo(types.size() - 1)];
            if (type == ColumnAbove || type == ColumnBelow)
                builder_.column(type, x, upTo(1) == 0 ? ColumnEnd::Hinged : ColumnEnd::Fixed);
            else
                builder_.support(type, x, std::pow(10.0f, between(4, 6)), std::pow(10.0f, between(3, 6)));
            if (type == Hinge)
                hinge = x;
        }
        // Beside a hinge on either side, or on it.
        constexpr std::array besideHinge{-0.0003f, 0.0003f, 0.00005f};
        if (hinge && upTo(1) == 0)
            builder_.moment(std::clamp(*hinge + besideHinge[upTo(2)], 0.0f, length), between(-300, 300));
        else if (upTo(1) == 0)
            builder_.force(place + inwards * 0.0006f, between(100, 600));
    }

    std::mt19937 random_;
    BeamBuilder builder_;
};

bool isRigid(const Support& support) {
    return support.type == Fixed || support.type == Pinned || support.type == Guided;
}

/// A refusal must name what the calculation cannot carry.
void expectSoundRefusal(const Model& model, const Stop& stop) {
    ASSERT_TRUE(stop.message == Message::SupportsShareNode || stop.message == Message::MomentOnHinge)
        << stop.firstText();
    const Support& support = model.supports.at(stop.otherEntry - 1);
    if (stop.message == Message::MomentOnHinge) {
        EXPECT_EQ(support.type, Hinge);
        EXPECT_LE(std::abs(model.loads.at(stop.entry - 1).x - support.x), 0.0001f);
        return;
    }
    const Support& other = model.supports.at(stop.entry - 1);
    EXPECT_LT(std::abs(support.x - other.x), 0.001f);
    EXPECT_TRUE(support.type == Hinge || other.type == Hinge || (isRigid(support) && isRigid(other)));
}

/// Each elastic support carries its spring times its own deflection.
void expectOwnReactions(const Results& results) {
    const support::FiniteElementBeam elements = elementsOf(results, true);
    const auto& reactions = results.combinations.front().reactions;
    double greatest = 1;
    for (const Reaction& reaction : reactions)
        greatest = std::max(greatest, std::abs(double(reaction.force[0])));
    for (const Reaction& reaction : reactions) {
        const Support& support = results.model.supports[reaction.supportNumber - 1];
        if (support.holdsDeflection())
            continue;
        // It stands where the calculation has put it, on the node within the snap.
        const float x = nodeOf(results, support.x);
        const Values there = elements.at(x, x == 0 ? Side::Right : Side::Left);
        EXPECT_NEAR(reaction.force[0], support.verticalSpring * there.deflection, 0.005 * greatest)
            << reaction.supportNumber;
    }
}

TEST(CrowdedBeams, AreCalculatedAsFiniteElementsOrRefusedWithWhatOneNodeCannotCarry) {
    int calculated = 0;
    int refused = 0;
    for (unsigned seed = 0; seed < 400; ++seed) {
        SCOPED_TRACE(seed);
        const auto [model, places] = CrowdedBeams(seed).next();
        const Outcome outcome = Mivork(model);
        if (const Stop* stop = std::get_if<Stop>(&outcome)) {
            expectSoundRefusal(model, *stop);
            ++refused;
            continue;
        }
        const Results& results = std::get<Results>(outcome);
        EXPECT_LT(deviationAwayFrom(results, places, 0.002f, true), 0.005);
        EXPECT_LT(imbalance(model), 0.005);
        EXPECT_LT(listedImbalance(model), 0.005);
        expectOwnReactions(results);
        ++calculated;
    }
    EXPECT_GT(calculated, 120);
    EXPECT_GT(refused, 120);
}

}
}
