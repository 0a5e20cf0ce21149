/*
 * Checks two shear designs: Schubbewehrung_DIN, which sorts the shear stress into ranges, and
 * Schubbewehrung_ONORM, which works with a truss of concrete struts and stirrups. Expected values
 * follow from hand formulas in kN and metres, with stirrups as area per metre of beam. truss()
 * supplies a complete task in which a test varies the strut choice, the shear and the angles.
 */
#include "family/section_design/shear.h"

#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace family {
namespace {

constexpr float squareCentimetres = 1.0e4f;
constexpr CrossSection beam{SectionKind::Rectangle, 0.3f, 0.6f};

TEST(DinShear, GivesTheStirrupsOfAllThreeRanges) {
    // tau0 is 200 / (0.3 * 0.4924) = 1354; the sign of the shear drops out. The full stress needs
    // 1354 * 0.3 / (500000 / 1.75), or 14.22 cm². Range 1 takes 0.4 of that, and range 2 reduces
    // the stress to 1354² / 1800 = 1018, which gives 10.69.
    const DinShearResult found = Schubbewehrung_DIN({-17500, 500000, beam, 0.4924f, -200});

    EXPECT_EQ(found.range, 2);
    EXPECT_NEAR(found.tau0, 1354, 1);
    EXPECT_NEAR(found.stirrups[0] * squareCentimetres, 5.69, 0.01);
    EXPECT_NEAR(found.stirrups[1] * squareCentimetres, 10.69, 0.01);
    EXPECT_NEAR(found.stirrups[2] * squareCentimetres, 14.22, 0.01);
}

TEST(DinShear, FindsTheRangeOfBeamsLowBeamsAndSlabs) {
    constexpr CrossSection lowBeam{SectionKind::Rectangle, 0.3f, 0.25f};
    constexpr CrossSection slab{.kind = SectionKind::Strip, .height = 0.5f}; // k1 = 0.73
    constexpr int overstressed = 0;
    // The stresses lie close to either side of a limit. Low beam and slab have no third range: at
    // 1810 they are overstressed, where the beam is still in range 3.
    const struct {
        CrossSection section;
        float tau0;
        int range;
    } cases[] = {{beam, 740, 1},
                 {beam, 760, 2},
                 {beam, 1810, 3},
                 {beam, 3010, overstressed},
                 {lowBeam, 1790, 2},
                 {lowBeam, 1810, overstressed},
                 {slab, 250, 1},
                 {slab, 260, 2},
                 {slab, 1810, overstressed}};
    for (const auto& [section, tau0, range] : cases) {
        // The shear force is worked back from the wanted stress with the lever arm of 0.2, so the
        // design has to arrive at tau0 again.
        const DinShearResult found =
            Schubbewehrung_DIN({17500, 500000, section, 0.2f, tau0 * 0.2f * section.webWidth()});
        EXPECT_EQ(found.range, range) << tau0;
        EXPECT_EQ(found.status, range == overstressed ? ShearStatus::Overstressed : ShearStatus::Designed);
        EXPECT_NEAR(found.tau0, tau0, 0.01);
    }
    EXPECT_EQ(Schubbewehrung_DIN({17500, 500000, beam, 0, 100}).status, ShearStatus::InvalidSection);
}

/// B 30 and BSt 550: z = 0.495 m, nu = 0.5875, b z nu f_cd = 1308.66 kN.
TrussTask truss(StrutChoice strut, float shear, float strutDegrees = 45, float stirrupDegrees = 90) {
    return {strut,
            false,
            15000,
            2600,
            260,
            478000,
            478000,
            beam,
            0.55f,
            0.00165f,
            base::radians(strutDegrees),
            base::radians(stirrupDegrees),
            shear};
}

TEST(TrussShear, MatchesAHandCalculation) {
    const TrussResult found = Schubbewehrung_ONORM(truss(StrutChoice::Given, -300));

    // The factors are 1.6 - 0.55 = 1.05 for the depth and 1.2 + 40 * 0.01 = 1.6 for the main
    // steel, whose 0.00165 are one per cent of 0.165. The concrete thus holds 72.1 kN.
    EXPECT_NEAR(found.concreteResistance, 260 * 1.05 * 1.6 * 0.165, 0.01);
    EXPECT_NEAR(found.strutResistance, 1308.66 / 2, 0.01);
    EXPECT_NEAR(found.stirrups * squareCentimetres, 12.68, 0.01);
    EXPECT_NEAR(found.minimumStirrups * squareCentimetres, 2.45, 0.01);
    EXPECT_NEAR(found.extraMainSteel * squareCentimetres, 3.14, 0.01);

    // Diagonal means 45 degrees, so the strut angle of 0 is ignored. Stirrups inclined at 45
    // degrees need less area by the root of 2, and the struts carry twice as much.
    const TrussResult inclined = Schubbewehrung_ONORM(truss(StrutChoice::Diagonal, 300, 0, 45));
    EXPECT_NEAR(inclined.stirrups, found.stirrups / std::sqrt(2), 1e-7);
    EXPECT_NEAR(inclined.strutResistance, 1308.66, 0.01);
}

TEST(TrussShear, TakesTheFlattestStrutThatHolds) {
    EXPECT_NEAR(std::tan(Schubbewehrung_ONORM(truss(StrutChoice::Free, 300)).strutAngle), 0.4, 1e-5);
    EXPECT_NEAR(std::tan(Schubbewehrung_ONORM(truss(StrutChoice::Restricted, 300)).strutAngle), 0.6, 1e-5);

    // At tan 0.4 the struts hold 1308.66 * 0.4 / 1.16 = 451 kN, enough for 300 but not for 620.
    // The angle then rises just as far as needed, to about 35.7 degrees.
    const TrussResult steeper = Schubbewehrung_ONORM(truss(StrutChoice::Free, 620));
    EXPECT_EQ(steeper.status, ShearStatus::Designed);
    EXPECT_NEAR(steeper.strutAngle, std::asin(2 * 620 / 1308.66) / 2, 1e-4);
}

TEST(TrussShear, CountsTheConcreteOnlyWhenAsked) {
    TrussTask task = truss(StrutChoice::Diagonal, 70);
    EXPECT_NEAR(Schubbewehrung_ONORM(task).stirrups * squareCentimetres, 2.96, 0.01);
    // The concrete's 72.1 kN exceed the 70 applied, so the minimum stirrups remain.
    task.countConcrete = true;
    EXPECT_NEAR(Schubbewehrung_ONORM(task).stirrups * squareCentimetres, 2.45, 0.01);
}

TEST(TrussShear, AFailureNeverLooksLikeADesign) {
    TrussTask noSection = truss(StrutChoice::Free, 100);
    noSection.section = {};
    // 660 kN exceed the 654 that the struts reach at 45 degrees, their best angle, and 500 exceed
    // the 451 at 21.8 degrees. 20 degrees is flatter than tan 0.4 and is refused although the
    // struts would hold 100 kN.
    const std::pair<TrussTask, ShearStatus> cases[] = {
        {truss(StrutChoice::Free, 660), ShearStatus::Overstressed},
        {truss(StrutChoice::Given, 500, 21.8f), ShearStatus::Overstressed},
        {noSection, ShearStatus::InvalidSection},
        {truss(StrutChoice::Given, 100, 20), ShearStatus::InvalidStrut},
        {truss(StrutChoice::Given, 100, 45, 135), ShearStatus::InvalidStirrups},
    };
    for (const auto& [task, status] : cases) {
        EXPECT_EQ(Schubbewehrung_ONORM(task).status, status);
        EXPECT_GE(Schubbewehrung_ONORM(task).stirrups * squareCentimetres, 1000);
    }
}

}
}
