/*
 * Compares the rigidities, curvature offsets and strains found for a section under load with an
 * independent solution over fibres and with closed formulas. A result is first turned back into
 * curvatures by curvaturesOf, because neither the rigidity nor the offset has a meaning to compare
 * alone; curvatureError then measures the distance from the fibres' plane. Fixed loads cover the
 * named states, and seeded random sections cover the rest. Forces are in kN and kNm with
 * compression negative, strains in ‰, and steel areas in cm².
 */
#include "any_shape.h"
#include "column/section/bracketed_response.h"
#include "support/fibre_section.h"
#include "support/sections.h"

#include <gtest/gtest.h>

namespace column::section {
namespace {

using support::FibreSection;
using support::RandomSections;

const Materials materials;
const StiffnessRules elastic;
const StiffnessRules yielding{.steelYields = true};
// The four bars lie at y = ±0.1 and z = ±0.2; the closed formulas below depend on these distances.
const Rectangle rectangle = support::fourBarRectangle(0.3f, 0.5f);
const Circle circle{0.25f, 0, 0.2f};

/// 1000·β_R times the second moment of the concrete and of 2 % of steel, which counts n − 1 = 11 times.
constexpr double idealRigidityY = 17.5e6 * (0.003125 + 11 * 0.003 * 0.2 * 0.2);
// About z this is 17.5e6 · (0.001125 + 0.00033) = 25462.5 kNm², about y 77787.5. The factor is n −
// 1 and not n because each bar displaces the concrete in its place.
constexpr double idealRigidityZ = 17.5e6 * (0.001125 + 11 * 0.003 * 0.1 * 0.1);

/// The curvatures that the column's solution will make of a stiffness.
support::FibrePlane curvaturesOf(const Stiffness& result, const Forces& load) {
    // The offset is subtracted about y but added about z. It carries the curvature that does not
    // come from the axis' own moment divided by its rigidity, so both signs must agree with those
    // used where the offsets are made.
    return {.curvatureY = load.my / result.aboutY.rigidity - result.aboutY.curvatureOffset,
            .curvatureZ = load.mz / result.aboutZ.rigidity + result.aboutZ.curvatureOffset};
}

/// The error of the curvature as a share of the true one.
double curvatureError(const auto& shape, const Materials& materials, const StiffnessRules& rules, const Forces& load,
                      float percent) {
    const Stiffness result = stiffness(shape, materials, rules, load, percent);
    // The strips get the steel law of the same rules, or yielding results would be compared with
    // elastic ones. Percent times 100 times m² gives cm²: 2 · 100 · 0.15 = 30.
    const auto exact =
        FibreSection(shape, rules.appliedTo(materials), percent * 100 * grossValues(shape).area).planeUnder(load);
    // Infinity exceeds any tolerance, so a missing solution on either side fails a comparison and
    // counts as off in the random runs.
    if (result.status != StiffnessStatus::Found || !exact)
        return std::numeric_limits<double>::infinity();
    const support::FibrePlane found = curvaturesOf(result, load);
    // Both components enter one norm, so a small curvature about one axis is not judged by its own
    // size. The load must bend the section, as the divisor is the exact curvature.
    return std::hypot(found.curvatureY - exact->curvatureY, found.curvatureZ - exact->curvatureZ) /
           std::hypot(exact->curvatureY, exact->curvatureZ);
}

TEST(Stiffness, GivesTheCurvatureOfTheCrackedSection) {
    // Uncracked, cracked, skew in two quadrants, pure bending
    const Forces loads[] = {{-1200, 20, 8}, {-700, 150, 0}, {-700, -90, 50}, {-300, -60, -40}, {0, 0, 70}};
    for (const StiffnessRules& rules : {elastic, yielding})
        for (const Forces& load : loads) {
            SCOPED_TRACE(testing::Message() << load.n << ", " << load.my << ", " << load.mz);
            EXPECT_LT(curvatureError(rectangle, materials, rules, load, 2), 0.02);
            // The same rectangle goes through the polygon's calculation and has to meet the same 2
            // %.
            EXPECT_LT(curvatureError(asPolygon(rectangle), materials, rules, load, 2), 0.02);
            EXPECT_LT(curvatureError(support::lSection(), materials, rules, load, 2), 0.05);
            EXPECT_LT(curvatureError(circle, materials, rules, load, 2), 0.02);
            EXPECT_LT(curvatureError(Circle{0.4f, 0.28f, 0.34f}, materials, rules, load, 2), 0.02);
        }
}

TEST(Stiffness, ReportsTheStrainsOfItsPlane) {
    const Forces load{-700, 0, -60};
    // The edge and the bar are distances from the centre along y. The negative moment about z
    // compresses the side of negative y, so the concrete strain is read at -edge and the steel
    // strain at the bar opposite.
    const auto check = [&](const auto& shape, double edge, double bar) {
        const StrainState strains = stiffness(shape, materials, elastic, load, 2.0f).strains;
        const auto exact = FibreSection(shape, materials, 200 * grossValues(shape).area).planeUnder(load).value();
        EXPECT_NEAR(strains.concrete, 1000 * exact.strainAt(-edge, 0), 0.02);
        EXPECT_NEAR(strains.steel, 1000 * exact.strainAt(bar, 0), 0.02);
        // The angle has the convention of Fnatan: a moment about z alone, and negative, gives -90.
        EXPECT_NEAR(strains.axisAngle, -90, 0.1);
    };
    check(rectangle, 0.15, 0.1);
    check(circle, 0.25, 0.2);
}

TEST(Stiffness, AFullyCompressedPolygonKeepsTheIdealRigidityAndStillBends) {
    const Forces load{-1200, 20, 0};
    // The eccentricity is 20 / 1200 = 0.017 m, well inside h/6 = 0.083 m, so nothing cracks. With
    // the rigidity held at the ideal value, the softening of the concrete can reach the curvature
    // only through the offset, which the next check covers.
    EXPECT_NEAR(Steirp(asPolygon(rectangle), materials, elastic, load, 2).aboutY.rigidity, idealRigidityY, 1);
    EXPECT_LT(curvatureError(asPolygon(rectangle), materials, elastic, load, 2), 0.02);
}

TEST(Stiffness, ACompressedFlangeDoesNotExaggerateASmallCurvature) {
    const Polygon tee = centredPolygon({{-0.1f, 0},
                                        {0.1f, 0},
                                        {0.1f, 0.6f},
                                        {0.5f, 0.6f},
                                        {0.5f, 0.8f},
                                        {-0.5f, 0.8f},
                                        {-0.5f, 0.6f},
                                        {-0.1f, 0.6f},
                                        {}},
                                       {{-0.05f, 0.05f, 1}, {0.05f, 0.05f, 1}, {-0.45f, 0.75f, 1}, {0.45f, 0.75f, 1}});
    // The eccentricity is just 15 / 2000 = 7.5 mm. The error is a share of a very small curvature,
    // hence the wider tolerance of 10 %.
    EXPECT_LT(curvatureError(tee, materials, elastic, {-2000, -15, 0}, 0.8f), 0.1);
}

TEST(Stiffness, AMomentNearZeroMakesNoHingeOfAnL) {
    // An L bends about z even under a moment about y alone. A plain quotient of mz and that
    // curvature would fall to zero and change sign with mz; the offset has to take up this part,
    // so that the rigidity passes smoothly through mz = 0.
    const auto rigidityZ = [](float mz) {
        return Steirp(support::lSection(), materials, elastic, {-800, 300, mz}, 1).aboutZ.rigidity;
    };
    for (const float mz : {-1.0f, 1.0f})
        EXPECT_NEAR(rigidityZ(mz), rigidityZ(0), 0.02 * rigidityZ(0));
}

TEST(BracketedResponse, EndsAtTheUltimateStateOfAnOverloadedSection) {
    const Polygon shape = support::lSection();
    // The scale brings the bars' total to 30 cm², the same steel that the strips get below.
    const ReinforcedPolygon section{shape, materials, {}, {}, 30 / totalArea(shape.bars)};
    // Moderate compression, tension and heavy compression. Each axial force can be borne without
    // bending, so the overload is one of the moment; the -9000 kN further down cannot.
    for (const Forces& load : {Forces{-900, 900, -300}, Forces{400, -200, -500}, Forces{-5500, 100, 300}}) {
        const Response response = bracketedResponse(section, load);
        EXPECT_EQ(response.kind, Response::Kind::MomentOverload);
        EXPECT_NEAR(response.ultimateMoment, FibreSection(shape, materials, 30).momentCapacity(load),
                    0.005 * load.moment());
    }
    EXPECT_EQ(bracketedResponse(section, {-9000, 10}).kind, Response::Kind::AxialOverload);
}

TEST(Stiffness, ATieBendsOnlyByItsMoment) {
    for (const StiffnessRules& rules : {elastic, yielding}) {
        // 630 kN on 30 cm² with a modulus of 210e6 kN/m² is a strain of 630 / (210e6 · 0.003) = 1
        // ‰.
        const Stiffness centric = Steirp(rectangle, materials, rules, {630}, 2);
        EXPECT_EQ(centric.status, StiffnessStatus::Found);
        EXPECT_NEAR(centric.strains.steel, 1, 1e-4);
        EXPECT_EQ(centric.aboutY.curvatureOffset, 0);

        // No concrete is compressed, so the bars alone are the section.
        const double barRigidity = 210e6 * 0.003 * 0.2 * 0.2;
        // Even 60 kNm leaves the whole section in tension: the curvature is 60 / 25200 = 0.00238
        // 1/m, which takes 0.6 ‰ at the edge 0.25 m away from the 1 ‰ at the centre.
        for (const float moment : {10.0f, 60.0f}) {
            const Stiffness eccentric = Steirp(rectangle, materials, rules, {630, moment}, 2);
            EXPECT_EQ(eccentric.status, StiffnessStatus::Found);
            EXPECT_NEAR(eccentric.aboutY.rigidity, barRigidity, 0.02 * barRigidity);
        }
    }
}

TEST(Stiffness, WithoutBendingIsThatOfTheUncrackedSection) {
    // At 1 ‰ the concrete stands at 3/4 of its strength, and a steel of 150 MN/m² has yielded.
    const Stiffness compressed =
        Steirp(rectangle, materials, elastic, {-0.75f * 2625 - 630}, 2, {.unstableAboutZ = true});
    EXPECT_NEAR(compressed.strains.concrete, -1, 1e-4);
    EXPECT_NEAR(compressed.aboutY.rigidity, idealRigidityY, 1);
    // The flag for z doubles the rigidity about z and leaves that about y as it is.
    EXPECT_NEAR(compressed.aboutZ.rigidity, 2 * idealRigidityZ, 1);
    // This steel yields at 150 / 210000 = 0.71 ‰ and so carries 150 · 0.003 = 0.45 MN at 1 ‰,
    // which is the 450 kN in the load.
    EXPECT_NEAR(Steirp(rectangle, {.steelStrength = 150}, yielding, {-0.75f * 2625 - 450}, 2).strains.concrete, -1,
                1e-4);

    // Without any load there is no strain to find. The strains of the state passed in are kept,
    // but its angle of 30 is replaced by 0.
    const Stiffness unloaded = Steirp(rectangle, materials, elastic, {}, 2, {.strains = {0.5f, -0.25f, 30}});
    EXPECT_EQ(unloaded.status, StiffnessStatus::Found);
    EXPECT_EQ(unloaded.strains.steel, 0.5f);
    EXPECT_EQ(unloaded.strains.axisAngle, 0);

    // For a circle the expected value is the concrete alone, π · 0.25⁴ / 4 = 0.00306796, without
    // the share of steel that the rectangle's ideal rigidity has.
    EXPECT_NEAR(Steikr(circle, materials, elastic, {-900}, 2).aboutY.rigidity, 17.5e6 * 0.00306796, 1);
}

TEST(Stiffness, OfAnOverloadedSectionIsLimited) {
    // Concrete 2625 kN and steel 1260 kN at 2 ‰; beyond 4036 kN even the parabola's equation has no root.
    for (const float n : {-3900.0f, -9000.0f}) {
        const Stiffness crushed = Steirp(rectangle, materials, elastic, {n, 30}, 2);
        EXPECT_EQ(crushed.status, StiffnessStatus::Limited);
        EXPECT_NEAR(crushed.aboutY.rigidity, idealRigidityY, 1);
    }

    // The moment of 1 only sets the direction in which the capacity is sought at -500 kN.
    const auto capacity = static_cast<float>(FibreSection(rectangle, materials, 30).momentCapacity({-500, 1}));
    const Stiffness nearly = Steirp(rectangle, materials, yielding, {-500, 1.02f * capacity}, 2);
    const Stiffness beyond = Steirp(rectangle, materials, yielding, {-500, 2 * capacity}, 2);
    EXPECT_EQ(nearly.status, StiffnessStatus::Found);
    EXPECT_EQ(beyond.status, StiffnessStatus::Limited);
    // Both divide by the curvature of the ultimate state. Slightly above the capacity the applied
    // moment is the dividend, far above it the capacity, which leaves the ratio 1.02.
    EXPECT_NEAR(nearly.aboutY.rigidity / beyond.aboutY.rigidity, 1.02, 1e-3);
}

TEST(Stiffness, OfACircleAHairAboveItsCapacityIsThatAtTheSteelLimit) {
    const auto capacity =
        static_cast<float>(FibreSection(circle, materials, 100 * grossValues(circle).area).momentCapacity({-175, 1}));
    // Small excesses must still count as found and end at a steel strain of 5 ‰, with no jump
    // between 0.2 % and 5 %.
    for (const float excess : {1.002f, 1.005f, 1.01f, 1.05f}) {
        const Stiffness result = Steikr(circle, materials, yielding, {-175, excess * capacity}, 1);
        EXPECT_EQ(result.status, StiffnessStatus::Found) << excess;
        EXPECT_NEAR(result.strains.steel, 5, 0.1) << excess;
    }
}

TEST(Stiffness, OfAnInvalidSectionIsAFallbackThatStillBends) {
    // The fallback is 30 % of the ideal rigidity with no offsets, so the curvature is simply the
    // moment divided by the rigidity.
    const Stiffness result = Steirp(Rectangle{0.3f, 0.5f, 0.2f, 0.5f}, materials, elastic, {-700, 50, 20}, 2);
    EXPECT_EQ(result.status, StiffnessStatus::NotFound);
    EXPECT_NEAR(result.aboutZ.rigidity, 0.3 * idealRigidityZ, 1);
    EXPECT_EQ(result.aboutY.curvatureOffset, 0);
    EXPECT_EQ(result.aboutZ.curvatureOffset, 0);
}

/// Any load, however far beyond the section, must give numbers that the column's solution can work with. Returns the
/// share of the compressed sections in service whose curvature is off by more than `tolerance` or was not found.
template <typename Shape>
double checkRandomStiffnesses(Shape (RandomSections::*draw)(), double tolerance) {
    // The fixed seed repeats the same sequence in every run, so the index in a failure message
    // identifies the case. Adding, removing or reordering draws changes all the cases after it.
    RandomSections random(11);
    int compared = 0;
    int off = 0;
    for (int i = 0; i < 1500; ++i) {
        const Shape shape = (random.*draw)();
        const Materials drawn = random.materials();
        const Forces load = random.forces(grossValues(shape), drawn);
        const StiffnessRules& rules = i % 2 == 0 ? elastic : yielding;
        // Every tenth section has no steel. These have even indices and so run with elastic steel,
        // and they serve the checks for positive and finite numbers, not the comparison below.
        const float percent = i % 10 == 0 ? 0 : random.between(0.4f, 5);

        const Stiffness result = stiffness(shape, drawn, rules, load, percent);
        const support::FibrePlane found = curvaturesOf(result, load);
        EXPECT_TRUE(result.aboutY.rigidity > 0 && result.aboutZ.rigidity > 0) << i;
        // One infinite or undefined term makes the whole sum so, which lets a single check cover
        // all the numbers.
        EXPECT_TRUE(std::isfinite(result.aboutY.rigidity + result.aboutZ.rigidity + found.curvatureY +
                                  found.curvatureZ + result.strains.steel + result.strains.concrete +
                                  result.strains.axisAngle))
            << i;

        // The comparison takes only sections that hold the load with a margin of 1.2, as found by
        // the design for the same shape. Beyond that the strips may have no solution, or a
        // curvature that grows steeply with the load.
        const Design needed = design(shape, drawn, DesignRules{.safety = {1.2f, 1.2f}}, load);
        if (load.n < 0 && load.moment() > 5 && needed.succeeded() &&
            needed.steelArea < percent * 100 * grossValues(shape).area) {
            ++compared;
            off += curvatureError(shape, drawn, rules, load, percent) > tolerance;
        }
    }
    // Guards against a share taken from too few cases, or from none if the filter above shut out
    // everything.
    EXPECT_GT(compared, 300);
    return static_cast<double>(off) / compared;
}

TEST(RandomStiffnesses, OfRectanglesAgreeWithStrips) {
    // Up to 0.5 % of the cases may be off by more than 5 %; for circles none may, and at 2 %.
    EXPECT_LT(checkRandomStiffnesses(&RandomSections::rectangle, 0.05), 0.005);
}

TEST(RandomStiffnesses, OfCirclesAgreeWithStrips) {
    EXPECT_EQ(checkRandomStiffnesses(&RandomSections::circle, 0.02), 0);
}

TEST(RandomStiffnesses, OfPolygonsAgreeWithStrips) {
    EXPECT_LT(checkRandomStiffnesses(&RandomSections::polygon, 0.05), 0.005);
}

}
}
