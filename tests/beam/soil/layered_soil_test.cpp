#include "beam/soil/layered_soil.h"

#include "support/beam_models.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace beam {
namespace {

using support::BeamBuilder;

TEST(RectangleStress, ChangesWithDepthAsTheTabulatedStressUnderACorner) {
    // σz/p below a corner of a rectangle 1 x length, by the published tables of the corner formula.
    const struct {
        double length, depth, stress;
    } table[] = {{1, 1, 0.1752}, {1, 2, 0.0840}, {2, 1, 0.1999}, {2, 2, 0.1202}, {10, 1, 0.2046}};
    constexpr double step = 1e-4;
    for (const auto [length, depth, stress] : table)
        EXPECT_NEAR((Stein0(length, 1, depth + step) - Stein0(length, 1, depth - step)) / (2 * step), stress, 1e-4);
}

TEST(RectangleStress, OfAnInfinitelyDeepSoilIsTheSettlementOfTheSurface) {
    // w = p b / E · (ln(m + √(m²+1)) + m ln((1 + √(m²+1)) / m)) / π below the corner of a rectangle b x m b, ν = 0.
    for (const double m : {1.0, 2.0, 5.0}) {
        const double root = std::hypot(m, 1.0);
        const double surface = (std::log(m + root) + m * std::log((1 + root) / m)) / std::numbers::pi;
        EXPECT_NEAR(Stein0(m, 1, 1e7), surface, 1e-6) << m;
    }
}

/// Boussinesq's stress under a point load, summed over the footing and integrated between two depths.
double boussinesq(const Footing& footing, PlanPoint point, double top, double bottom) {
    constexpr int steps = 60, depthSteps = 40;
    double sum = 0;
    for (int k = 0; k < depthSteps; ++k) {
        const double depth = top + (bottom - top) * (k + 0.5) / depthSteps;
        for (int i = 0; i < steps; ++i) {
            for (int j = 0; j < steps; ++j) {
                const double x = footing.start + footing.length * (i + 0.5) / steps - point.x;
                const double y = footing.width * ((j + 0.5) / steps - 0.5) - point.y;
                sum += 1.5 / std::numbers::pi * std::pow(depth, 3) / std::pow(x * x + y * y + depth * depth, 2.5);
            }
        }
    }
    return sum * footing.length * footing.width / (steps * steps) * (bottom - top) / depthSteps;
}

TEST(RectangleStress, IntegratesBoussinesqInsideOnTheEdgesAndAllAround) {
    const Footing footing{2, 1.5f, 1};
    const PlanPoint points[] = {{2.5f, 0.2f}, {2, 0.2f}, {1, 0.3f},  {5, -0.3f},   {1, 0.9f},
                                {1, -0.9f},   {4, 0.9f}, {4, -0.9f}, {2.5f, 0.9f}, {3.5f, -0.5f}};
    for (const PlanPoint point : points)
        EXPECT_NEAR(Steinb(footing, point, 2.5) - Steinb(footing, point, 0.8), boussinesq(footing, point, 0.8, 2.5),
                    2e-4)
            << point.x << " " << point.y;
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

/// The stress below a point per unit pressure on a footing: Steinbrenner's corner stress
/// σz/p = (atan(ab/(zR)) + abz/R · (1/(a²+z²) + 1/(b²+z²))) / 2π, added and taken away by the signs of the corners.
double cornerStress(double x, double y, double z) {
    const double a = std::abs(x), b = std::abs(y), r = std::sqrt(a * a + b * b + z * z);
    const double stress = (std::atan(a * b / (z * r)) + a * b * z / r * (1 / (a * a + z * z) + 1 / (b * b + z * z))) /
                          (2 * std::numbers::pi);
    return (x < 0) == (y < 0) ? stress : -stress;
}

/// The stress at both characteristic points of a footing 1 x 1 m, integrated from `top` to `bottom` in steps that
/// grow with the depth, and averaged.
double stressIntegral(double top, double bottom) {
    constexpr int steps = 4000;
    double sum = 0;
    for (const auto& [px, py] : {std::pair{0.13, -0.37}, std::pair{0.87, 0.37}}) {
        for (int i = 0; i < steps; ++i) {
            const double u = (i + 0.5) / steps;
            const double z = top + (bottom - top) * u * u;
            const double corners = cornerStress(1 - px, 0.5 - py, z) - cornerStress(-px, 0.5 - py, z) -
                                   cornerStress(1 - px, -0.5 - py, z) + cornerStress(-px, -0.5 - py, z);
            sum += corners * 2 * (bottom - top) * u / steps / 2;
        }
    }
    return sum;
}

TEST(LayeredSoil, CompressesAThickLayerNearTheFootingsExactly) {
    // One footing 1 x 1 m on 20 m of soil, and the same soil in three layers, of which one is absent and one stiffer.
    Model model = BeamBuilder().part(1).layers({{20, 40000}}).build();
    const std::array footing{Footing{0, 1, 1}};
    const std::array<float, 1> pressure{100};
    EXPECT_NEAR(LayeredSoil(model, footing).Setzen(pressure, 0)[0], 100 * stressIntegral(0, 20) / 40000, 1e-8);

    model = BeamBuilder().part(1).layers({{1, 40000}, {1, 10}, {20, 80000}}).build();
    EXPECT_NEAR(LayeredSoil(model, footing).Setzen(pressure, 0)[0],
                100 * (stressIntegral(0, 1) / 40000 + stressIntegral(1, 20) / 80000), 1e-8);
}

}
}
