/*
 * Checks Laengsbewehrung, the bending design, against table values, worked cases and an
 * independent sum of stresses. din() and b4700() fill in the materials of the two standards, so
 * that a test mainly varies section and moment. Units are kN and metres. A positive moment has its
 * tension steel at the bottom, a negative one at the top.
 */
#include "family/section_design/bending.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace family {
namespace {

constexpr float squareCentimetres = 1.0e4f;

/// B 25 and BSt 500 under a service moment.
BendingTask din(CrossSection section, float moment) {
    // The safety factor of 1.75 is put on the moment here: 150 kNm of service moment are designed
    // as 262.5.
    return {Standard::Din1045, false, -17500, 500000, -0.0035f, 0.005f, section, 0.05f, 0.05f, 1.75f * moment};
}

BendingTask b4700(CrossSection section, float moment) {
    return {Standard::B4700, false, 15000, 478000, -0.0035f, 0.01f, section, 0.05f, 0.05f, moment};
}

constexpr CrossSection beam{SectionKind::Rectangle, 0.3f, 0.6f};
// A strip is designed per metre of width. Its height less the cover of 0.05 gives the effective
// depth of 0.50 used in the table tests.
constexpr CrossSection slab{.kind = SectionKind::Strip, .height = 0.55f};

TEST(Bending, ReproducesTheKhTableOfDin1045) {
    const struct {
        float kh, ks, kz;
    } table[] = {{5.0f, 3.66f, .955f}, {3.0f, 3.80f, .920f}, {2.5f, 3.90f, .898f},
                 {2.0f, 4.13f, .847f}, {1.8f, 4.36f, .802f}, {1.72f, 4.51f, .776f}};
    for (const auto [kh, ks, kz] : table) {
        // kh is the depth in cm over the root of the moment per metre, so kh 2.0 means 2500 / 4 =
        // 625 kNm. With ks 4.13 the steel is 4.13 * 625 / 50 = 51.6 cm² per metre.
        const float moment = 50 * 50 / (kh * kh);
        const BendingResult found = Laengsbewehrung(din(slab, moment));
        EXPECT_NEAR(found.required.bottom * squareCentimetres * 50 / moment, ks, 0.005 * ks) << kh;
        EXPECT_NEAR(found.leverArm / 0.5, kz, 0.005 * kz) << kh;
    }
}

TEST(Bending, AddsCompressionSteelAboveTheLimitMoment) {
    const BendingResult single = Laengsbewehrung(din(beam, 150));
    EXPECT_NEAR(single.required.bottom * squareCentimetres, 10.66, 0.01);
    EXPECT_NEAR(single.leverArm, 0.492, 0.005 * 0.492);
    EXPECT_EQ(single.required.top, 0);
    EXPECT_NEAR(single.limitMoment / 1.75 / (0.3 * 0.55 * 0.55 * 17500), 0.193, 0.0005);

    // 400 kNm exceed the limit of 0.193 * 0.3 * 0.55² * 17500, about 306 kNm, so both faces need
    // steel: the top for tension, the bottom for compression.
    const BendingResult hogging = Laengsbewehrung(din(beam, -400));
    EXPECT_NEAR(hogging.required.top * squareCentimetres, 31.68, 0.02);
    EXPECT_NEAR(hogging.required.bottom * squareCentimetres, 6.51, 0.02);
    EXPECT_NEAR(hogging.depthRatio, 0.538, 0.001);
}

TEST(Bending, ReproducesTheOmegaTableOfB4700) {
    constexpr float unitMoment = 0.5f * 0.5f * 15000;
    const struct {
        float mu, omega, zeta;
    } table[] = {
        {0.05f, 0.0520f, 0.962f}, {0.10f, 0.1064f, 0.939f}, {0.20f, 0.2263f, 0.884f}, {0.30f, 0.3706f, 0.810f}};
    for (const auto [mu, omega, zeta] : table) {
        const BendingResult found = Laengsbewehrung(b4700(slab, mu * unitMoment));
        EXPECT_NEAR(found.required.bottom * 478000 / (0.5 * 15000), omega, 0.005 * omega) << mu;
        EXPECT_NEAR(found.leverArm / 0.5, zeta, 0.005 * zeta) << mu;
        EXPECT_NEAR(found.limitMoment / unitMoment, 0.362, 0.001);
    }

    // 0.35 is still below the limit of 0.362, so it is keepDuctile that holds the compression zone
    // at 0.45 of the depth.
    BendingTask ductile = b4700(slab, 0.35f * unitMoment);
    ductile.keepDuctile = true;
    EXPECT_NEAR(Laengsbewehrung(ductile).depthRatio, 0.45, 1e-6);
}

TEST(Bending, ATeeIsInEquilibriumFibreByFibre) {
    constexpr CrossSection tee{SectionKind::Tee, 0.3f, 0.8f, 1.2f, 0.12f};
    for (const float moment : {-300.f, -1500.f, -2000.f, 700.f}) {
        const BendingResult found = Laengsbewehrung(b4700(tee, moment));
        const double depth = 0.75;
        const double zone = found.depthRatio * depth;
        const double curvature = found.steelStrain / (depth - zone);

        double force = 0;
        double resisted = 0;
        // Sums fibres of 0.1 mm at their middle, from the compressed edge to the neutral axis.
        // Strains are in per mille: the stress is 11250 at a strain of 1 and stays at 15000 from 2
        // on. The flange counts for negative moments, which compress its side.
        for (double y = 0.00005; y < zone; y += 0.0001) {
            const double strain = std::min(curvature * (zone - y), 2.0);
            const double fibre = 15000 * strain * (1 - strain / 4) * (moment < 0 && y < 0.12 ? 1.2 : 0.3) * 0.0001;
            force += fibre;
            // Moments are taken about the tension steel, whose own force then has no lever arm.
            resisted += fibre * (depth - y);
        }
        EXPECT_NEAR(resisted, std::abs(moment), 0.002 * std::abs(moment));
        EXPECT_NEAR(force, 478000 * (moment < 0 ? found.required.top : found.required.bottom), 0.002 * force);
        // Equilibrium alone would also accept a section with reserves. One material has to be used
        // up: the steel at 10 per mille or the concrete edge at 3.5.
        EXPECT_NEAR(std::max(found.steelStrain / 10.0, curvature * zone / 3.5), 1, 1e-4) << "no material at its limit";
    }
}

TEST(Bending, KeepsALeverArmWithoutAMomentAndRaisesLittleSteelToTheMinimum) {
    const BendingResult unloaded = Laengsbewehrung(b4700(beam, 0));
    EXPECT_NEAR(unloaded.leverArm, 0.55, 1e-6);
    EXPECT_EQ(unloaded.withMinimum.bottom, 0);

    const BendingResult light = Laengsbewehrung(b4700(beam, -10));
    // The minimum is 0.28 per cent of the gross section, here 5.04 cm²; required keeps the smaller
    // calculated area.
    EXPECT_NEAR(light.withMinimum.top, 0.0028 * 0.3 * 0.6, 1e-8);
    EXPECT_LT(light.required.top, light.withMinimum.top);
}

TEST(Bending, AFailureNeverLooksLikeADesign) {
    BendingTask deepCover = b4700(beam, 900);
    deepCover.topCover = 0.4f;
    BendingTask noSteel = din(beam, 100);
    noSteel.steelStrength = 0;
    const std::pair<BendingTask, BendingStatus> cases[] = {
        {din({SectionKind::Tee}, 100), BendingStatus::InvalidSection},
        {din({SectionKind::Rectangle, 0.3f, 0.04f}, 100), BendingStatus::InvalidSection},
        {noSteel, BendingStatus::InvalidMaterial},
        {deepCover, BendingStatus::NoCompressionSteel},
        {b4700(beam, 2500), BendingStatus::TooMuchSteel},
    };
    for (const auto& [task, status] : cases) {
        const BendingResult found = Laengsbewehrung(task);
        EXPECT_EQ(found.status, status);
        // A caller that overlooks the status still gets an absurd area of at least 1000 cm²,
        // whichever face it reads.
        EXPECT_GE(std::min(found.required.top, found.withMinimum.bottom) * squareCentimetres, 1000);
    }
    EXPECT_EQ(Laengsbewehrung(din(beam, 1500)).status, BendingStatus::OverReinforced);
}

}
}
