/*
 * Checks the bending and shear design of single cross-sections under three design codes, together
 * with the helpers that prepare or follow it. A test builds a model, cuts a site out of it, hands
 * that site and its forces to a design function and compares the row that comes back. The expected
 * values are worked out independently: written as products of the inputs, integrated numerically,
 * or taken from an equivalent beam. Shear design often needs the lever arm from bending, so where
 * both are checked bending runs first. Expected numbers mix kN, MN, cm2 and m2, so check the unit
 * before changing one.
 */
#include "sites.h"

#include "beam/design/din_code.h"
#include "beam/design/global_factor_code.h"
#include "beam/design/partial_factor_code.h"

#include <gmock/gmock.h>

#include <cmath>

namespace beam::checks {
namespace {

using support::BeamBuilder;
using support::rectangle;
using support::tee;
using testing::ElementsAre;

TEST(Haunch, CountsUpToASlopeOfOneInThreeAndItsChordCarriesShear) {
    const Model model = BeamBuilder().haunch(1.5f, rectangle(40, 50), rectangle(60, 150)).build();
    const Site site = siteOf(model, 0.75f);

    // Halfway along, the real height is 100 cm, but only a rise of 75 / 3 = 25 cm counts on top of
    // the 50 cm at the thin end. The width has no such limit and is the plain mean of 40 and 60
    // cm.
    EXPECT_FLOAT_EQ(site.section.outline.height, 0.75f);
    EXPECT_FLOAT_EQ(site.section.outline.width, 0.5f);
    // Where the moment grows with the height the web is relieved.
    EXPECT_FLOAT_EQ(Qabmin(site, {90, 200}, 0.6f).shear, 150);
    // The chord force 90 / 0.6 = 150 kN, inclined at one in three, takes 50 kN off the 200 kN.
    // Turning both signs mirrors the result; when only one differs, the chord adds to the shear
    // force instead, here 30 kN with a lever arm passed as 0.
    EXPECT_FLOAT_EQ(Qabmin(site, {-90, -200}, 0.6f).shear, -150);
    EXPECT_FLOAT_EQ(Qabmin(site, {90, -200}, 0).shear, -230);
}

TEST(SectionJump, IsReportedOnTheRightOfABorderBetweenDifferentSections) {
    const Model model = BeamBuilder().part(1).part(1).part(1, rectangle(100, 70)).build();
    const Node nodes[] = {{0, NodeKind::Main, 1}, {1, NodeKind::Main, 2}, {2, NodeKind::Main, 3}, {3, NodeKind::Main}};
    std::vector<bool> jumps;
    for (const NodeSide at : resultSides(nodes))
        jumps.push_back(Quspru(model, nodes, at));
    // The end nodes have one side each and the inner ones two, which makes six entries. The fifth
    // is the right side of the node at 2 m; the border at 1 m joins equal sections and stays
    // unmarked.
    EXPECT_THAT(jumps, ElementsAre(false, false, false, false, true, false));
}

TEST(Codes, AStripNeedsTheSteelAndHasTheResistancesOfARectangleOfItsWidth) {
    for (const DesignCode code : {DesignCode::Din1045, DesignCode::PartialFactor}) {
        const Model strip = BeamBuilder().design(code).strip(4, 150, 50).build();
        const Model beam = beamOf(code, rectangle(150, 50));
        if (code == DesignCode::Din1045) {
            // These areas are in m2 and those of the other code in cm2, so 1e-8 here is as strict
            // as 1e-4 there.
            EXPECT_NEAR(Dinbie(siteOf(strip), 300).record.bottomArea, Dinbie(siteOf(beam), 300).record.bottomArea,
                        1e-8);
            EXPECT_NEAR(Dinsch(siteOf(strip), {300, 600}, 0.4f).stirrups[1],
                        Dinsch(siteOf(beam), {300, 600}, 0.4f).stirrups[1], 1e-8);
        } else {
            EXPECT_NEAR(O47BIE(siteOf(strip), -300).topArea, O47BIE(siteOf(beam), -300).topArea, 1e-4);
            EXPECT_NEAR(O47BIE(siteOf(strip), -300).limitMoment, O47BIE(siteOf(beam), -300).limitMoment, 0.01);
            const PartialFactorShear ofStrip = O47SCH(siteOf(strip), {300, 600});
            const PartialFactorShear ofBeam = O47SCH(siteOf(beam), {300, 600});
            EXPECT_NEAR(ofStrip.stirrups, ofBeam.stirrups, 1e-4);
            EXPECT_NEAR(ofStrip.concreteResistance, ofBeam.concreteResistance, 0.01);
            EXPECT_NEAR(ofStrip.strutResistance, ofBeam.strutResistance, 0.01);
        }
    }
}

// The limit that is named depends on the section and not on the size of the stress: 2500 / (0.3 x
// 0.2) gives 41.7 MN/m2 in the second case, twice the first, yet it is the second that is named by
// tau02. The last case has no lever arm to divide by and must still come out as a failure.
TEST(DinCode, AShearFailureIsNamedByTheLimitThatWasPassed) {
    const struct {
        Section section;
        float leverArm;
        ShearRange range;
    } cases[] = {
        {rectangle(30, 50), 0.4f, ShearRange::AboveTau03},
        {rectangle(30, 25), 0.2f, ShearRange::AboveTau02},
        {rectangle(300, 50), 0.4f, ShearRange::AboveTau02},
        {rectangle(300, 400), 0, ShearRange::AboveTau03},
    };
    for (const auto& [section, leverArm, range] : cases) {
        const Model model = beamOf(DesignCode::Din1045, section);
        const DinShear row = Dinsch(siteOf(model), {100, 2500}, leverArm);
        EXPECT_EQ(row.range, range);
        EXPECT_THAT(row.stirrups, testing::Each(DinShear::impossible));
        // A failed row still counts as designed, so the marker for impossible stirrups must stay
        // distinct from a row that was never calculated.
        EXPECT_TRUE(row.isDesigned());
    }
}

TEST(DinCode, WithoutAMomentTheLeverArmIsAlmostTheEffectiveDepth) {
    const Model model = beamOf(DesignCode::Din1045, rectangle(30, 60));
    const DinShear row = Dinsch(siteOf(model), {0.005f, 200}, 0.4f);
    // The lever arm of 0.4 m that is passed in is ignored here; 0.55 m is the height less 5 cm of
    // cover. The stress below is in kN/m2.
    EXPECT_FLOAT_EQ(row.leverArm, 0.999f * 0.55f);
    EXPECT_NEAR(row.tau0, 200 / (0.3 * 0.999 * 0.55), 0.1);
    EXPECT_EQ(row.range, ShearRange::Two);
}

// Runs the levelling on bare rows that hold nothing but a shear force and a range, and returns the
// ranges in the same order. The numbers are the enumerators' values, so reordering ShearRange
// changes what these tests mean.
std::vector<int> levelled(std::initializer_list<std::pair<float, int>> shearsAndRanges) {
    std::vector<DinShear> rows;
    for (const auto& [shear, range] : shearsAndRanges)
        rows.push_back({.shear = shear, .range = static_cast<ShearRange>(range)});
    Mxschb(beamOf(DesignCode::Din1045, rectangle(30, 60)), rows);

    std::vector<int> ranges;
    for (const DinShear& row : rows)
        ranges.push_back(static_cast<int>(row.range));
    return ranges;
}

TEST(DinCode, TheHighestRangeHoldsInAZoneOfOneSign) {
    // The zero at the start joins the positive zone that follows it, and the change of sign keeps
    // range 3 from spreading to the negative rows.
    EXPECT_THAT(levelled({{0, 1}, {50, 1}, {300, 3}, {-200, 2}, {-10, 1}}), ElementsAre(3, 3, 3, 2, 2));
    // Neighbours of a failed row do not take over its range: beside 5 they become 7 and beside 4
    // they become 6, which keeps the place of the failure itself recognisable.
    EXPECT_THAT(levelled({{50, 1}, {900, 5}, {-700, 4}, {-10, 1}}), ElementsAre(7, 5, 4, 6));
    EXPECT_THAT(levelled({{-50, 1}, {-10, 1}, {300, 3}}), ElementsAre(1, 1, 3)) << "an end column is a zone of its own";
}

TEST(DinCode, MarksASlabThatNeedsNoStirrupsWithContinuousBars) {
    // B 25, 50 cm: the limits are 0.73 x 0.35 with staggered bars and 0.73 x 0.5 MN/m2 with continuous ones.
    const Model model = BeamBuilder().design(DesignCode::Din1045).strip(4, 100, 50).build();
    // On 1 m of width the shear forces of 144 and 148 kN give 0.36 and 0.37 MN/m2, just either
    // side of 0.73 x 0.5 = 0.365.
    std::vector rows{Dinsch(siteOf(model), {50, 0.4f * 360}, 0.4f), Dinsch(siteOf(model), {60, 0.4f * 370}, 0.4f)};
    Mxschb(model, rows);
    EXPECT_EQ(rows[0].minimumStirrups, DinShear::slabWithContinuousBars);
    EXPECT_EQ(rows[1].minimumStirrups, DinShear::slab);
}

TEST(GlobalFactorCode, AgreesWithStrainCompatibility) {
    // A parabola up to 2 per mille with 22.5 MN/m2; the steel of grade 55 reaches its strength at 4 per mille.
    const Model model = beamOf(DesignCode::GlobalFactor, rectangle(30, 60));
    for (const double strain : {0.3, 0.8, 1.4, 1.99}) {
        // Plane sections give the zone's depth from the two strains. At 1.4 per mille it is 0.55 x
        // 1.4 / 5.4 = 0.143 m, the force 517 kN and the lever arm 0.499 m, so a service moment of
        // 152 kNm needs 9.4 cm2. The strains stay below 2 because these formulas hold for the
        // parabola alone.
        const double zone = 0.55 * strain / (strain + 4);
        const double force = 22500 * 0.3 * zone * strain * (6 - strain) / 12;
        const double leverArm = 0.55 - zone * (8 - strain) / (4 * (6 - strain));

        const auto found = Oenbie(siteOf(model), static_cast<float>(force * leverArm / 1.7));
        EXPECT_NEAR(found.record.bottomArea, force / 55, 0.01 * force / 55) << strain;
        EXPECT_NEAR(found.leverArm, leverArm, 0.01 * leverArm) << strain;
        EXPECT_NEAR(found.record.minimumArea, 0.0014 * 30 * 55, 1e-4);
    }
}

TEST(GlobalFactorCode, CompressionSteelSetsInGraduallyAndYields) {
    Model model = beamOf(DesignCode::GlobalFactor, rectangle(30, 60));
    model.mainSteel = 1;
    // The moment at which the concrete reaches 2 per mille while the steel is at 4: the zone is d
    // / 3 deep, filled to 2/3, with a lever arm of 7/8 d, and 1/3 x 2/3 x 7/8 = 7/36. Divided by
    // the factor 1.7 this is about 233 kNm.
    constexpr float limit = 7.0f / 36 * 0.3f * 0.55f * 0.55f * 22500 / 1.7f;
    const auto design = [&](float moment) { return Oenbie(siteOf(model), moment).record; };

    // Just either side of the limit the areas must agree, so that the change to compression steel
    // causes no jump.
    EXPECT_NEAR(design(1.0001f * limit).bottomArea / design(0.9999f * limit).bottomArea, 1, 0.001);
    EXPECT_NEAR(design(1.0001f * limit).topArea, 0, 0.01);
    // 100 kNm more are a couple of 340 kN. At 1.45 per mille this steel carries 204 MN/m2, not 305.
    EXPECT_NEAR(design(limit + 100).topArea, 340 / 20.4 * 1.0194, 0.05);
}

TEST(GlobalFactorCode, AHoggingMomentUsesTheTopCover) {
    Section section = rectangle(30, 60);
    section.topCover = 10;
    const Model model = beamOf(DesignCode::GlobalFactor, section);
    std::swap(section.topCover, section.bottomCover);
    const Model turned = beamOf(DesignCode::GlobalFactor, section);

    const GlobalFactorBending hogging = Oenbie(siteOf(model), -300).record;
    EXPECT_FLOAT_EQ(hogging.effectiveDepth, 0.5f);
    // Hogging on this beam is sagging on the same beam turned upside down, so the areas must match
    // exactly with the faces exchanged.
    EXPECT_EQ(hogging.topArea, Oenbie(siteOf(turned), 300).record.bottomArea);
    EXPECT_EQ(hogging.bottomArea, Oenbie(siteOf(turned), 300).record.topArea);
}

/// A rectangle of B 300 designed by hand at a concrete strain in per mille, the steel of grade 55 at 4 per mille: a
/// parabola up to 2 per mille with 22.5 MN/m2, cut at the flange's underside when the rectangle is a T's flange.
struct HandDesign {
    double force = 0;    ///< of the concrete, kN
    double leverArm = 0; ///< m
    double moment = 0;   ///< the service moment, kNm

    // Sums the stress over 2000 slices, each taken at its middle. The strain must lie above 0 and
    // not exceed 2, since the parabola would fall again beyond that. Depth runs from the
    // compressed face to the steel. By default the flange is deeper than any zone, so the web
    // width of 0 never comes into play.
    HandDesign(double width, double depth, double strain, double webWidth = 0, double flange = 1e9) {
        const double zone = depth * strain / (strain + 4);
        constexpr int steps = 2000;
        double aboutFace = 0;
        for (int i = 0; i < steps; ++i) {
            const double y = zone * (i + 0.5) / steps; // from the compressed face
            const double ratio = strain * (1 - y / zone) / 2;
            const double slice = 22500 * ratio * (2 - ratio) * (y < flange ? width : webWidth) * zone / steps;
            force += slice;
            aboutFace += slice * y;
        }
        // The force acts at the centroid of the slices, and the lever arm is what remains from
        // there to the steel.
        leverArm = depth - aboutFace / force;
        moment = force * leverArm / 1.7;
    }
};

TEST(GlobalFactorCode, ATeeIsDesignedOnItsWebWhenSaggingAndOnItsFlangeWhenHogging) {
    // An inverted T 40/100 with a flange 200 x 30 cm at the bottom; the steel's centre 5 cm from either face.
    const Model model = beamOf(DesignCode::GlobalFactor, tee(40, 100, 200, 30));

    const HandDesign web(0.4, 0.95, 1.4);
    const auto sagging = Oenbie(siteOf(model), static_cast<float>(web.moment));
    EXPECT_NEAR(sagging.record.bottomArea, web.force / 55, 0.01 * web.force / 55);
    EXPECT_NEAR(sagging.leverArm, web.leverArm, 0.01 * web.leverArm);
    EXPECT_EQ(sagging.record.topArea, 0);
    // The shear stress is taken on the web alone: 0.4 MN over 0.4 m of width, not over the 2 m of
    // the flange.
    EXPECT_NEAR(Oensch(siteOf(model), 400, sagging.leverArm).tau0, 0.4 / (0.4 * web.leverArm), 0.01);

    // 19 cm of compression zone lie within the flange.
    const HandDesign flange(2, 0.95, 1);
    const auto hogging = Oenbie(siteOf(model), static_cast<float>(-flange.moment));
    EXPECT_NEAR(hogging.record.topArea, flange.force / 55, 0.01 * flange.force / 55);
    EXPECT_NEAR(hogging.leverArm, flange.leverArm, 0.01 * flange.leverArm);
}

TEST(GlobalFactorCode, AFlangeThinnerThanTheCompressionZoneLeavesTheWebToCarry) {
    // 25 cm of compression zone under a flange of 15 cm: the real T needs less steel than its web alone would.
    const Model model = beamOf(DesignCode::GlobalFactor, tee(40, 100, 200, 15));
    // From here on the name hides the function tee, so the model has to be built first.
    const HandDesign tee(2, 0.95, 1.4, 0.4, 0.15);
    const auto hogging = Oenbie(siteOf(model), static_cast<float>(-tee.moment));
    const auto web = Oenbie(siteOf(beamOf(DesignCode::GlobalFactor, rectangle(40, 100))), -tee.moment);
    // The design falls back to a rectangle as wide as the web, hence the exact equality; the hand
    // calculation shows that this lies on the side of more steel.
    EXPECT_EQ(hogging.record.topArea, web.record.topArea);
    EXPECT_GT(hogging.record.topArea, tee.force / 55);
    // The flange alone would be too thin for its cover.
    EXPECT_NEAR(Oenbie(siteOf(model), 300).record.effectiveDepth, 0.95f, 1e-6);
}

TEST(GlobalFactorCode, CoversThatAreTooLargeLeaveNoResult) {
    for (const auto& [top, bottom] : {std::pair{5.f, 16.f}, std::pair{19.f, 5.f}}) {
        Section section = rectangle(30, 60);
        section.topCover = top;
        section.bottomCover = bottom;
        const Model model = beamOf(DesignCode::GlobalFactor, section);

        const auto found = Oenbie(siteOf(model), 400);
        // One cover that is too large is enough, whichever face it belongs to. The shear design
        // then receives the lever arm of the failed bending design and has to pass the failure on.
        EXPECT_THAT((std::array{found.record.topArea, found.record.bottomArea}), testing::Each(noResult));
        EXPECT_EQ(Oensch(siteOf(model), 100, found.leverArm).stirrups, noResult);
    }
}

TEST(GlobalFactorCode, StirrupsCarryWhatTheConcreteDoesNot) {
    const Model model = beamOf(DesignCode::GlobalFactor, rectangle(30, 60));
    const GlobalFactorShear row = Oensch(siteOf(model), -210, 0.5f);

    EXPECT_FLOAT_EQ(row.tau0, 1.4f);
    // Of 210 / (0.3 x 0.5) = 1.4 MN/m2 the concrete carries 0.4, and the rest needs 9.27 cm2/m.
    EXPECT_NEAR(row.stirrups, 1.7 * (1.4 - 0.4) * 0.3 / 550 * 1e4, 1e-3);
    EXPECT_NEAR(row.minimumStirrups, 1.7 * 0.4 * 0.3 / 550 * 1e4, 1e-3);
    // 30 kN give 0.2 MN/m2, half of what the concrete carries, and the minimum drops to a quarter
    // rather than to a half.
    EXPECT_NEAR(Oensch(siteOf(model), 30, 0.5f).minimumStirrups, row.minimumStirrups / 4, 1e-3);
    EXPECT_EQ(Oensch(siteOf(model), 30, 0.5f).stirrups, 0);
    EXPECT_EQ(Oensch(siteOf(model), 610, 0.5f).stirrups, GlobalFactorShear::impossible);
}

TEST(PartialFactorCode, HandsItsOptionsAndBothSteelsToTheDesign) {
    Model model = beamOf(DesignCode::PartialFactor, rectangle(30, 60));
    model.stirrupSteel = 1;
    model.partialFactor.areas = PartialFactorOptions::Areas::WithMinimum;
    model.partialFactor.strutAngle = 30;

    // 5 kNm need hardly any steel, so the minimum of 5.04 cm2 governs.
    EXPECT_NEAR(O47BIE(siteOf(model), 5).bottomArea, 0.0028 * 30 * 60, 1e-4);
    const PartialFactorShear row = O47SCH(siteOf(model), {-5, 300});
    // The square root of 3 is the cotangent of the 30 degree strut, and 0.495 m is 0.9 x 0.55. The
    // stirrups are divided by 19.1 kN/cm2 and the main steel by 47.8, so swapping the two steels
    // would fail here.
    EXPECT_NEAR(row.stirrups, 300 / (0.495 * 19.1 * std::sqrt(3)), 1e-3);
    EXPECT_NEAR(row.extraMainSteel, 150 * std::sqrt(3) / 47.8, 1e-3);
    // 5.04e-4 is the minimum area again, now in m2: the main steel counted for the concrete's
    // resistance includes it.
    EXPECT_NEAR(row.concreteResistance, 260 * 1.05 * (1.2 * 0.165 + 40 * 5.04e-4), 0.01);
}

}
}
