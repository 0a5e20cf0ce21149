/*
 * Checks the forces that the integration routines return for a given state of strain, first
 * against closed forms and then against the strips of a FibreSection. The strips are themselves
 * held to the closed form first, since the later tests take them as the yardstick. For polygons,
 * planeOf rebuilds the strain plane from the reported strains and curvature, so the comparison
 * also fails if those do not fit the forces. For circles the strains are the input, and the test
 * derives the plane directly.
 */
#include "base/numbers.h"
#include "column/section/circle_resultants.h"
#include "column/section/polygon_resultants.h"
#include "support/fibre_section.h"
#include "support/sections.h"

#include <gtest/gtest.h>

namespace column::section {
namespace {

using support::FibreSection;

const Materials materials;

TEST(RectangleResultants, ConcreteAtItsLimitGivesTheTextbookStressBlock) {
    const Rectangle rectangle = support::fourBarRectangle(0.3f, 0.5f);
    // The compressed depth is 0.6 of the 0.45 m down to the lower bars, that is 0.27 m. This gives
    // a force of 17 / 21 * 0.3 * 0.27 * 17500 = 1147.5 and a moment of about 158. A barScale of 0
    // takes the steel out, as the closed form covers concrete only.
    const double depth = 0.6 * 0.45;
    const double force = 17.0 / 21 * 0.3 * depth * 17500;
    const double moment = force * (0.25 - 99.0 / 238 * depth);

    const Polygon shape = asPolygon(rectangle);
    const Forces forces = Innsch({.shape = shape, .barScale = 0}, {.depthRatio = 0.6f}).forces;
    EXPECT_NEAR(forces.n, -force, 1e-5 * force);
    EXPECT_NEAR(forces.my, moment, 1e-5 * moment);
    EXPECT_NEAR(forces.mz, 0, 1e-3);

    // The yardstick of the other tests has to meet the closed form as well.
    const double curvature = 0.0035 / depth;
    // The first value is the strain at mid-depth, 0.25 m from the edge that is held at -0.0035;
    // here it comes to about -0.00026.
    const auto strips = FibreSection(rectangle, materials, 0).forcesUnder({-0.0035 + 0.25 * curvature, curvature});
    EXPECT_NEAR(strips.n, -force, 1e-6 * force);
    EXPECT_NEAR(strips.my, moment, 1e-6 * moment);
}

TEST(RectangleResultants, StrainsAndSafetyFactorFollowTheLimitDiagram) {
    const Polygon shape = asPolygon(support::fourBarRectangle(0.3f, 0.5f));
    // The steel strain follows from similar triangles: at 0.7 it is 3.5 * 0.3 / 0.7 = 1.5. The
    // factor falls linearly from 2.1 at a steel strain of 0 to 1.75 at 3, so 1.5 gives 1.925. The
    // huge last ratio stands for uniform compression.
    const struct {
        float depthRatio, concrete, steel, factor;
    } cases[] = {{0, 0, 5, 1.75f},
                 {3.5f / 8.5f, -3.5f, 5, 1.75f},
                 {3.5f / 6.5f, -3.5f, 3, 1.75f},
                 {0.7f, -3.5f, 1.5f, 1.925f},
                 {1, -3.5f, 0, 2.1f},
                 {1e9f, -2, -2, 2.1f}};
    for (const auto& [depthRatio, concrete, steel, factor] : cases) {
        const Resultants plain = Innsch({shape}, {.depthRatio = depthRatio});
        // Both calls integrate the same plane, so the quotient of their axial forces is the safety
        // factor itself.
        const Resultants safe = Innsch({.shape = shape, .safety = {1.75f, 2.1f}}, {.depthRatio = depthRatio});
        EXPECT_NEAR(plain.concreteStrain, concrete, 1e-4) << depthRatio;
        EXPECT_NEAR(plain.steelStrain, steel, 1e-4) << depthRatio;
        EXPECT_NEAR(plain.forces.n / safe.forces.n, factor, 1e-4) << depthRatio;
    }
    EXPECT_NEAR(Innsch({shape}, {.depthRatio = -100}).forces.n, 4 * 50, 1e-3) << "every bar yields";
}

/// The plane that `resultants` report, for the yardstick.
support::FibrePlane planeOf(const Polygon& shape, const LimitPlane& plane, const Resultants& resultants) {
    const double curvature = resultants.curvature / 1000.0;
    support::FibrePlane result{0, curvature * std::cos(base::radians(plane.angle)),
                               curvature * std::sin(base::radians(plane.angle))};
    double largest = -1e9;
    for (const Bar& bar : shape.bars)
        largest = std::max(largest, result.strainAt(bar.y, bar.z));
    result.centre = resultants.steelStrain / 1000.0 - largest;
    return result;
}

// A function passed by its type decays to a pointer, which lets one sweep serve both Innsch and
// Innsgr. The steel given to the strips must be three times the bars of the shape, because
// barScale is 3 below.
void expectResultantsOfStrips(const Polygon& shape, const FibreSection& strips, decltype(Innsgr) integrate) {
    // A ten-thousandth of the force that the gross concrete area can carry; the moments get a
    // tenth of it, as if it acted at 0.1 m.
    const double tolerance = 1e-4 * shape.values.area * materials.concreteStress();
    for (const float angle : {0.0f, 17.0f, 90.0f, 133.0f, 180.0f, -61.0f, -158.0f})
        for (const float depthRatio : {-0.2f, 0.1f, 0.35f, 0.7f, 1.05f, 1.6f, 30.0f})
            for (const float scale : {1.0f, 0.4f}) {
                SCOPED_TRACE(testing::Message() << angle << "°, ξ " << depthRatio << ", scale " << scale);
                const LimitPlane plane{angle, depthRatio, scale};
                const Resultants reached = integrate({.shape = shape, .barScale = 3}, plane);
                const auto expected = strips.forcesUnder(planeOf(shape, plane, reached));
                EXPECT_NEAR(reached.forces.n, expected.n, tolerance);
                EXPECT_NEAR(reached.forces.my, expected.my, tolerance * 0.1);
                EXPECT_NEAR(reached.forces.mz, expected.mz, tolerance * 0.1);
            }
}

TEST(PolygonResultants, AgreeWithStripsAtAnyAngleAndDepth) {
    const Rectangle rectangle{0.3f, 0.6f, 0.2f, 0.52f, 3, 4};
    expectResultantsOfStrips(asPolygon(rectangle), {rectangle, materials, 30}, Innsch);
    expectResultantsOfStrips(asPolygon(rectangle), {rectangle, materials, 30}, Innsgr);
    expectResultantsOfStrips(support::lSection(), {support::lSection(), materials, 18}, Innsgr);
}

TEST(CircleResultants, OfDiscAndAnnulusAgreeWithStrips) {
    // These strains are plain fractions, not thousandths. The states run from full tension to full
    // compression and include equal strains, where the curvature is zero, and nearly equal ones,
    // where a division by it would magnify rounding errors.
    const CircleStrains states[] = {{0.001f, 0.005f},    {0.004f, 0.004f},     {-0.001f, 0.005f},  {-0.0035f, 0.005f},
                                    {-0.0035f, 0},       {-0.0027f, -0.0015f}, {-0.002f, -0.002f}, {-0.001f, -0.00099f},
                                    {-0.003f, -0.0025f}, {-0.0035f, 0.02f}};
    for (const Circle& circle : {Circle{0.3f, 0, 0.25f}, Circle{0.5f, 0.35f, 0.44f}})
        for (const CircleStrains& strains : states) {
            SCOPED_TRACE(testing::Message() << circle.innerRadius << ": " << strains.edge << " to " << strains.steel);
            // The two strains lie an outer radius plus a bar radius apart. For the disc, -0.0035
            // and 0.005 give 0.0085 / 0.55, about 0.01545, and so a strain of about 0.00114 at the
            // centre.
            const double curvature = (strains.steel - strains.edge) / (circle.outerRadius + circle.barRadius);
            const auto expected = FibreSection(circle, materials, 40)
                                      .forcesUnder({strains.edge + curvature * circle.outerRadius, curvature});
            const AxialAndMoment reached = Betsta({circle, materials}, strains, 40);
            const double tolerance = 1e-4 * grossValues(circle).area * materials.concreteStress();
            EXPECT_NEAR(reached.n, expected.n, tolerance);
            EXPECT_NEAR(reached.m, expected.my, tolerance * circle.outerRadius);
        }
}

}
}
