#include "beam/soil/layered_soil.h"

#include "beam/model/stop.h"
#include "support/beam_models.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace beam {
namespace {

using support::BeamBuilder;

TEST(RectangleStress, MatchesTheTableForACorner) {
    const struct {
        float length, depth, stress;
    } table[] = {{1, 1, 0.1752f}, {1, 2, 0.0840f}, {2, 1, 0.1999f}, {2, 2, 0.1202f}, {10, 1, 0.2046f}};
    for (const auto [length, depth, stress] : table)
        EXPECT_NEAR(Stein0(length, 1, depth), stress, 1e-4);
}

/// Boussinesq's stress under a point load, summed over the footing.
double boussinesq(const Footing& footing, PlanPoint point, double depth) {
    constexpr int steps = 100;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            const double x = footing.start + footing.length * (i + 0.5) / steps - point.x;
            const double y = footing.width * ((j + 0.5) / steps - 0.5) - point.y;
            sum += 1.5 / std::numbers::pi * std::pow(depth, 3) / std::pow(x * x + y * y + depth * depth, 2.5);
        }
    }
    return sum * footing.length * footing.width / (steps * steps);
}

TEST(RectangleStress, MatchesBoussinesqInsideAndAllAround) {
    const Footing footing{2, 1.5f, 1};
    const PlanPoint points[] = {{2.5f, 0.2f}, {2, 0.2f},  {1, 0.3f}, {5, -0.3f},
                                {1, 0.9f},    {1, -0.9f}, {4, 0.9f}, {4, -0.9f}};
    for (const PlanPoint point : points)
        EXPECT_NEAR(Steinb(footing, point, {{1, 1.4f}})[0], boussinesq(footing, point, 1.2), 1e-4)
            << point.x << point.y;
    EXPECT_THROW(Steinb(footing, {2.5f, 0.9f}, {{1, 1.4f}}), Stop);
}

TEST(Sublayers, EndAtEveryLayerAndPassOverAbsentOnes) {
    const std::vector<Sublayer> sublayers = Strsez({1.25f, 1.25f, 10});

    ASSERT_EQ(sublayers.size(), 21u);
    EXPECT_EQ(sublayers[2].bottom, 1.25f);
    EXPECT_EQ(sublayers[2].layer, 0);
    EXPECT_EQ(sublayers[3].layer, 2);
    EXPECT_EQ(sublayers.back().bottom, 10);
}

TEST(Sublayers, AreAtMostTwentyFive) {
    EXPECT_EQ(Strsez({0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 20}).size(), 25u);
    EXPECT_THROW(Strsez({0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 20}), Stop);
}

TEST(LayeredSoil, ThinLayersUnderAWideFootingSettleAsInAnOedometer) {
    Model model = BeamBuilder().part(100).layers({{0.2f, 10000, 20000}, {0.5f, 40000}}).build();
    model.profiles[1].layerDepth = {0.4f, 0.7f};
    const LayeredSoil soil(model, std::array{Footing{0, 50, 100}, Footing{50, 50, 100}});
    const std::array<float, 2> pressures{100, 200};

    EXPECT_EQ(soil.setCount(), 2);
    EXPECT_THAT(soil.Setzen(pressures, 0), testing::Pointwise(testing::FloatNear(2e-6f), {0.00325f, 0.0085f}));
    EXPECT_THAT(soil.Setzen(pressures, 1), testing::Pointwise(testing::FloatNear(2e-6f), {0.002f, 0.005f}));
}

}
}
