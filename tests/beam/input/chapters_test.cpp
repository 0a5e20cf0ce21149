/*
 * Plays scripted keys into the beam program's input chapters and compares the model they leave
 * behind with expected values. A test fills the fixture's model, hands a chapter routine and its
 * keys to edit or enter, and then reads the same model again. Steps queued with host.play and then
 * run ahead of the keys given to edit, which lets a test look at the model in the middle of a
 * chapter. In the scripts {Alt+E} inserts a row, {Alt+L} deletes one, and {Expect ...} waits for a
 * text on the screen.
 */
#include "beam/input/input_fixture.h"
#include "beam/input/possible_combinations.h"
#include "beam/listing/work_file.h"
#include "support/beam_models.h"

#include <tuple>

namespace beam {
namespace {

using support::BeamBuilder;
using support::rectangle;
using testing::ElementsAre;

constexpr std::string_view accept = "{PgDn}{Enter}";

class Chapters : public BeamChapterTest {
protected:
    // Starts each test as on a first visit. The flags live in the model, so a test that assigns a
    // whole new model replaces them and has to reset them again if it depends on a first visit.
    Chapters() { model.firstVisits.resetAll(); }

    /// Plays the keys and accepts as many masks.
    void enter(InputEnd (*chapter)(Model&), std::string_view keys, int masks = 1) {
        // With masks = 2 the script ends in {PgDn}{Enter}{PgDn}{Enter}. The count must match the
        // masks the chapter shows, because edit also fails on keys left over.
        EXPECT_EQ(edit(chapter, std::string(keys) + times(masks, accept)), InputEnd::Finished);
    }

    static BeamBuilder plainBeam() { return std::move(BeamBuilder().part(10).bedding(20000)); }
};

TEST_F(Chapters, ACodeProposesItsMaterialsOnceAndTheChosenOnesStay) {
    // Reads the model when called, not when defined, so one lambda serves for the state during and
    // after the edits.
    const auto materials = [this] { return std::tuple(model.concreteClass, model.mainSteel, model.stirrupSteel); };
    // Queued before enter adds its keys: code 3 is typed, its proposal 3, 4, 4 is checked, and
    // only then do the keys of the next line overwrite parts of it.
    host.play("{Enter}3{Enter}").then([&] { EXPECT_EQ(materials(), std::tuple(3, 4, 4)); });
    enter(Allgem, "5{Enter}2{Enter}{Enter}1,8{Enter}");
    // Class 5 and main steel 2 were typed over the proposal; the stirrup steel was passed with
    // Enter and keeps its 4.
    EXPECT_EQ(materials(), std::tuple(5, 2, 4));
    EXPECT_EQ(model.concreteGrade, 500);
    EXPECT_EQ(model.safetyFactor, 1.8f);

    // The grade 100 is refused, x closes the message, and 350 is then typed into the same field.
    enter(Allgem, "{Enter 2}7{Enter 4}100{Enter}{Expect zu klein}x350{Enter}");
    EXPECT_EQ(model.concreteGrade, 350);

    (void)edit(Allgem, "{Enter}4{Enter}{PgDn}{Enter}{Enter 3}70{Enter}{Expect zu groß}x30{Enter}1{Enter}135{Enter 2}");
    // Choosing another code proposes anew: the class 7 typed above gives way to 5, and main steel
    // 2 to 4.
    EXPECT_EQ(materials(), std::tuple(5, 4, 4));
    EXPECT_EQ(model.partialFactor.strutAngle, 30);
    EXPECT_EQ(model.partialFactor.concreteShare, PartialFactorOptions::ConcreteShare::Counted);
    EXPECT_EQ(model.partialFactor.stirrupAngle, 135);
}

TEST_F(Chapters, AFieldObjectsToWhatCannotBe) {
    // The keys lead up to and include the bad value, without the Enter that submits it; the loop
    // below adds that Enter, the wait for the message, the x that closes it and the Esc that
    // leaves.
    struct Objection {
        InputEnd (*chapter)(Model&);
        std::string_view keys;
        std::string_view message;
    };
    // The values sit close to the limits set by the beam below. The haunch is 1 m long and 80
    // high, so 114 rises 34 cm in 100 cm, just steeper than 1 : 3. A greatest ks of 19999 lies
    // below the smallest of 20000, and a support at 2,0009 is 0.9 mm from the one at 2.
    const Objection objections[]{
        {Abschn, "0", "zu klein"},
        {Abschn, "{Enter 4}40", "Gurtbreite bm muss"},
        {Abschn, "{Enter 6}80", "Gurtdicke du muss"},
        {Abschn, "{Enter 7}41", "d1 darf höchstens"},
        {Abschn, "{Enter 8}41", "d2 darf höchstens"},
        {Abschn, "{Enter 8}150", "d2 muss kleiner"},
        {Abschn, "{PgDn}{Enter}{Enter 6}114", "steiler als 1 : 3"},
        {Kennwt, "{Enter}19999", "max ks darf nicht"},
        {Kennwt, "{Enter 2}0", "rechts von der vorigen"},
        {Kennwt, "{Enter 2}9{Enter}{PgDn}", "am rechten Balkenende"},
        {editLoads, "{Enter}10,001", "zu groß"},
        {editLoads, "{Enter}1", "auf einer Einspannung"},
        {editLoads, "{Enter}2", "auf einem festen Lager"},
        {editLoads, "1{Enter}3", "auf einer Parallelführung"},
        {editLoads, "1{Enter}4", "auf einem Gelenk"},
        {editLoads, "3{Enter}6{Enter}6{Enter}", "rechts von ihrem Anfang"},
        {editLoads, "{Alt+L}{PgDn}", "mindestens eine Last"},
        {Auflag, "{Enter}5", "schon ein Auflager"},
        {Auflag, "{Enter}2,0009", "schon ein Auflager"},
        {Auflag, "5{Enter}5", "schon ein Stiel"},
        {Lfkomb, "{Alt+L}{PgDn}", "mindestens eine Lastfallkombination"},
    };
    using enum SupportType;
    // One beam serves all the entries: 9 m of T section and a 1 m haunch make 10 m, the supports
    // at 1 to 4 m each forbid some load, and the single force and combination let one {Alt+L}
    // empty their tables.
    BeamBuilder beam;
    beam.design(DesignCode::Din1045).part(9, support::tee(40, 80, 150, 30));
    beam.haunch(1, rectangle(100, 80), rectangle(100, 80)).bedding(20000).force(7, 1);
    beam.support(Fixed, 1).support(Pinned, 2).support(Guided, 3).support(Hinge, 4).column(ColumnAbove, 5,
                                                                                          ColumnEnd::Fixed);
    for (const auto& [chapter, keys, message] : objections) {
        SCOPED_TRACE(message);
        // Built afresh for each entry, since the keys that lead to a bad value may already have
        // changed the model.
        model = beam.build();
        EXPECT_EQ(edit(chapter, base::concat(keys, "{Enter}{Expect ", message, "}x{Esc}")), InputEnd::Escaped);
    }
}

TEST_F(Chapters, RowsAreInsertedAndDeletedUpToEachTablesLimit) {
    // Fills a table beyond its limit and then empties it to one row. The queued checks refer to
    // this lambda's own parameters, so edit has to play them before it returns.
    const auto check = [this](InputEnd (*chapter)(Model&), const auto& entries, int limit) {
        // The table already holds a row, so limit + 2 insertions overshoot and the surplus must
        // have no effect.
        host.play(times(limit + 2, "{Alt+E}")).then([&] { EXPECT_EQ(std::ssize(entries), limit); });
        host.play(times(limit - 1, "{Alt+L}")).then([&] { EXPECT_EQ(entries.size(), 1u); });
        EXPECT_EQ(edit(chapter, "{Esc}"), InputEnd::Escaped);
    };
    model = plainBeam().force(5, 1).column(SupportType::ColumnAbove, 2, ColumnEnd::Fixed).build();
    check(Abschn, model.parts, maxParts);
    check(Kennwt, model.profiles, maxProfiles);
    check(editLoads, model.loads, maxLoads);
    check(Auflag, model.supports, maxSupports);
    check(Lfkomb, model.combinations, maxCombinations);
    // With soil layers, Kennwt opens on the table of layers instead of the bedding points, so that
    // limit needs a model of its own.
    model = BeamBuilder().part(10).layers({{5, 9000}}).build();
    check(Kennwt, model.layers, maxLayers);
}

TEST_F(Chapters, AHaunchStaysWithItsPart) {
    const auto haunch = [](float height) { return rectangle(100, height); };
    model = BeamBuilder().haunch(5, haunch(51), haunch(52)).haunch(5, haunch(61), haunch(62)).part(5).build();
    const Haunch second = model.haunches[1];
    // The second haunch with its sections unchanged and only the part number replaced, which is
    // what should happen when rows move.
    const auto secondAs = [&](int partNumber) { return Haunch{partNumber, second.start, second.end}; };

    (void)edit(Abschn, "{Enter}n{Enter}{PgUp}");
    // Answering n on part 1 removes that part's haunch; the other one still belongs to part 2.
    EXPECT_THAT(model.haunches, ElementsAre(secondAs(2)));
    (void)edit(Abschn, "{Alt+E}{Esc}");
    // A row inserted above pushes the haunched part from 2 to 3, and its haunch must follow.
    EXPECT_THAT(model.haunches, ElementsAre(secondAs(3)));
    (void)edit(Abschn, "{Alt+L}{Alt+L}{Alt+E}{Esc}");
    // Two deletions bring the haunched part up to row 1. The row then inserted there copies it
    // together with its haunch, so parts 1 and 2 carry equal haunches.
    EXPECT_THAT(model.haunches, ElementsAre(secondAs(1), secondAs(2)));

    // Seven Enters pass two rows of three fields and the third row's length, so j makes part 3 a
    // haunch. Two masks are accepted because the haunches have one of their own.
    enter(Abschn, "{Enter 7}j{Enter}", 2);
    EXPECT_EQ(model.haunches.at(2).start, second.end) << "a new haunch continues the one before";
}

TEST_F(Chapters, ThereIsNoEleventhHaunch) {
    (void)edit(Abschn, "{Enter}j{Enter}{Enter}" + times(9, "{Enter 3}") +
                           "{Enter}j{Enter}{Expect Höchstens 10}x{Enter 7}"
                           "{PgUp}{Alt+E}{Expect Höchstens 10}x{Esc}");
    // The j of row 1 is proposed again in the nine rows after it, which makes ten haunches. Row 11
    // is refused its j and remains a plain part, and inserting a copy of a haunched row is refused
    // as well.
    EXPECT_EQ(model.parts.size(), 11u);
    EXPECT_FALSE(model.parts.back().isHaunched());
    EXPECT_EQ(model.haunches.size(), 10u);
}

TEST_F(Chapters, StiffnessIsTypedInMeganewtonsAndNotCarriedOn) {
    // A part given by its stiffness has no section to design, so the shape is open only without a
    // design code.
    model.designCode = DesignCode::None;
    enter(Abschn, "{Enter 2}4{Enter}210000{Enter}0,002{Enter}30{Enter}{Enter 6}");
    // Only the first part is a stiffness; the row after it starts as a rectangle again.
    EXPECT_THAT(column(model.parts, &Part::shape), ElementsAre(SectionShape::Stiffness, SectionShape::Rectangle));
    // The typed 210000 is stored multiplied by 1000, as 2.1e8.
    EXPECT_EQ(model.parts[0].section.elasticity, 2.1e8f);
    EXPECT_EQ(model.parts[0].section.inertia, 0.002f);
    EXPECT_EQ(model.parts[0].section.beddedWidth, 30);
}

TEST_F(Chapters, BeddingPointsContinueEachOtherUpToTheRightEnd) {
    model.parts = plainBeam().build().parts;
    // At 0 the sets are 5000 and 6000. At 4 each set asks for its left and then its right value:
    // Enter takes 5000, 0 is typed, Enter takes 6000, 7000 is typed. The last row is passed with
    // Enter alone and proposes the beam end 10 and the values to the right of 4.
    EXPECT_EQ(edit(Kennwt, "5000{Enter}6000{Enter}4{Enter}{Enter}0{Enter}{Enter}7000{Enter}{Enter 3}{Enter}"),
              InputEnd::Finished);
    using Sets = PerSet<float>;
    EXPECT_THAT(column(model.profiles, &Profile::x), ElementsAre(0, 4, 10));
    EXPECT_EQ(model.profiles[1].modulusLeft, (Sets{5000, 6000}));
    // A typed 0 is stored as noBedding, not as a modulus of zero.
    EXPECT_EQ(model.profiles[1].modulusRight, (Sets{noBedding, 7000}));
    EXPECT_EQ(model.profiles[2].modulusLeft, (Sets{noBedding, 7000}));
}

TEST_F(Chapters, DepthsMoveWithTheirLayer) {
    model = BeamBuilder().part(10).layers({{1, 100}, {2, 200}, {3, 300}}).build();
    (void)edit(Kennwt, "{Alt+L}{Alt+E}{Alt+E}{Esc}");
    // Depths run parallel to the layers. Deleting the first leaves 2, 3; each insertion copies the
    // layer it pushes down, giving 2, 2, 3 and then 2, 2, 2, 3. Unused places are 0.
    EXPECT_THAT(model.profiles.back().layerDepth, ElementsAre(2, 2, 2, 3, 0, 0, 0, 0));
    EXPECT_EQ(model.layers.at(3).modulus[0], 300);
}

TEST_F(Chapters, ALineLoadProposesItsContinuation) {
    model.parts = plainBeam().build().parts;
    // The first row is typed in full; twelve Enters then accept two more rows of six fields each.
    enter(editLoads, "3{Enter}2{Enter}5{Enter}10{Enter}20{Enter}2{Enter}{Enter 12}");
    EXPECT_THAT(column(model.loads, &Load::x), ElementsAre(2, 5, 8));
    // A proposal starts where the last load ends and keeps its length of 3: from 5 to 8, then from
    // 8 to 11, cut off at the beam end 10.
    EXPECT_THAT(column(model.loads, &Load::endX), ElementsAre(5, 8, 10));
    // The new load starts with the end value of the one before, so after 10 to 20 it stays
    // constant at 20.
    EXPECT_EQ(model.loads[2], (Load{LoadKind::Line, LoadCase::Live, 8, 10, 20, 20}));
}

TEST_F(Chapters, ABindingMovesWithItsLoadAndEndsWithItsKind) {
    model = plainBeam().force(1, 1).force(2, 200).force(3, 300).build();
    // Loads 2 and 3 are bound under the numbers -2 and -3, so a binding can be recognised wherever
    // it moves. The bound values 200 and 300 equal those of the forces above.
    bindLoads("Arb16", {2, 3});
    ASSERT_TRUE(openLoadBindings(session->bindings));
    const auto bindingOf = [](int load) { return project::lw_nummer(session->bindings, loadField(load)); };

    (void)edit(editLoads, times(50, "{Alt+E}") + "{Esc}");
    // Of the 50 insertions only 47 fit beside the three loads, which moves load 2 to 49 and load 3
    // to 50. The inserted copies carry no binding.
    EXPECT_THAT((std::array{bindingOf(2), bindingOf(48), bindingOf(49), bindingOf(50)}), ElementsAre(0, 0, -2, -3));
    (void)edit(editLoads, times(48, "{Alt+L}") + "3{Enter}{Esc}");
    // After 48 deletions the loads 49 and 50 stand at 1 and 2. Kind 3 typed into the first ends
    // its binding, while -3 stays with its load.
    EXPECT_THAT((std::array{bindingOf(1), bindingOf(2), bindingOf(3), bindingOf(50)}), ElementsAre(0, -3, 0, 0));

    // A force's binding gives kN, which a moment must not take as kNm.
    model = plainBeam().force(1, 1).force(2, 200).build();
    bindLoads("Arb16", {2});
    ASSERT_TRUE(openLoadBindings(session->bindings));
    (void)edit(editLoads, "{Enter 4}2{Enter}{Esc}");
    EXPECT_EQ(bindingOf(2), -2);
    (void)edit(editLoads, "{Enter 4}1{Enter}{Esc}");
    EXPECT_EQ(model.loads[1].kind, LoadKind::Moment);
    EXPECT_EQ(bindingOf(2), 0);
}

TEST_F(Chapters, ALoadThatChangesItsKindLosesItsValue) {
    model = plainBeam().force(1, 1).force(2, 1216).build();
    (void)edit(editLoads, "{Enter 4}2{Enter}{Esc}");
    EXPECT_EQ(model.loads[1].value, 1216) << "the same kind keeps its value";
    (void)edit(editLoads, "{Enter 4}3{Enter}{Esc}");
    EXPECT_EQ(model.loads[1].kind, LoadKind::Line);
    EXPECT_EQ(model.loads[1].value, 0) << "1216 kN must not stand as 1216 kN/m";
    EXPECT_EQ(model.loads[1].endValue, 0);
}

TEST_F(Chapters, AColumnStaysWithItsSupport) {
    model = plainBeam()
                .column(SupportType::ColumnAbove, 2, ColumnEnd::Hinged)
                .column(SupportType::ColumnBelow, 8, ColumnEnd::Fixed)
                .build();
    (void)edit(Auflag, "{Alt+E}1{Enter}5{Enter}{Enter}{Alt+L}{Esc}");
    // The new plain support pushes both columns down by one, and {Alt+L} then deletes the hinged
    // one from row 2. The fixed column goes from support 2 to 3 and back to 2.
    EXPECT_THAT(column(model.columns, &Column::supportNumber), ElementsAre(2));
    EXPECT_THAT(column(model.columns, &Column::farEnd), ElementsAre(ColumnEnd::Fixed));
}

TEST(PossibleCombinations, ContainThePermanentLoadsIfThereAreAny) {
    // Each set is a bit code: 1 is permanent, 2 live and 4 the first extra case.
    const auto codes = [](int inUse) { return column(possibleCombinations({inUse}), &LoadCaseSet::code); };
    // With permanent loads in use, 4 alone is not offered, only 1 and 1 + 4 = 5. Without them any
    // non-empty choice counts, and with all five cases the other four give 2^4 = 16 sets.
    EXPECT_THAT(codes(0b00101), ElementsAre(1, 5));
    EXPECT_THAT(codes(0b00110), ElementsAre(2, 4, 6));
    EXPECT_EQ(codes(0b11111).size(), 16u);

    Combination combination{.cases = {0b00110}};
    describeCombination(combination, {0b00110});
    EXPECT_EQ(combination.choice, 4);
    EXPECT_EQ(visibleText(combination.label), "V + 1");
}

TEST_F(Chapters, ACombinationKeepsItsLoadCasesWhenThoseInUseChange) {
    using enum LoadCase;
    BeamBuilder beam = plainBeam();
    beam.force(1, 1).force(2, 1, Live).force(3, 1, Extra1).support(SupportType::Pinned, 0);
    model = beam.combination({Permanent, Extra1}).combination({Permanent, Live}).build();
    // Takes the live case out of use: load 2 becomes permanent, and the support's live case does
    // not count because hasSupports is No. What remains is 1 and 4, hence the sets 1 and 5.
    model.loads[1].loadCase = Permanent;
    model.supports[0].loadCase = Live;
    model.hasSupports = Switch::No;
    enter(Lfkomb, "{Enter 3}");
    EXPECT_THAT(column(model.combinations, &Combination::cases), ElementsAre(LoadCaseSet{5}, LoadCaseSet{3}));
    // Set 5 is the second one possible. Set 3 contains the live case, no longer on offer, so it
    // keeps its cases but has choice 0.
    EXPECT_THAT(column(model.combinations, &Combination::choice), ElementsAre(2, 0));

    model.combinations.clear();
    enter(Lfkomb, "{Enter 6}");
    // Rows in an empty table propose the possible sets in turn; past the last one the proposal
    // stays at 2.
    EXPECT_THAT(column(model.combinations, &Combination::choice), ElementsAre(1, 2, 2));
}

TEST_F(Chapters, PresetsAndColumnSwitchesRuleTheOutputScope) {
    using enum Output;
    model = plainBeam().force(5, 1).build();
    model.firstVisits.resetAll();
    const auto isOn = [this](Output output) { return model.output.isOn(output); };

    (void)edit(Ausumf, "{Alt+B}{Alt+K}{PgUp}");
    EXPECT_TRUE(isOn(Loads) && isOn(LoadsSketch));
    EXPECT_FALSE(isOn(SystemSketch) || isOn(SupportsSketch) || isOn(BendingDesign) || isOn(ResultPoints));

    // The complete results go on to the switches of each combination.
    (void)edit(Ausumf, "{Alt+A}{Alt+T}{Enter}{Expect Ausgabe je Lastfallkombination}{Esc}");
    EXPECT_TRUE(isOn(SystemSketch) && isOn(EnvelopeShearDiagram) && isOn(EachCombination));
    EXPECT_FALSE(isOn(FullInputPreset) || isOn(LoadsSketch));
    EXPECT_TRUE(model.combinations[0].output.isOn(CombinationOutput::ShearDiagram));

    // Leaving the complete results keeps the switches of each combination.
    (void)edit(Ausumf, "{Alt+T}{Alt+V}{Enter}{Alt+A}{PgUp}{Expect EINGABEDATEN}{Esc}");
    // The envelope diagram is switched off in the model's output, while the combination's own
    // switches below are kept separately and survive.
    EXPECT_FALSE(isOn(EnvelopeShearDiagram));
    using enum Switch;
    EXPECT_THAT(model.combinations[0].output.values, ElementsAre(No, No, No, No, Yes, Yes, No, No));
}

}
}

namespace beam {
namespace {

// Checks what a first visit fills in by itself: nothing is typed, and Enter alone walks through
// the tables, so a changed value can only come from a proposal.
class Proposals : public Chapters {
protected:
    /// Passes the chapter's tables with Enter up to the one that shows `heading`, through `fields` of it, and leaves.
    void passUpTo(InputEnd (*chapter)(Model&), std::string heading, int fields) {
        model.firstVisits.resetAll();
        // Queued ahead of the empty script given to edit, so the Enters come from this step until
        // the heading appears; the Esc then leaves the chapter.
        repeatUntil("{Enter}", std::move(heading), times(fields, "{Enter}") + "{Esc}");
        EXPECT_EQ(edit(chapter, ""), InputEnd::Escaped);
    }
};

TEST_F(Proposals, AStoredZeroIsTheEngineersOwnEvenOnAFirstVisit) {
    // As after a save in the middle of the first visit: the rows below were typed, with a layer that wedges out.
    model = BeamBuilder().part(10).layers({{2, 100}, {8, 200}}).build();
    // Puts a copy of the left end between the two ends, giving points at 0, 5 and 10.
    model.profiles.insert(model.profiles.begin() + 1, model.profiles[0]);
    model.profiles[1].x = 5;
    model.profiles[1].layerDepth = {0, 6};
    model.layers[1].unitWeight = 0;
    passUpTo(Kennwt, "Wichte", 6);
    // The leading 0 must not be replaced by the 2 of the point before it.
    EXPECT_THAT(model.profiles[1].layerDepth, ElementsAre(0, 6, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(model.layers[1].unitWeight, 0);

    model = plainBeam()
                .column(SupportType::ColumnAbove, 2, ColumnEnd::Hinged)
                .column(SupportType::ColumnBelow, 8, ColumnEnd::Fixed)
                .build();
    model.columns[1].area = 0;
    passUpTo(Auflag, "fernes Ende", 5);
    EXPECT_EQ(model.columns[1].area, 0);
}

TEST_F(Proposals, AnEmptyRowTakesTheValuesOfTheRowAboveIt) {
    model = plainBeam()
                .column(SupportType::ColumnAbove, 2, ColumnEnd::Hinged)
                .column(SupportType::ColumnBelow, 8, ColumnEnd::Hinged)
                .build();
    // Only the support numbers are set. Unlike the column with a single zero above, these rows are
    // wholly empty and do get proposals.
    model.columns = {{.supportNumber = 1}, {.supportNumber = 2}};
    passUpTo(Auflag, "fernes Ende", 5);
    // Row 1 is filled with proposed values first, and row 2 then takes them over under its own
    // support number.
    EXPECT_EQ(model.columns[1], (Column{2, ColumnEnd::Hinged, 3, 2.0e6f, 0.01f, 0.2f}));
}

}
}
