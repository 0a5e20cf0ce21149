#include "checks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace beam::checks {
namespace {

struct HeldBeam {
    const char* name;
    BeamBuilder builder;
    std::function<double(float x)> moment; ///< kNm, by statics
    double within;                         ///< kNm
    std::vector<float> reactions;          ///< kN, in input order
};

double worstMoment(const Course& course, const std::function<double(float x)>& expected) {
    double worst = 0;
    for (const NodeSide at : resultSides(course.nodes))
        worst = std::max(worst, std::abs(course.values[at][0].moment - expected(course.nodes[at.node].x)));
    return worst;
}

TEST(Uplift, ABeamThatItsSupportsHoldIsCalculatedWhereItLiftsOffAlmostWholly) {
    // Nothing but the supports carries these beams, and the contact that remains shrinks to a point or to none; the
    // moments follow from statics.
    const BeamBuilder beam = BeamBuilder().uplift(UpliftMode::Iterate).part(10).bedding(10000);
    const HeldBeam beams[] = {
        {"simply supported, pulled up by 50 kN/m",
         BeamBuilder(beam).support(SupportType::Pinned, 0).support(SupportType::Pinned, 10).line(0, 10, -50, -50),
         [](float x) { return -50.0 * x * (10 - x) / 2; },
         0.6,
         {-250, -250}},
    };
    for (const HeldBeam& held : beams) {
        SCOPED_TRACE(held.name);
        const CombinationResults results = calculated(held.builder.build()).combinations.front();
        EXPECT_FALSE(results.upliftFailed);
        EXPECT_LT(worstMoment(results.course, held.moment), held.within);
        ASSERT_EQ(results.reactions.size(), held.reactions.size());
        for (std::size_t i = 0; i < held.reactions.size(); ++i)
            EXPECT_NEAR(results.reactions[i].force[0], held.reactions[i], 0.001 * std::abs(held.reactions[i]));
        EXPECT_LT(std::abs(results.soilForce[0]), 0.001 * std::abs(held.reactions.front()));
    }
}

TEST(Uplift, AnArmBesideALiftedHingeThatNothingLoadsRestsLevelOffTheSoil) {
    // The load at the far end tilts the part right of the hinge, and the hinge lifts. The arm left of it carries no
    // pressure, moment or shear force, and rests straight and level at the hinge's deflection, off the soil; the
    // bedding that stands for none would tilt it about the hinge into the soil at its free end.
    const Model model = BeamBuilder()
                            .uplift(UpliftMode::Iterate)
                            .part(10)
                            .bedding(20000)
                            .support(SupportType::Hinge, 3, 1000)
                            .force(10, 500)
                            .build();
    const CombinationResults results = calculated(model).combinations.front();
    EXPECT_FALSE(results.upliftFailed);
    const float hinge = valuesAt(results.course, 3, Side::Left).deflection;
    EXPECT_LT(hinge, 0);
    for (const NodeSide at : resultSides(results.course.nodes)) {
        if (results.course.nodes[at.node].x > 3 || (results.course.nodes[at.node].x == 3 && at.side == Side::Right))
            continue;
        const Values& values = results.course.values[at][0];
        EXPECT_EQ(values.deflection, hinge);
        EXPECT_NEAR(values.pressure, 0, 1e-3);
        EXPECT_NEAR(values.moment, 0, 0.01);
        EXPECT_NEAR(values.shear, 0, 0.01);
    }
    // Up to where the soil takes the far end, the part right of the hinge carries the spring's force alone.
    const float spring = 1000 * hinge;
    for (const NodeSide at : resultSides(results.course.nodes)) {
        const float x = results.course.nodes[at.node].x;
        if (x > 3.5f && x < 7.5f) {
            EXPECT_NEAR(results.course.values[at][0].moment, spring * (x - 3), 0.01 * std::abs(spring * (x - 3)));
        }
    }
    EXPECT_LT(listedImbalance(model), 0.005);
}

TEST(Uplift, AnArmThatCannotRestBesideAHingeMarksTheCombination) {
    // Beside a hinge pressed into the soil a straight arm has points in the soil whatever its tilt, and nothing
    // balances their pressure's moment about the hinge; a loaded arm that lifts off wholly turns about it unresisted.
    // Neither has a state of equilibrium on soil that only pushes.
    const BeamBuilder beam = BeamBuilder().uplift(UpliftMode::Iterate);
    const std::pair<const char*, BeamBuilder> beams[] = {
        {"an unloaded arm beside a pressed hinge",
         BeamBuilder(beam).part(10).bedding(20000).support(SupportType::Hinge, 4, 1000).force(6, 500)},
        {"both arms unloaded, the hinge loaded",
         BeamBuilder(beam).part(10).bedding(20000).support(SupportType::Hinge, 1.5f, 300000).force(1.5f, 400)},
        {"a moment on an arm that lifts off", BeamBuilder(beam)
                                                  .part(6)
                                                  .bedding(20000)
                                                  .support(SupportType::Hinge, 2, 100000)
                                                  .force(0.3f, 800)
                                                  .moment(4, -20)},
    };
    for (const auto& [name, builder] : beams) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(calculated(builder.build()).combinations.front().upliftFailed);
    }
}

TEST(Uplift, ASpanBetweenTwoHingesRestsOnTheSoil) {
    // The shear force at the far hinge balances the moment of the soil's pressure about the near one.
    const Model model = BeamBuilder()
                            .uplift(UpliftMode::Iterate)
                            .part(10)
                            .bedding(20000)
                            .support(SupportType::Hinge, 3, 100000)
                            .support(SupportType::Hinge, 6, 100000)
                            .force(8, 500)
                            .build();
    const CombinationResults results = calculated(model).combinations.front();
    EXPECT_FALSE(results.upliftFailed);
    EXPECT_GT(valuesAt(results.course, 5.5f).pressure, 1);
    EXPECT_LT(deviationFromFiniteElements(model).moment, 0.01);
}

/// 6 m of EI = 1e9 kNm2, 1 m wide.
BeamBuilder rigidBeam(float modulus) {
    Section section = rectangle(100, 60);
    section.elasticity = 2e8f;
    section.inertia = 5;
    return BeamBuilder().uplift(UpliftMode::Iterate).part(6, section).bedding(modulus);
}

Model withGivenStiffness(const BeamBuilder& builder) {
    Model model = builder.build();
    model.parts[0].shape = SectionShape::Stiffness;
    return model;
}

/// The closed form of a rigid beam of `length` on soil that only pushes, loaded by a resultant R at e < l/3 from its
/// right end: it rests on c = 3 e with the pressure growing linearly to p0 = 2 R / (b c) at the end (b = 1 m), and the
/// rest of it stands up straight: w = p0 / k (x - (l - c)) / c.
struct RestingRigidBeam {
    double length;
    double modulus; ///< kN/m3
    std::vector<std::pair<float, float>> forces;
    double contact = 0;
    double edge = 0; ///< p0, kN/m2

    RestingRigidBeam(double length, double modulus, std::vector<std::pair<float, float>> forces)
        : length(length), modulus(modulus), forces(std::move(forces)) {
        double resultant = 0, moment = 0;
        for (const auto& [x, force] : this->forces) {
            resultant += force;
            moment += force * x;
        }
        contact = 3 * (length - moment / resultant);
        edge = 2 * resultant / contact;
    }

    double pressure(double x) const { return std::max(deflection(x), 0.0) * modulus; }
    double deflection(double x) const { return edge / modulus * (x - (length - contact)) / contact; }

    /// M(x) from the right: the triangle's part beyond x, integral of p0 u / c (u - d) du with d = x - (l - c), less
    /// the forces there.
    double moment(double x) const {
        const double d = x - (length - contact);
        const auto primitive = [&](double u) { return u * u * u / 3 - d * u * u / 2; };
        double sum = edge / contact * (primitive(contact) - primitive(std::max(d, 0.0)));
        for (const auto& [at, force] : forces) {
            if (at > x)
                sum -= force * (at - x);
        }
        return sum;
    }
};

TEST(Uplift, ARigidBeamRestsOnTheTriangleOfPressureUnderItsResultant) {
    // The contact may end short of the segments' nodes and be shorter than the segments beside it; it may also take
    // in one of the forces.
    struct Footing {
        const char* name;
        float modulus; ///< kN/m3
        std::vector<std::pair<float, float>> forces;
        float point;
    };
    const Footing footings[] = {
        {"5 cm from the end, 15 cm of contact", 10000, {{5.95f, 500}}, 5.85f},
        {"soft soil, 1.5 m of contact", 100, {{5.5f, 500}}, 4.5f},
        {"two forces, 42 cm of contact", 10000, {{5.8f, 300}, {5.95f, 200}}, 5.7f},
    };
    for (const Footing& footing : footings) {
        SCOPED_TRACE(footing.name);
        BeamBuilder builder = rigidBeam(footing.modulus);
        for (const auto& [x, force] : footing.forces)
            builder.force(x, force);
        const RestingRigidBeam expected(6, footing.modulus, footing.forces);
        const CombinationResults results =
            calculated(withGivenStiffness(builder.point(footing.point))).combinations.front();
        EXPECT_FALSE(results.upliftFailed);
        const auto along = [&](double (RestingRigidBeam::*quantity)(double) const) {
            return [&expected, quantity](float x, Side) { return (expected.*quantity)(x); };
        };
        EXPECT_LT(deviation(results.course, &Values::pressure, along(&RestingRigidBeam::pressure)), 1e-3);
        EXPECT_LT(deviation(results.course, &Values::deflection, along(&RestingRigidBeam::deflection)), 1e-3);
        EXPECT_LT(deviation(results.course, &Values::moment, along(&RestingRigidBeam::moment)), 1e-3);
    }
}

TEST(Uplift, ARigidBeamWhoseResultantLiesAtOrBeyondItsEndTipsOver) {
    // No pressure that only pushes has its resultant at the edge of the contact or beyond it.
    const std::pair<const char*, BeamBuilder> beams[] = {
        {"a force at the end", BeamBuilder(rigidBeam(10000)).force(6, 500)},
        {"a moment turns the resultant 10 cm beyond the end",
         BeamBuilder(rigidBeam(10000)).force(5.9f, 500).moment(5.9f, 100)},
    };
    for (const auto& [name, builder] : beams) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(calculated(withGivenStiffness(builder)).combinations.front().upliftFailed);
    }
}

}
}
