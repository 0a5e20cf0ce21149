/*
 * Compares the steel areas and statuses of the design routines with closed forms, with symmetric
 * twins and with the moment capacity of a FibreSection holding that steel. Fixed cases come first;
 * then checkRandomDesigns draws shapes, materials, rules and forces and sorts each result into a
 * bent, centric, refused or failed case. Both kinds rely on expectJustSufficient, which brackets
 * the steel: slightly more must carry the load, slightly less must not. The tests share only
 * constants, so their order does not matter.
 */
#include "any_shape.h"
#include "column/section/interaction_curve.h"
#include "support/fibre_section.h"
#include "support/sections.h"

#include <gtest/gtest.h>

namespace column::section {
namespace {

using support::FibreSection;
using support::fourBarRectangle;
using support::RandomSections;

const Materials materials;
const DesignRules firstOrder{.safety = {1.75f, 2.1f}};
const DesignRules withMinimum{.safety = {1.75f, 2.1f}, .minimum = MinimumRule::EightTenthsPercent};
const Rectangle rectangle = fourBarRectangle(0.3f, 0.5f);
const Circle circle{0.25f, 0, 0.2f};

// The rectangle goes in twice, as itself and as a polygon, so that Rechtk and Polyp both have to
// meet the same expectation.
void forEachSymmetricShape(const auto& check) {
    check(rectangle);
    check(circle);
    check(asPolygon(rectangle));
}

/// The steel must carry 98.8 % of the moment and, unless a minimum governs, no more than 101.2 %, give or take 0.5 %
/// and 0.1 cm². That is what the searches' stopping rules allow.
void expectJustSufficient(const auto& shape, const Materials& materials, const DesignRules& rules, const Forces& load,
                          const Design& result) {
    // A fatal assertion leaves only this helper, not the calling test, which goes on with its next
    // case.
    ASSERT_TRUE(result.succeeded()) << "status " << static_cast<int>(result.status);
    // Under a large axial force, unsymmetric bars also need a least moment.
    const auto carries = [&](double steel, double slack) {
        const FibreSection fibres(shape, materials, steel);
        const double most = fibres.momentCapacity(load, rules.limits, rules.safety);
        const double least = -fibres.momentCapacity({load.n, -load.my, -load.mz}, rules.limits, rules.safety);
        return least - slack <= load.moment() && load.moment() <= most + slack;
    };
    // The slack widens the range in the first check and, negated, narrows it in the second. For a
    // moment of 100 it is 1.3: the enlarged steel must reach 98.7, and the reduced steel must not
    // reach 101.3.
    const double slack = 0.012 * load.moment() + 0.1;
    EXPECT_TRUE(carries(result.steelArea * 1.005 + 0.1, slack));
    // Where a minimum governs, less steel may well carry the load, so only Designed is checked
    // from below. The threshold keeps the reduced area positive: 0.2 * 0.995 - 0.1 is still 0.099.
    if (result.status == DesignStatus::Designed && result.steelArea > 0.2f) {
        EXPECT_FALSE(carries(result.steelArea * 0.995 - 0.1, -slack));
    }
}

void expectDesigned(const auto& shape, const Materials& materials, const DesignRules& rules, const Forces& load) {
    expectJustSufficient(shape, materials, rules, load, design(shape, materials, rules, load));
}

TEST(Design, CentricForcesFollowTheClosedForms) {
    forEachSymmetricShape([](const auto& shape) {
        // For the rectangle the concrete carries 17500 * 0.15 = 2625, which leaves (5040 - 2625) /
        // 42 = 57.5 cm² for the steel in compression. In tension the concrete counts for nothing,
        // and 700 / 50 = 14 cm² remain.
        const double concrete = 17500 * grossValues(shape).area;
        EXPECT_NEAR(design(shape, materials, firstOrder, Forces{-2400}).steelArea, (2.1 * 2400 - concrete) / 42, 4e-3);
        EXPECT_NEAR(design(shape, materials, firstOrder, Forces{400}).steelArea, 1.75 * 400 / 50, 1e-3);

        // Here 2.1 * 500 = 1050 stays below what the concrete of each shape carries alone, so the
        // area must be exactly zero and not merely small.
        const Design light = design(shape, materials, firstOrder, Forces{-500});
        EXPECT_EQ(light.status, DesignStatus::NoSteelNeeded);
        EXPECT_EQ(light.steelArea, 0);
    });
}

TEST(Design, TheMinimumIsAShareOfTheStaticallyRequiredSection) {
    const struct {
        MinimumRule rule;
        double ratio;
    } rules[] = {{MinimumRule::HalfPercent, 0.005}, {MinimumRule::EightTenthsPercent, 0.008}};
    for (const auto& [rule, ratio] : rules) {
        // The required section is the one that just carries the factored force with this share of
        // steel in it. For 0.005 and 500e3 that is 1050 / (17500 + 2500) = 0.0525 m², and its half
        // percent is 2.625 cm². The circle is checked with 420e3, which gives a larger section and
        // so a little more steel.
        const auto minimumAt = [ratio = ratio](double steelStress) {
            return ratio * 1e4 * 2.1 * 500 / (17500 + ratio * steelStress);
        };
        const DesignRules centric{.safety = firstOrder.safety, .minimum = rule};
        EXPECT_NEAR(Rechtk(rectangle, materials, centric, {-500}).steelArea, minimumAt(500e3), 1e-3);
        EXPECT_NEAR(Kreisr(circle, materials, centric, {-500}).steelArea, minimumAt(420e3), 1e-3);
    }

    EXPECT_NEAR(Rechtk(rectangle, materials, withMinimum, {-550, 70}).steelArea, 7.41, 0.03);

    // Scaled up until its minimum is that of the whole section, an eccentric load must just exhaust the section.
    forEachSymmetricShape([](const auto& shape) {
        for (const Forces& load : {Forces{-550, 70, 0}, Forces{-400, -20, 15}}) {
            const Design result = design(shape, materials, withMinimum, load);
            ASSERT_EQ(result.status, DesignStatus::MinimumGoverns);
            // This is 0.8 % of the gross area in cm², 12 for the rectangle. The minimum grows in
            // proportion to the load, so a result of 7.41 gives a factor of about 1.62 and turns
            // -550 and 70 into about -891 and 113. At that load the capacity with 12 cm² must
            // equal the moment.
            const float whole = 80 * grossValues(shape).area;
            const float factor = whole / result.steelArea;
            const Forces scaled{load.n * factor, load.my * factor, load.mz * factor};
            EXPECT_NEAR(FibreSection(shape, materials, whole).momentCapacity(scaled, {}, firstOrder.safety),
                        scaled.moment(), 0.02 * scaled.moment());
        }
        // The eccentricity is 25 / 10 = 2.5 m, while 3.5 times the full depth of 0.5 m is only
        // 1.75 m.
        EXPECT_EQ(design(shape, materials, withMinimum, Forces{-10, 25}).status, DesignStatus::Designed)
            << "beyond e = 3.5 d it is no compression member";
    });
}

TEST(InteractionCurve, IsThatOfTheStrips) {
    const Polygon shape = support::lSection();
    // The scale brings the bars to 30 cm² in total, the steel the strips are given; otherwise the
    // two would describe different sections.
    const ReinforcedPolygon section{shape, materials, {}, firstOrder.safety, 30 / totalArea(shape.bars)};
    const FibreSection fibres(shape, materials, 30);
    for (const Forces& load : {Forces{-900, 60, 0}, Forces{-300, -90, 70}, Forces{-1500, -10, -12}}) {
        // The reserve multiplies all three forces alike, so the scaled load keeps its eccentricity
        // and lies on the curve. Its moment must then equal the capacity of the strips, within 1
        // mm times the axial force.
        const float reserve = loadReserve(section, load);
        const Forces ultimate{reserve * load.n, reserve * load.my, reserve * load.mz};
        EXPECT_NEAR(fibres.momentCapacity(ultimate, {}, firstOrder.safety), ultimate.moment(),
                    0.001 * std::abs(ultimate.n));
    }
}

TEST(Design, SymmetricCasesNeedTheSameSteel) {
    const Forces load{-900, 130, 45};
    const float steel = Rechtk(rectangle, materials, firstOrder, load).steelArea;
    const float band = 0.03f * steel;
    // The same rectangle with its corner at (2, 1) shows that the result does not depend on where
    // the corners were measured from.
    const Polygon shifted =
        centredPolygon({{2, 1}, {2.3f, 1}, {2.3f, 1.5f}, {2, 1.5f}, {}},
                       {{2.05f, 1.05f, 7}, {2.25f, 1.05f, 7}, {2.25f, 1.45f, 7}, {2.05f, 1.45f, 7}});
    for (const Forces& mirrored : {load, Forces{-900, -130, 45}, Forces{-900, 130, -45}, Forces{-900, -130, -45}}) {
        EXPECT_NEAR(Rechtk(rectangle, materials, firstOrder, mirrored).steelArea, steel, band);
        EXPECT_NEAR(Polyp(shifted, materials, firstOrder, mirrored).steelArea, steel, band);
    }
    // Swapping the sides together with the moments only turns the problem by 90°, so the steel
    // stays the same. Swapping the moments alone puts the larger one across the 0.3 m side.
    EXPECT_NEAR(Rechtk(fourBarRectangle(0.5f, 0.3f), materials, firstOrder, {-900, 45, 130}).steelArea, steel, band);
    EXPECT_GT(Rechtk(rectangle, materials, firstOrder, {-900, 45, 130}).steelArea, 1.2f * steel) << "the weak axis";
    // Only the resultant moment counts for a circle, and the root of 90² + 120² is 150.
    EXPECT_FLOAT_EQ(Kreisr(circle, materials, firstOrder, {-900, 150, 0}).steelArea,
                    Kreisr(circle, materials, firstOrder, {-900, -90, 120}).steelArea);
}

TEST(Design, ReportsWhatCannotBeDesigned) {
    // The hypotenuse joins (1, 0) and (0, 1), so inner points have coordinates that add up to less
    // than 1; the second bar has 1.6.
    const Polygon barOutside = centredPolygon({{0, 0}, {1, 0}, {0, 1}, {}}, {{0.1f, 0.1f, 1}, {0.8f, 0.8f, 1}});
    // The centric -4000 would take (8400 - 2625) / 42 = 137.5 cm², or 9.2 % of the rectangle. The
    // circle reports -6000 as AxialForceTooLarge with a moment but as MomentTooLarge without one,
    // and both answers are pinned here.
    const struct {
        Design result;
        DesignStatus expected;
    } cases[] = {
        {Rechtk(rectangle, materials, firstOrder, {}), DesignStatus::NoForces},
        {Rechtk(rectangle, materials, firstOrder, {-4000}), DesignStatus::AxialForceTooLarge},
        {Rechtk(rectangle, materials, firstOrder, {-500, 900}), DesignStatus::MomentTooLarge},
        {Rechtk({0.3f, 0.5f, 0.2f, 0.4f, 1, 2}, materials, firstOrder, {-500, 90}), DesignStatus::InvalidSection},
        {Polyp(support::lSection(), materials, firstOrder, {-500, 4000}), DesignStatus::MomentTooLarge},
        {Polyp(barOutside, materials, firstOrder, {-500, 90}), DesignStatus::InvalidSection},
        {Kreisr(circle, materials, firstOrder, {-6000, 100}), DesignStatus::AxialForceTooLarge},
        {Kreisr(circle, materials, firstOrder, {-6000}), DesignStatus::MomentTooLarge},
        {Kreisr(circle, materials, firstOrder, {-500, 900}), DesignStatus::MomentTooLarge},
        {Kreisr({0.25f, 0, 0}, materials, firstOrder, {-500, 90}), DesignStatus::InvalidSection},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result.status, expected);
        EXPECT_FALSE(result.succeeded());
    }
}

TEST(Design, FindsTheSteelOfAwkwardCases) {
    expectDesigned(Rectangle{0.3f, 0.5f, 0, 0.4f}, materials, firstOrder, {-300, 120}); // all bars on one axis
    expectDesigned(circle, {.steelStrength = 220}, {}, {-4000, 25});                    // the whole ring yields
    expectDesigned(circle, materials, {.limits = {.steel = 25}}, {200, 45});            // likewise, in tension
    expectDesigned(fourBarRectangle(0.7f, 0.6f), materials, withMinimum, {-4099.7f, 3.67f, 34.71f}); // e = 8.5 mm
    // The L-section has no symmetry to rely on, so the signs of the moments matter and are varied
    // along with the sign of the axial force.
    for (const Forces& load : {Forces{-1500, 400, 200}, Forces{-1500, -400, 0}, Forces{300, 100, -100}})
        expectDesigned(support::lSection(), materials, firstOrder, load);
}

TEST(Design, UnsymmetricBarsNeedMoreSteelUnderACentricForce) {
    // By the lever rule each face takes half of a tie's force; the weaker one has a quarter of the steel.
    const Polygon lopsided =
        centredPolygon({{0, 0}, {0.3f, 0}, {0.3f, 0.5f}, {0, 0.5f}, {}},
                       {{0.01f, 0.01f, 3}, {0.29f, 0.01f, 3}, {0.29f, 0.49f, 1}, {0.01f, 0.49f, 1}});
    // Each face takes 250, which needs 250 / 50 = 5 cm² in the weaker one. As that holds a quarter
    // of the steel, the total is 20 cm², twice what evenly spread bars would need.
    const Design tie = Polyp(lopsided, materials, {}, {500});
    EXPECT_EQ(tie.status, DesignStatus::Designed);
    EXPECT_NEAR(tie.steelArea, 4 * 250 / 50.0, 0.1);

    const Design strut = Polyp(lopsided, materials, {}, {-4000});
    // The moment of -1 only sets the direction in which the capacity is sought. A negative
    // capacity means that the section cannot carry even the centric force, so the sign has to
    // change between 99 % and 100.1 % of the designed steel.
    const auto capacity = [&](double steel) {
        return FibreSection(lopsided, materials, steel).momentCapacity({-4000, -1});
    };
    EXPECT_GT(capacity(strut.steelArea * 1.001), 0);
    EXPECT_LT(capacity(strut.steelArea * 0.99), 0);
}

/// A centric design ignores 5 mm of eccentricity, and its minimum counts on 3 % more than the bars give.
void expectCarriesCentricForce(const FibreSection& section, const DesignRules& rules, float n) {
    // The unit moments serve as directions only. For n = -1000 the section is tested at -970, and
    // its capacity must stay above -5 each way.
    for (const Forces& load : {Forces{0.97f * n, 1, 0}, Forces{0.97f * n, -1, 0}, Forces{0.97f * n, 0, 1}})
        EXPECT_GT(section.momentCapacity(load, rules.limits, rules.safety), -0.005 * std::abs(n));
}

/// Returns how many of 800 designs ended without a verdict on the section.
template <typename Shape>
int checkRandomDesigns(Shape (RandomSections::*draw)()) {
    RandomSections random(7);
    int searchesFailed = 0;
    for (int i = 0; i < 800; ++i) {
        SCOPED_TRACE(i);
        const Shape shape = (random.*draw)();
        const Materials drawn = random.materials();
        const DesignRules rules = random.rules();
        const Forces load = random.forces(grossValues(shape), drawn);
        const Design result = design(shape, drawn, rules, load);
        EXPECT_TRUE(std::isfinite(result.steelArea) && result.steelArea >= 0);

        // Below 5 mm of eccentricity a design may count as centric, so the tight check on the
        // moment would not be fair. The floor of 0.01 keeps a load without axial force and moment
        // from passing as bent.
        const bool bent = load.moment() >= std::max(0.005f * std::abs(load.n), 0.01f);
        // This relies on the order of the DesignStatus enumerators: those after NoForces count as
        // failed searches. A new status has to be placed with that in mind.
        if (result.status > DesignStatus::NoForces) {
            ++searchesFailed;
        } else if (result.succeeded() && bent) {
            expectJustSufficient(shape, drawn, rules, load, result);
        } else if (result.succeeded()) {
            expectCarriesCentricForce({shape, drawn, result.steelArea + 0.1}, rules, load.n);
        } else if (result.status != DesignStatus::NoForces) {
            // The factor 880 gives 8.8 % of the area in cm², for example 132 for 0.15 m². A
            // refusal stands only if the moment lies outside the range that even this much steel
            // can carry.
            const FibreSection strongest(shape, drawn, 880 * grossValues(shape).area);
            const Forces reversed{load.n, -load.my, -load.mz};
            const double most = strongest.momentCapacity(load, rules.limits, rules.safety);
            const double least = -strongest.momentCapacity(reversed, rules.limits, rules.safety);
            EXPECT_TRUE(load.moment() > most || load.moment() < least) << "refused, though 8.8 % of steel would do";
        }
    }
    return searchesFailed;
}

TEST(RandomDesigns, OfRectanglesCarryTheirForces) {
    EXPECT_EQ(checkRandomDesigns(&RandomSections::rectangle), 0);
}

TEST(RandomDesigns, OfCirclesCarryTheirForces) {
    // Up to two of the 800 searches may end without a verdict, but the designs that succeed are
    // held to the same checks as for the other shapes.
    EXPECT_LE(checkRandomDesigns(&RandomSections::circle), 2);
}

TEST(RandomDesigns, OfPolygonsCarryTheirForces) {
    // On one in sixteen of these the secants go astray and the bisection takes over.
    EXPECT_EQ(checkRandomDesigns(&RandomSections::polygon), 0);
}

}
}
