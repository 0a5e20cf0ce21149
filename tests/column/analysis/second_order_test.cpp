// Elastic columns in second order: amplification, buckling, imperfection and creep.

#include "calculated.h"

#include <numbers>

namespace support::columns {
namespace {

using std::numbers::pi;

constexpr double length = 8;
constexpr double rigidity = 3e7 * 0.0001; // in the Z-X plane; the other is much stiffer
// For pinned ends: a rigidity of 3000 over 8 m gives about 462.6. A cantilever buckles at a
// quarter of it.
constexpr double eulerLoad = pi * pi * rigidity / (length * length);

// The segments share the 8 m, so more of them refine the mesh and leave the column as it is. With
// unit factors the loads given are the loads calculated, until a test sets others.
ColumnBuilder slenderColumn(int segments = 1, int elements = 8) {
    Section section = elasticRectangle(0.2f, 0.2f);
    section.as<GivenValuesShape>()->inertiaY = 0.0001f;
    section.as<GivenValuesShape>()->inertiaZ = 0.01f;
    ColumnBuilder column;
    for (int s = 0; s < segments; ++s)
        column.segment(static_cast<float>(length / segments), section, elements);
    return column.factors(1, 1);
}

TEST(SecondOrder, ACantileverAmplifiesItsMoment) {
    for (const double share : {0.1, 0.5, 0.8}) {
        // The factor 2 below restores the halved load and doubles the force to 3. At a share of
        // 0.5, k · length is 1.11 and the foot moment about 43.6, against 24 without
        // amplification. The first-order moment is expected without the factor, 1.5 × 8 = 12.
        const double load = share * eulerLoad / 4;
        const double k = std::sqrt(load / rigidity);
        const CaseResults results =
            calculated(slenderColumn().factors(2, 0).vertical(static_cast<float>(load / 2)).horizontal(0, 1.5f));
        EXPECT_EQ(results.result, CaseResult::Converged);
        EXPECT_WITHIN(results.points.back().secondOrder.my, 3 * std::tan(k * length) / k, 1e-5);
        EXPECT_WITHIN(results.points.back().firstOrder.my, 1.5 * length, 1e-5);
    }
}

TEST(SecondOrder, TensionDoesNotStiffen) {
    // A pull of 100 would straighten a real column and lower its moment; here the foot must keep
    // the plain 1 × 8.
    const CaseResults results = calculated(slenderColumn().vertical(-100).horizontal(0, 1));
    EXPECT_WITHIN(results.points.back().secondOrder.my, length, 1e-5);
}

TEST(SecondOrder, BucklesAtTheEulerLoadAndEverywhereAboveIt) {
    const struct {
        Supports head;
        Supports foot;
        double eulerLoads;
    } cases[] = {{freeEnd, fixedSupports, 0.25},
                 {pinned, pinned, 1},
                 {pinned, fixedSupports, 2.0457},
                 {fixedSupports, fixedSupports, 4}};
    for (const auto& [head, foot, eulerLoads] : cases) {
        for (const auto& [segments, elements] : {std::pair(1, 1), {1, 2}, {1, 8}, {3, 4}}) {
            // The high shares lie beyond further buckling modes. A pinned column at 4.2 has passed
            // its second, at 4, where a determinant has its first sign again, so that sign alone
            // would call it stable. A single element must find this too.
            for (const double share : {0.99, 1.01, 1.5, 2.1, 2.5, 4.2, 9.0}) {
                ColumnBuilder column = slenderColumn(segments, elements).head(head).foot(foot);
                column.vertical(static_cast<float>(share * eulerLoads * eulerLoad)).moment(10, 0);
                const CaseResults results = calculated(column.load(LoadType::LineZX, 1, segments, 500, 300));
                EXPECT_EQ(results.result, share < 1 ? CaseResult::Converged : CaseResult::UncrackedUnstableZX)
                    << share << " of " << eulerLoads << " with " << segments << " x " << elements;
            }
        }
    }
}

TEST(SecondOrder, AClampedSegmentOfUnevenCompressionBucklesUnderItsOwnWeight) {
    // About 437 per m, or 7.6 times eulerLoad in all. The same column carries only 4 times
    // eulerLoad when the compression is constant, so an element must take its own share of the
    // weight.
    const double criticalWeight = 74.63 * rigidity / std::pow(length, 3); // per m
    for (const double share : {0.97, 1.03}) {
        const auto weight = static_cast<float>(share * criticalWeight);
        ColumnBuilder column = slenderColumn().head(fixedSupports).load(LoadType::LineAxial, 1, 1, weight, weight);
        EXPECT_EQ(calculated(column.load(LoadType::LineZX, 1, 1, 5, 5)).result,
                  share < 1 ? CaseResult::Converged : CaseResult::UncrackedUnstableZX);
    }
}

TEST(SecondOrder, AMechanismIsNeverStable) {
    // The one zero entry leaves a movement without support: sliding in Y here, and turning at the
    // foot in the Z-X plane below. The expected code names the plane of that movement.
    const Supports slidesAlongY = {0, rigidSupport, rigidSupport, rigidSupport};
    const Supports turnsAboutY = {rigidSupport, rigidSupport, 0, rigidSupport};
    for (int trial = 0; trial < 200; ++trial) {
        ColumnBuilder column;
        // One to 16 segments, 0.4 to 4.84 m long, vary the rounding. A singular stiffness can come
        // out with a tiny pivot of either sign, and none of these may pass for stable.
        for (int s = 0; s <= trial % 16; ++s)
            column.segment(0.4f + 0.37f * static_cast<float>((trial + 5 * s) % 13), rectangle(0.3f, 0.45f), 1 + s % 8);
        column.horizontal(1, 1);
        EXPECT_EQ(calculated(column.head(freeEnd).foot(turnsAboutY)).result, CaseResult::UnstableZX);

        const CaseResults sliding = calculated(column.head(guided).foot(slidesAlongY));
        EXPECT_EQ(sliding.result, CaseResult::UnstableYX);
        // The calculation ends before any design, so even the first-order steel is still noDesign.
        EXPECT_FALSE(sliding.hasSecondOrder);
        EXPECT_EQ(sliding.points.back().firstOrder.reinf, noDesign);
    }
}

TEST(Imperfection, FollowsTheFirstOrderDeflectionWithItsAmplitude) {
    const CaseResults results = calculated(slenderColumn(2).imperfection(0.05f).vertical(20).horizontal(60, -1));
    const ResultPoint& head = results.points.front();
    // Each plane is imperfect by the full amplitude at the head, where a cantilever bends most.
    for (const ResultPoint& point : results.points) {
        // Dividing by the absolute deflection of the head keeps the sign, so the imperfection
        // leans the way the loads bend the column: towards negative Z for the force of −1.
        EXPECT_NEAR(point.imperfY, 0.05 * point.firstOrder.wy / std::abs(head.firstOrder.wy), 1e-7);
        EXPECT_NEAR(point.imperfZ, 0.05 * point.firstOrder.wz / std::abs(head.firstOrder.wz), 1e-7);
    }
    // Both terms are negative, so the vertical load adds to the moment. The deflection of the head
    // already contains the imperfection.
    EXPECT_WITHIN(results.points.back().secondOrder.my, -length + 20 * head.secondOrder.wz, 1e-5);
}

TEST(Imperfection, AGivenInclinationActsLikeAHorizontalForce) {
    // This is 60 % of the cantilever's buckling load. The lean stands for a horizontal force of
    // 0.005 × load; without a real one the first-order moment is zero.
    const float load = 0.15 * eulerLoad;
    const double k = std::sqrt(load / rigidity);
    const CaseResults results =
        calculated(slenderColumn(2).vertical(load).load(LoadType::Inclination, 1, 2, 0, 0.005f));
    EXPECT_EQ(results.points.back().firstOrder.my, 0);
    EXPECT_WITHIN(results.points.front().imperfZ, 0.005 * length, 1e-5);
    EXPECT_WITHIN(results.points.back().secondOrder.my, load * 0.005 * std::tan(k * length) / k, 1e-5);
}

TEST(Imperfection, AGivenBowActsLikeAUniformLoad) {
    const float load = 0.5 * eulerLoad;
    const double k = std::sqrt(load / rigidity);
    ColumnBuilder column = slenderColumn(2).head(pinned).foot(pinned);
    // Eight elements give the first segment nine points, so index 8 is its lower end, at
    // mid-height of the column.
    const ResultPoint middle = calculated(column.vertical(load).load(LoadType::Bow, 1, 2, 0, 0.02f)).points[8];
    // A bow e under N bends like a uniform load of 8 N e / length², here 0.578. The moment becomes
    // about −9.4, twice the N e = 4.6 of the bow alone.
    const double equivalentLoad = 8 * load * 0.02 / (length * length);
    EXPECT_WITHIN(middle.imperfZ, 0.02, 1e-5);
    EXPECT_WITHIN(middle.secondOrder.my, -equivalentLoad / (k * k) * (1 / std::cos(k * length / 2) - 1), 5e-3);
}

TEST(Creep, AddsItsShareOfThePermanentDeflection) {
    constexpr float phi = 2;
    // 1.6 / 3.2 = 0.5, so creep adds half of the permanent deflection.
    constexpr double share = 0.8 * phi / (4 - 0.4 * phi);
    const auto column = [](float permanentFactor) {
        return slenderColumn().creep(phi).factors(1.75f, permanentFactor).horizontal(0, 2);
    };
    const double elastic = 2 * std::pow(length, 3) / (3 * rigidity);

    const CaseResults results = calculated(column(0.6f).load(LoadType::Inclination, 1, 1, 0, 0.01f));
    const ResultPoint& head = results.points.front();
    // The lean of 0.048 m and the permanent bending of 0.0683 m creep by half their sum, which
    // makes the initial deflection 0.048 + 0.0581 = 0.1061 m. There is no vertical load to amplify
    // it.
    const double imperfection = 0.6 * 0.01 * length;
    EXPECT_TRUE(results.creep);
    EXPECT_WITHIN(head.imperfZ, imperfection, 1e-5);
    EXPECT_WITHIN(head.initialZ, imperfection + share * (imperfection + 0.6 * elastic), 1e-5);
    EXPECT_WITHIN(head.secondOrder.wz, head.initialZ + 1.75 * elastic, 1e-5);
    // With a permanent factor of zero there is no lasting deflection to creep, although phi is
    // still set.
    EXPECT_FALSE(calculated(column(0)).creep);
}

TEST(Creep, TakesAReinforcedSectionAsSofterThanItsGrossSection) {
    Section section = rectangle(0.3f, 0.4f);
    section.reinforcement()->least = 1;
    const ResultPoint head =
        calculated(ColumnBuilder().segment(3, section).creep(2).factors(1.75f, 1).horizontal(0, 5)).points.front();
    // Creep of 2 gives the share 0.5 again. One percent of steel leaves 0.6 + 0.2 = 0.8 of the
    // gross stiffness, so the initial deflection is 0.625 times the first-order one.
    EXPECT_WITHIN(head.initialZ, 0.5 * head.firstOrder.wz / (0.6 + 20 * 0.01), 1e-5);
}

// Above the buckling load the factor 1 / (1 − N / Ncr) turns negative: at 1.25 times the load it
// is −4. Creep would then seem to bend the column back, so the case must end with its own code.
TEST(Creep, BucklingUnderThePermanentLoadIsNoRelief) {
    // Between the buckling loads with the creep stiffness and with the gross stiffness.
    const float load = 0.85 * pi * pi * 3e7 * std::pow(0.3, 4) / 12 / (4 * length * length);
    ColumnBuilder column;
    column.segment(length, rectangle(0.3f, 0.3f)).planes(PlaneCode::ZX).creep(2.5f).imperfection(0.02f);
    EXPECT_EQ(calculated(column.factors(1, 1).vertical(load).horizontal(0, 0.5f)).result, CaseResult::CreepUnstableZX);
}

TEST(Creep, AColumnThatBucklesOnlyUnderCreepSaysSo) {
    // 800 kN, 6 m: 1388 kN is the buckling load of the gross section, (0.6 + 20 · 0.4 %) of it, 944 kN, that with the
    // stiffness under creep. Only a permanent share above that buckles.
    const double buckling = pi * pi * 3e7 * std::pow(0.3, 4) / 12 / (4 * 6 * 6);
    ASSERT_NEAR(buckling, 1388, 1);
    // The shares give 880 kN, below the 944 kN, and 1040 kN, above it. Both stay below the 1388 kN
    // of the gross section, so only creep can make the column buckle.
    for (const float permanentShare : {1.1f, 1.3f}) {
        ColumnBuilder column;
        column.segment(6, rectangle(0.3f, 0.3f)).creep(2.5f).imperfection(0.02f).factors(1, permanentShare);
        const CaseResult result = calculated(column.vertical(800)).result;
        const bool buckles = permanentShare * 800 > (0.6 + 20 * 0.004) * buckling;
        // The square section is equally stiff in both planes, and the code expected is that of
        // Y-X.
        EXPECT_EQ(result, buckles ? CaseResult::CreepUnstableYX : CaseResult::Converged) << permanentShare;
    }
}

}
}
