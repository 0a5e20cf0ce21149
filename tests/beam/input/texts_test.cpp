/*
 * Checks that the program's texts fit the screen and that its help matches its fields. The first
 * test measures each text against the width of its place. The second asks for help at each field
 * of several different beams, counts the requests, and compares the dialogs shown with the topics
 * in the help index.
 */
#include "beam/input/input_fixture.h"
#include "beam/texts.h"
#include "forms/texts/text_table.h"
#include "mask/help/help_index.h"
#include "support/beam_models.h"

#include <set>

// A text that the code names exists, or the code would not compile. Here it is shown to fit.

namespace beam {
namespace {

using BeamTexts = BeamChapterTest;

TEST_F(BeamTexts, EveryTextFitsItsPlace) {
    // Pairs a width in columns with the text ranges that must fit into it. The same width may
    // appear twice for different parts of the screen.
    struct Place {
        int columns;
        std::vector<forms::TextRange> texts;
    };
    const std::vector<Place> places{
        {76, {{forms::TextNumber{1}, forms::TextNumber{983}}}}, // a message box
        {22,
         {text::beddingMethodLabel, text::designCodeLabel, text::upliftLabel, text::chapters, text::outputScopeTitle}},
        {22, {text::sectionSketchesLabel, text::resultPointsOutputLabel, text::hasResultPointsLabel}},
        {24, {{text::sectionValuesLabel, text::columnOffLabel}, text::eachCombinationLabel}},
        {19, {text::mainSteelLabel, text::safetyFactorLabel, text::ownGradeLabel, text::bendingModeLabel}},
        {13, {text::shortPresetLabel, text::fullPresetLabel, text::allCombinationsLabel}},
        // Beside a sketch
        {17, {text::partsTitle}},
        {16, {text::loadSigns, text::supportsTitle}},
        {15, {text::beddingTitle, text::soilProfilesTitle, text::layerValuesTitle, text::resultPointsTitle}},
        {11, {text::haunchesTitle, text::columnsTitle, text::loadsTitle}},
        // The entries of a choice, up to the next field
        {35, {text::beddingMethods, text::upliftModes, text::bendingModes, text::areasChoices}},
        {27, {text::strutChoices}},
        {16, {text::loadKinds, text::supportTypes}},
        {13, {text::columnEnds, text::globalConcreteNames, text::dinConcreteNames, text::partialConcreteNames}},
        {11, {text::loadCaseChoices}},
        {8, {text::sectionShapes, text::concreteShares, text::inertiaLabel}},
        {6, {text::haunchEnds}},
    };
    for (const Place& place : places) {
        for (const forms::TextRange range : place.texts) {
            // A range is split into its single texts, and each must fit alone; the longest choice
            // of a list therefore decides.
            for (const std::string& words : forms::Extqel(range))
                EXPECT_LE(base::length(words), place.columns) << base::toUtf8(words);
        }
    }
}

/// Together they open every mask and switch every field on.
std::vector<Model> variedBeams() {
    using support::BeamBuilder;
    // Each beam adds masks or fields that the others lack. This one brings supports with springs,
    // result points and the output of each combination.
    Model tees = support::foundationBeam();
    tees.supports.push_back({SupportType::Springs, LoadCase::Permanent, 3.3f, 10, 10});
    tees.output[Output::EachCombination] = tees.hasResultPoints = Switch::Yes;

    Model layered =
        BeamBuilder().design(DesignCode::GlobalFactor).part(8).layers({{2, 9000}, {6, 20000}}).force(4, 9).build();
    // Class 7 is used together with a grade of its own, which switches on a further field.
    layered.concreteClass = 7;
    layered.concreteGrade = 350;

    const Section stiffness{.elasticity = 2.1e8f, .inertia = 0.001f, .beddedWidth = 30};
    Model steel = BeamBuilder().part(4, stiffness).haunch(2, stiffness, stiffness).bedding(9000).force(4, 9).build();
    // The haunched part needs the shape as well as the constant one, so the loop covers both.
    for (Part& part : steel.parts)
        part.shape = SectionShape::Stiffness;

    return {tees, layered, steel, support::foundationBeam(DesignCode::PartialFactor)};
}

using BeamHelp = BeamProgramTest;

TEST_F(BeamHelp, EveryFieldHasATopicAndEveryTopicAField) {
    // The description, then the menu of the new position.
    run("1{Enter}NEU{Enter}{Enter}{F1}{Press OK}{PgDn}{Enter}{Expect DIREKTANSPRUNG}{F1}{Press OK}{Esc}{Esc}");
    // The script above has already asked for help twice, in the description and in the menu. Each
    // repetition below adds one request.
    std::size_t requests = 2;
    atEachRepetition = [&] { ++requests; };
    for (const Model& beam : variedBeams()) {
        // The running count makes the names differ, since each beam raises it before the next is
        // stored.
        const std::string name = "F" + std::to_string(requests);
        store(name, beam);
        host.play(modify(name));
        repeatUntil("{F1}{Press OK}{Enter}", "HALLE", "{Esc}");
        run();
    }
    // Equality means that each request opened exactly one dialog and that nothing else opened any.
    EXPECT_EQ(host.dialogs().size(), requests);

    // Many fields share a topic, so the sets reduce the dialogs to different contents and the
    // index to different first lines. Equal sizes then show that no written topic was left
    // unshown.
    std::set<std::vector<std::string>> shown;
    for (const platform::Dialog& dialog : host.dialogs())
        shown.insert(dialog.lines);
    std::set<int> written;
    const std::string index = readFile("mivo.num");
    // Topics count from 1, and the index length divided by the record length gives the last one.
    // Numbers without an entry or without a first line have no text and are passed over.
    for (int topic = 1; topic <= base::length(index) / mask::HelpIndexEntry::recordLength; ++topic) {
        if (const auto entry = mask::HelpIndexEntry::find(index, topic); entry && entry->firstLine > 0)
            written.insert(entry->firstLine);
    }
    EXPECT_EQ(shown.size(), written.size());
    EXPECT_EQ(messageTexts(), "");
}

}
}
