#include "checks.h"

#include <gmock/gmock.h>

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
        // Either arm of the hinge rests on the soil and the hinge alone, and has no load: about the hinge the
        // soil's pressure has a moment of one sign, which the hinge cannot take, so it carries nothing.
        {"loaded on a hinge with a spring",
         BeamBuilder(beam).support(SupportType::Hinge, 1.5f, 300000).force(1.5f, 400),
         [](float) { return 0.0; },
         0.01,
         {400}},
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

TEST(Uplift, AnArmBesideAHingeThatNothingLoadsCarriesNothing) {
    // The arm left of the hinge is pressed into the soil at the hinge, but the soil under it could only turn it about
    // the hinge, which takes no moment: it carries no pressure, moment or shear force, and the part right of the
    // hinge stands on the soil and the spring alone.
    const Model model = BeamBuilder()
                            .uplift(UpliftMode::Iterate)
                            .part(10)
                            .bedding(20000)
                            .support(SupportType::Hinge, 4, 1000)
                            .force(6, 500)
                            .build();
    const CombinationResults results = calculated(model).combinations.front();
    EXPECT_FALSE(results.upliftFailed);
    for (const NodeSide at : resultSides(results.course.nodes)) {
        if (results.course.nodes[at.node].x > 4 || (results.course.nodes[at.node].x == 4 && at.side == Side::Right))
            continue;
        const Values& values = results.course.values[at][0];
        EXPECT_NEAR(values.pressure, 0, 1e-3);
        EXPECT_NEAR(values.moment, 0, 0.01);
        EXPECT_NEAR(values.shear, 0, 0.01);
    }
    EXPECT_GT(valuesAt(results.course, 4, Side::Right).pressure, 0);
    EXPECT_NEAR(results.soilForce[0] + results.reactions.at(0).force[0], 500, 0.5);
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

}
}
