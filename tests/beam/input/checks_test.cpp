/*
 * Tests the check that runs over the whole beam input, Contrl. Most tests start from a beam
 * without findings and spoil or stretch a few values, then play the answers to the windows that
 * appear. A table of single faults pairs each change with its message and the chapter it leads to;
 * the remaining tests follow tolerances, corrections, skipping and notices.
 */
#include "beam/input/findings.h"
#include "beam/input/input_checks.h"
#include "beam/input/input_fixture.h"
#include "beam/texts.h"
#include "forms/texts/text_table.h"
#include "forms/windows/messages.h"
#include "project/startup/program_state.h"
#include "support/beam_models.h"

namespace beam {
namespace {

using enum Chapter;

/// 10 m long: a T section, a haunched T section, a spring, a column, a force and a line load, two combinations.
Model soundBeam() {
    // Web 40, height 80, flange 150 by 30. Several faults below sit right at these numbers: a
    // flange as wide as the web, a flange as thick as the height, a bedded width of 151.
    const Section tee = support::tee(40, 80, 150, 30);
    return support::BeamBuilder()
        .design(DesignCode::Din1045)
        .part(6, tee)
        .haunch(4, tee, tee)
        .bedding(20000)
        .support(SupportType::Guided, 0, 1000)
        .column(SupportType::ColumnAbove, 10, ColumnEnd::Fixed)
        .force(5, 100)
        .line(0, 10, 5, 5, LoadCase::Live)
        .combination({LoadCase::Permanent})
        .combination({LoadCase::Permanent, LoadCase::Live})
        .point(2)
        .build();
}

// Gives the beam two layers and the same two depths at each bedding point. Depths 3 and 2 put the
// lower layer's end above its top, and 0 and 0 leave no soil at all. The remaining places of the
// array become 0.
void layOnLayers(Model& beam, float upperDepth, float lowerDepth) {
    beam.beddingMethod = BeddingMethod::SoilLayers;
    beam.layers.assign(2, {"Sand", {9000, 9000}, 19});
    for (Profile& profile : beam.profiles)
        profile.layerDepth = {upperDepth, lowerDepth};
}

// Turns one part into a bare stiffness without inertia. The design code has to go as well, or the
// finding would be that a stiffness cannot be designed. Both inertias are cleared, so index 0
// tests the plain part and index 1 the haunch.
void giveStiffness(Model& beam, int partIndex) {
    beam.designCode = DesignCode::None;
    beam.parts[partIndex].shape = SectionShape::Stiffness;
    beam.parts[0].section.inertia = beam.haunches[0].end.inertia = 0;
}

// One change to the sound beam and the finding it must cause. The entry counts from 1 within its
// own table, so the haunch of part 2 is entry 1; 0 stands for a message without a number. Each
// change should trigger its own finding first: twelve parts copied from the haunched one, for
// instance, make eleven haunches, one above the limit.
struct Fault {
    void (*make)(Model&);
    forms::TextRange message;
    Chapter chapter;
    int entry = 0;
};

// clang-format off
const Fault faults[]{
    {[](Model& m) { m.designCode = DesignCode::GlobalFactor, m.concreteClass = 7, m.concreteGrade = 601; },
     text::ownGradeOutOfRange, GeneralData},
    {[](Model& m) { m.concreteClass = 6; }, text::concreteNotInCode, GeneralData},
    {[](Model& m) { m.mainSteel = 4; }, text::mainSteelNotInCode, GeneralData},
    {[](Model& m) { m.stirrupSteel = 4; }, text::stirrupSteelNotInCode, GeneralData},
    {[](Model& m) { m.parts.clear(); }, text::beamHasNoParts, Parts},
    {[](Model& m) { m.parts.resize(12, m.parts[1]); }, text::tooManyHaunches, Parts},
    {[](Model& m) { m.parts[1].length = 0; }, text::partHasNoLength, Parts},
    {[](Model& m) { m.parts[1].shape = SectionShape::Stiffness; }, text::stiffnessCannotBeDesigned, GeneralData},
    {[](Model& m) { m.parts[0].section.height = 0; }, text::partLacksDimensions, Parts, 1},
    {[](Model& m) { m.parts[0].section.flangeWidth = 40; }, text::partIsNoTee, Parts, 1},
    {[](Model& m) { m.parts[0].section.bottomCover = 0; }, text::partLacksCover, Parts, 1},
    {[](Model& m) { m.parts[0].shape = SectionShape::Rectangle; }, text::partBeddedWidthWrong, Parts, 1},
    {[](Model& m) { giveStiffness(m, 0); }, text::partLacksStiffness, Parts, 1},
    {[](Model& m) { m.haunches.clear(); }, text::haunchLacksDimensions, Parts, 1},
    {[](Model& m) { m.haunches[0].end.flangeThickness = 80; }, text::haunchIsNoTee, Parts, 1},
    {[](Model& m) { m.haunches[0].start.topCover = 0; }, text::haunchLacksCover, Parts, 1},
    {[](Model& m) { m.haunches[0].end.beddedWidth = 151; }, text::haunchBeddedWidthWrong, Parts, 1},
    {[](Model& m) { giveStiffness(m, 1); }, text::haunchLacksStiffness, Parts, 1},
    {[](Model& m) { m.beddingMethod = BeddingMethod::SoilLayers; }, text::soilHasNoLayers, Soil},
    {[](Model& m) { m.profiles.clear(); }, text::soilDoesNotSpanBeam, Soil},
    {[](Model& m) { m.profiles[1].x = 9.999f; }, text::soilDoesNotSpanBeam, Soil},
    {[](Model& m) { m.profiles[0].x = 10; }, text::soilPlacesOutOfOrder, Soil},
    {[](Model& m) { layOnLayers(m, 3, 2); }, text::layerAboveItsTop, Soil, 1},
    {[](Model& m) { layOnLayers(m, 0, 0); }, text::soilHasNoDepth, Soil},
    {[](Model& m) { m.profiles[1].modulusLeft[0] = -1; }, text::beddingNegative, Soil, 2},
    {[](Model& m) { m.profiles[0].modulusRight[0] = 20001; }, text::beddingSetsCross, Soil, 1},
    {[](Model& m) { m.supports[0].x = 10; }, text::supportsCoincide, Supports},
    {[](Model& m) { m.supports.push_back({SupportType::Fixed, LoadCase::Permanent, 0.0005f}); },
     text::supportsShareNode, Supports, 1},
    {[](Model& m) { m.supports[1].x = 10.006f; }, text::supportOffBeam, Supports, 2},
    {[](Model& m) { m.supports[0].type = SupportType::Unset; }, text::supportLacksType, Supports, 1},
    {[](Model& m) { m.supports[1].loadCase = LoadCase::Unset; }, text::supportLacksLoadCase, Supports, 2},
    {[](Model& m) { m.columns.clear(); }, text::columnLacksEnd, Supports, 1},
    {[](Model& m) { m.columns[0].area = -1; }, text::columnLacksValues, Supports, 1},
    {[](Model& m) { m.loads.clear(); }, text::enterLoad, Loads},
    {[](Model& m) { m.loads[0].x = -0.001f; }, text::loadOffBeam, Loads, 1},
    {[](Model& m) { m.loads[1].endX = 10.0002f; }, text::loadOffBeam, Loads, 2},
    {[](Model& m) { m.loads[1].kind = LoadKind::Unset; }, text::loadLacksKind, Loads, 2},
    {[](Model& m) { m.loads[1].endX = 0; }, text::lineLoadIsReversed, Loads, 2},
    {[](Model& m) { m.loads[0].loadCase = LoadCase::Unset; }, text::loadLacksLoadCase, Loads, 1},
    {[](Model& m) { m.loads[1].kind = LoadKind::Moment; }, text::momentAtHeldSlope, Supports},
    {[](Model& m) { m.loads[0].kind = LoadKind::Moment, m.supports.push_back({SupportType::Hinge, LoadCase::Permanent, 5.00005f}); },
     text::momentOnHinge, Supports, 1},
    {[](Model& m) { m.combinations.clear(); }, text::enterCombination, Combinations},
    {[](Model& m) { m.combinations[0].cases = m.combinations[1].cases; }, text::combinationsCoincide, Combinations},
    {[](Model& m) { m.loads.pop_back(); }, text::combinationHasIdleCase, Loads, 2},
    {[](Model& m) { m.output.values.fill(Switch::No); }, text::noResultsWanted, OutputScope},
    {[](Model& m) { m.resultPoints = {{2}, {10.001f}}; }, text::resultPointOffBeam, OutputScope, 2},
};
// clang-format on

class InputChecks : public BeamChapterTest {
protected:
    InputChecks() { model = soundBeam(); }
};

TEST_F(InputChecks, EveryFindingIsShownAndLeadsBackIntoItsChapter) {
    for (const Fault& fault : faults) {
        // Builds the expected text the way the program words it, with the entry's number put in.
        const std::string message = forms::withNumber(forms::Extqel(fault.message.first), fault.entry);
        SCOPED_TRACE(base::toUtf8(message));
        model = soundBeam();
        fault.make(model);
        // Cleared so that the chapter reached for the previous fault cannot satisfy the check at
        // the end of the loop.
        session->program.chapter = 0;
        // Runs before the keys below are played, while the finding is on the screen; the Enter
        // then opens the chapter and the Esc leaves it.
        host.then([&] { EXPECT_TRUE(host.screen().shows(base::trimRight(message))) << host.screen().toUtf8(); });
        EXPECT_EQ(edit(Contrl, "{Enter}{Esc}"), InputEnd::Escaped);
        EXPECT_EQ(Chapter{session->program.chapter}, fault.chapter);
    }
}

TEST_F(InputChecks, ASoundInputShowsNoWindow) {
    // 4 mm beyond the beam end still passes, whereas 10.006 in the table of faults does not. It is
    // also far enough from the column at 10 not to coincide with it.
    model.supports[0].x = 10.004f;
    model.supports.push_back({SupportType::ColumnBelow, LoadCase::Permanent, 10});
    model.columns.push_back(model.columns[0]);
    // The support just added is the third, and a column finds its support by number.
    model.columns[1].supportNumber = 3;
    // Springs and columns share a node with one rigid support; a moment stands beside a hinge.
    model.supports.push_back({SupportType::Springs, LoadCase::Permanent, 9.9995f, 0, 5000});
    model.supports.push_back({SupportType::Pinned, LoadCase::Permanent, 10.0009f});
    // The hinge is 0.2 mm from the moment at 5 and counts as beside it; the table's hinge at
    // 5.00005 is only 0.05 mm away and counts as under it.
    model.supports.push_back({SupportType::Hinge, LoadCase::Permanent, 4.9998f, 0, 5000});
    model.loads[0].kind = LoadKind::Moment;
    // The script is empty, so a window would find no key to close it.
    EXPECT_EQ(edit(Contrl, ""), InputEnd::Finished);

    // Cover matters only for design, so a cover of 0 is accepted once there is no code.
    model.designCode = DesignCode::None;
    model.parts[0].section.topCover = 0;
    EXPECT_EQ(edit(Contrl, ""), InputEnd::Finished);
}

TEST_F(InputChecks, ACorrectionIsCheckedAgainAndLaterChecksUseTheNewLength) {
    model.parts[0].length = 0;
    // The first visit leaves both masks without a correction, so the same finding returns. Typing
    // 6 restores the length of 10 m; had later checks kept the 4 m left by the zero length, the
    // load at 5 and the column at 10 would be reported as off the beam.
    EXPECT_EQ(edit(Contrl, "{Enter}{PgDn}{Enter}{PgDn}{Enter}{Expect keine Länge}"
                           "{Enter}6{Enter}{PgDn}{Enter}{PgDn}{Enter}"),
              InputEnd::Finished);
}

TEST_F(InputChecks, TwoSupportsOnOneNodeAreNamedBoth) {
    // The new support is the third and stands 0.9 mm from the first, near enough to share its
    // node.
    model.supports.push_back({SupportType::Pinned, LoadCase::Permanent, 0.0009f});
    EXPECT_EQ(edit(Contrl, "{Expect stehen Auflager 1}{Expect und Auflager 3}{Esc}{Expect noch Fehler}x"),
              InputEnd::Escaped);
}

TEST_F(InputChecks, SkippingEndsWithOneNotice) {
    model.mainSteel = 4;
    model.supports[0].x = 10;
    const std::string skip = "{Alt+B}{Enter}";
    // Three findings are skipped one by one: the steel, then two that speak of the same place. The
    // notice about remaining errors comes once, after the last.
    EXPECT_EQ(edit(Contrl, skip + times(2, "{Expect derselben Stelle}" + skip) + "{Expect noch Fehler}x"),
              InputEnd::Finished);
    // {Alt+A} passes over the remaining findings at once. The input still counts as finished,
    // while {Esc} on the next line gives Escaped; both show the notice.
    EXPECT_EQ(edit(Contrl, "{Alt+A}{Enter}{Expect noch Fehler}x"), InputEnd::Finished);
    EXPECT_EQ(edit(Contrl, "{Esc}{Expect noch Fehler}x"), InputEnd::Escaped);
}

TEST_F(InputChecks, AFindingOpensEachOfItsChaptersAndAnUnbeddedBeamIsOnlyNoted) {
    // No load is live any more, so the second combination contains an idle case.
    model.loads[1].loadCase = LoadCase::Permanent;
    for (Profile& profile : model.profiles)
        profile.modulusLeft = profile.modulusRight = {noBedding, noBedding};
    // The missing bedding is a notice that x closes. The finding then opens loads, supports and
    // combinations in turn, and deleting the second combination in the last one resolves it.
    EXPECT_EQ(edit(Contrl, "{Expect nirgends gebettet}x{Enter}{Expect Lastart}{PgUp}{Expect Drehfeder}{PgUp}"
                           "{Enter 2}{Alt+L}{PgUp}"),
              InputEnd::Finished);
    EXPECT_EQ(model.combinations.size(), 1u);
}

}
}
