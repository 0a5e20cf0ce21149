/*
 * Plays keystroke scripts through the whole input program on a headless host and checks what it
 * leaves behind: stored data, plan entry, bindings, description and printed list. The tests queue
 * keys with create, modify and host.play, and run starts a process that plays them to its end, so
 * one run hands its results to the next through the position's files and plan entry. Checks given
 * to host.then happen during play, at their place in the script. One long script types a complete
 * beam, and expectedBeam holds the same beam built by hand for comparison.
 */
#include "beam/input/input_fixture.h"
#include "beam/listing/work_file.h"
#include "beam/model/defects.h"
#include "beam/model/model_file.h"
#include "support/beam_models.h"

namespace beam {
namespace {

using project::Control;
using testing::HasSubstr;

/// What an engineer types, from the chapter menu of a new position to its end.
constexpr std::string_view haunchedBeamOnLayers = R"(
    # Soil layers, DIN 1045, B 35, the proposed steels and uplift mode, supports
    {Enter}2{Enter}{Enter}3{Enter}{Enter}{Enter}{Enter}j{Enter}{Enter}

    # A T section, a haunch and a higher T section; d2 and the bedded width are proposed
    {Enter}{Expect Balkenabschnitte}
    4{Enter}n{Enter}3{Enter}40{Enter}150{Enter}80{Enter}30{Enter}4{Enter}{Enter}{Enter}
    2{Enter}j{Enter}{Enter}
    6{Enter}n{Enter}{Enter}{Enter}{Enter}120{Enter}{Enter}{Enter}{Enter}{Enter}
    {PgDn}{Enter}{Expect Vouten}
    40{Enter}150{Enter}80{Enter}30{Enter}4{Enter}{Enter}{Enter}
    {Enter}{Enter}120{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}

    # Two layers, three profiles
    {Enter}Sand{Enter}Mergel{Enter}{PgDn}{Enter}
    2{Enter}8{Enter}
    5{Enter}3{Enter}{Enter}
    {Enter}2,5{Enter}9{Enter}{Enter}
    40000{Enter}60000{Enter}19{Enter}
    15000{Enter}25000{Enter}21{Enter}{Enter}

    # Two forces, a trapezoidal line load, a moment
    {Enter}{Expect Lastart}
    {Enter}1{Enter}600{Enter}{Enter}
    {Enter}11{Enter}350{Enter}2{Enter}
    3{Enter}0{Enter}12{Enter}25{Enter}35{Enter}1{Enter}
    1{Enter}6{Enter}-80{Enter}3{Enter}
    {PgDn}{Enter}

    # A spring and a column
    {Enter}{Expect Drehfeder}
    4{Enter}0{Enter}5000{Enter}80000{Enter}{Enter}
    5{Enter}11{Enter}{Enter}
    {PgDn}{Enter}{Expect fernes Ende}
    2{Enter}3,5{Enter}30000{Enter}0,000675{Enter}0,09{Enter}{Enter}

    # S, S + V, S + V + 1
    {Enter}{Expect Lastfälle}
    {Enter}Ständig{Enter}
    {Enter}Volllast{Enter}
    4{Enter}Volllast mit Wind{Enter}
    {PgDn}{Enter}

    # The loads' sketch, each combination with its table, quarter points and one point more
    {Enter}{Expect EINGABEDATEN}
    {Alt+L}{Alt+4}{Alt+5}{Enter}{Expect alle Zeilen}
    {Alt+A}{Enter}{Expect Teilung}
    3{Enter}{Enter}{Alt+E}1,25{Enter}{PgDn}{Enter}

    {Expect Ende der Eingabe}{Enter}
)";

// Stored names carry a closing zero character that takes part in equality, so an expected name
// without it would differ from the typed one.
std::string terminated(std::string_view name) {
    return base::concat(name, '\0');
}

// The script types 40, 150, 80, 30 and 4, with the flange width before the height, while Section
// takes the height first. The leading two numbers are never typed; the program has to supply them.
Section typedTee(float height) {
    return {34.0e6f, 0.01f, 40, height, 150, 30, 4, 4, 150};
}

// Holds the beam in stored form, which is not always the typed form: the column's 30000 becomes
// 30.0e6. Any change to the script must be repeated here, because the test compares the result
// down to the byte.
Model expectedBeam() {
    using enum LoadCase;
    Model beam{.beddingMethod = BeddingMethod::SoilLayers,
               .upliftMode = UpliftMode::Iterate,
               .hasSupports = Switch::Yes,
               .concreteClass = 3,
               .mainSteel = 3,
               .stirrupSteel = 3};
    // The lengths 4 + 2 + 6 make a beam of 12, and that total comes back below as the last
    // profile's position, the proposed load end and the last result point.
    beam.parts = {{PartKind::Constant, SectionShape::Tee, 4, typedTee(80)},
                  {PartKind::Haunched, SectionShape::Tee, 2, typedTee(80)},
                  {PartKind::Constant, SectionShape::Tee, 6, typedTee(120)}};
    // Part numbers count from 1, so 2 is the haunched part in the middle. Its end section is typed
    // with the new height 120 alone; the rest is accepted as proposed.
    beam.haunches = {{2, typedTee(80), typedTee(120)}};
    beam.profiles = {
        {.x = 0, .layerDepth = {2, 8}}, {.x = 5, .layerDepth = {3, 8}}, {.x = 12, .layerDepth = {2.5f, 9}}};
    beam.layers = {{terminated("Sand"), {40000, 60000}, 19}, {terminated("Mergel"), {15000, 25000}, 21}};
    // The end values of a concentrated load are what was proposed for them.
    beam.loads = {{LoadKind::Force, Permanent, 1, 12, 600, 600},
                  {LoadKind::Force, Live, 11, 12, 350, 350},
                  {LoadKind::Line, Permanent, 0, 12, 25, 35},
                  {LoadKind::Moment, Extra1, 6, 12, -80, -80}};
    // The column above takes no spring values of its own in the script. It keeps the 5000 and
    // 80000 proposed from the row before.
    beam.supports = {{SupportType::Springs, Permanent, 0, 5000, 80000},
                     {SupportType::ColumnAbove, Permanent, 11, 5000, 80000}};
    beam.columns = {{2, ColumnEnd::Fixed, 3.5f, 30.0e6f, 0.000675f, 0.09f}};
    const CombinationOutputScope tableOnly{{Switch::Yes}};
    // The bits of a combination stand for load cases, beginning with the permanent one: 0b011
    // gives "S + V" and 0b111 gives "S + V + 1". The first number is the choice in the menu; 1 and
    // 2 are proposed, while the third row types 4 and so passes over 3.
    beam.combinations = {{1, {0b001}, terminated("Ständig"_cp), terminated("S"), tableOnly},
                         {2, {0b011}, terminated("Volllast"), terminated("S + V"), tableOnly},
                         {4, {0b111}, terminated("Volllast mit Wind"), terminated("S + V + 1"), tableOnly}};
    beam.hasResultPoints = Switch::Yes;
    beam.division = Division::Quarters;
    // Quarters of the length 12 give 0, 3, 6, 9 and 12, each marked with the division. The typed
    // 1,25 has no such mark and is sorted in between 0 and 3.
    beam.resultPoints = {{0, beam.division}, {1.25f}, {3, beam.division}, {6, beam.division}, {9, beam.division},
                         {12, beam.division}};
    beam.output.set({Output::LoadsSketch, Output::EachCombination}, Switch::Yes);
    beam.output[Output::ResultPoints] = Switch::No;

    beam.firstVisits.resetAll();
    // These are the masks that the script completes. The numbers left out, such as 2, 3 and 6,
    // keep the state that resetAll gives them, and the byte comparison covers them too.
    for (const int mask : {1, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        beam.firstVisits.complete(InputMask{mask});
    return beam;
}

using BeamInput = BeamProgramTest;

// Works in two passes: the first types the beam and compares it with the expected one, the second
// confirms each field with Enter and expects the same bytes again.
TEST_F(BeamInput, ATypedBeamIsStoredExactlyAndPassingThroughItChangesNoByte) {
    run(create("F1") + std::string(haunchedBeamOnLayers) + "{Esc}");
    const Model typed = modelOf(1);
    const Model expected = expectedBeam();
    EXPECT_EQ(typed.parts, expected.parts);
    EXPECT_EQ(typed.haunches, expected.haunches);
    EXPECT_EQ(typed.profiles, expected.profiles);
    EXPECT_EQ(typed.loads, expected.loads);
    EXPECT_EQ(typed.columns, expected.columns);
    EXPECT_EQ(typed.combinations, expected.combinations);
    EXPECT_EQ(typed.resultPoints, expected.resultPoints);
    // A mismatch here prints no more than a failed condition, so the comparisons by table above
    // are what shows where the difference lies.
    EXPECT_TRUE(dataOf(1) == Datout(expected));
    EXPECT_EQ(findDefect(typed), std::nullopt);
    EXPECT_EQ(planEntry(1).name, "F1");
    EXPECT_FALSE(planEntry(1).isInterrupted());

    int fieldsPassed = 0;
    atEachRepetition = [&] { ++fieldsPassed; };
    // The data file is overwritten once the position is open. If the program left without saving,
    // this text would remain and the last byte comparison would fail.
    host.play(modify("F1")).then([] { writeFile(positionFile(1, project::kind::data), "to be replaced"); });
    repeatUntil("{Enter}", "HALLE", "{Esc}");
    run();
    // Keeps the pass from succeeding by reaching its goal early, with most fields never visited.
    EXPECT_GT(fieldsPassed, 110);
    EXPECT_TRUE(dataOf(1) == Datout(expected));
    EXPECT_EQ(messageTexts(), "");
}

TEST_F(BeamInput, TheChaptersOfANewPositionOpenInTurnAndSkipUnusedSupports) {
    // Reads the chapter menu from rows 8 to 15, one for each entry; an entry counts as open when
    // its number is on the screen. The inner function runs later, during play, and therefore has
    // to hold its own copy of the expected pattern.
    const auto expectOpen = [this](std::string expected) {
        host.then([=, this] {
            std::string open;
            for (int entry = 1; entry <= 8; ++entry)
                open += host.screen().row(7 + entry).find(std::to_string(entry)) == std::string::npos ? '-' : 'x';
            EXPECT_EQ(open, expected) << host.screen().toUtf8();
        });
    };
    host.play(create("F1"));
    expectOpen("x------x");
    host.play("{Enter}{PgDn}{Enter}");
    expectOpen("xx-----x");
    host.play("{Enter}{Enter 8}{PgDn}{Enter}{Enter}{Enter 6}{Enter}{Enter 4}{PgDn}{Enter}");
    // Chapter 5 stays closed while 6 is already open, because this beam has no supports.
    expectOpen("xxxx-x-x");
    run("{Enter}{Expect Lastfälle}{Esc}{No}{Esc}");
    EXPECT_TRUE(planEntry(1).isFree());
}

// The third part has its length 9 typed but is not finished when the save comes, so the stored
// model holds the lengths 3 and 7 alone.
TEST_F(BeamInput, ASaveInTheMiddleKeepsTheCompletedRowsAndTheInputGoesOnFromThere) {
    run(create("F1") + "{Enter}{Enter}{Enter}4{Enter}{PgDn}{Enter}{Enter}3{Enter 8}7{Enter 8}9{Enter}{Menu 118}"
                       "{Esc}{No}{Esc}");
    EXPECT_THAT(column(modelOf(1).parts, &Part::length), testing::ElementsAre(3, 7));
    EXPECT_TRUE(planEntry(1).isInterrupted());
    EXPECT_EQ(planEntry(1).control(Control::Chapter), 2);

    // The input cannot be ended before its remaining chapters.
    host.play(modify("F1")).then([this] { EXPECT_FALSE(host.screen().row(15).find('8') != std::string::npos); });
    // Goes on from the second chapter, the one noted in the plan entry, and passes through the
    // rest. Only then does the entry stop being interrupted.
    run("{Enter}{Expect B 45}{PgDn}{Enter}{Enter}{PgDn}{Enter}{Enter}{Enter 6}{Enter}{Enter 4}{PgDn}{Enter}"
        "{Enter}{Enter 2}{PgDn}{Enter}{Enter}{Enter}{Enter}{Esc}");
    EXPECT_FALSE(planEntry(1).isInterrupted());
    EXPECT_EQ(findDefect(modelOf(1)), std::nullopt);
}

TEST_F(BeamInput, EscapeLeavesTheStoredPositionAloneUnlessTheUserSavesTemporarily) {
    store("F1", support::foundationBeam());
    // The bytes are kept for the first run, which answers No and must leave them as they are. The
    // second answers Yes to the same input and stores the 9.
    const std::string before = dataOf(1);
    run(modify("F1") + "2{Enter}9{Enter}{Esc}{No}{Esc}");
    EXPECT_TRUE(dataOf(1) == before);
    run(modify("F1") + "2{Enter}9{Enter}{Esc}{Yes}{Esc}");
    EXPECT_EQ(modelOf(1).parts[0].length, 9);
    EXPECT_TRUE(planEntry(1).isInterrupted());
}

TEST_F(BeamInput, APositionOnTheCommandLineIsModifiedAtOnceAndItsBindingsAreSavedWithIt) {
    store("F1", support::BeamBuilder().part(10).bedding(20000).force(2, 1).force(8, 1).build());
    const std::string bindFile = positionFile(1, project::kind::bindings);
    bindLoads(bindFile, {2});
    // With the name as argument the script begins in the chapter menu, without the keys of modify.
    // It deletes the first load, so the bound load 2 moves up to number 1 with its value 200, and
    // its binding must move along to loadField(1).
    EXPECT_EQ(run("4{Enter}{Alt+L}{PgDn}{Enter}8{Enter}", "F1").status, 0);

    EXPECT_THAT(column(modelOf(1).loads, &Load::value), testing::ElementsAre(200));
    const auto [status, bindings] = family::LoadBindSerializeData(bindFile);
    EXPECT_THAT(column(bindings, &family::LoadBinding::field), testing::ElementsAre(loadField(1)));
}

TEST_F(BeamInput, TheDescriptionOfANamedPositionIsReachedFromTheChapterMenu) {
    store("F1", support::foundationBeam());
    EXPECT_EQ(
        run("{PgUp}{F1}{Expect 25 Zeilen zur Position}{Press OK}Achse C{Enter}{PgDn}{Enter}8{Enter}", "F1").status, 0);
    EXPECT_THAT(readFile(positionFile(1, project::kind::description)), testing::StartsWith("Achse C"));
}

TEST_F(BeamInput, ASaveInTheMiddleKeepsEachBindingWithItsLoad) {
    store("F1", support::BeamBuilder().part(10).bedding(20000).force(2, 1).force(5, 1).force(8, 1).build());
    bindLoads(positionFile(1, project::kind::bindings), {2});
    run(modify("F1") + "4{Enter}{Alt+L}{Menu 118}{Esc}{No}{Esc}");
    // Opening the position again refreshes bound loads from the saved bindings. Had the binding
    // stayed at number 2 after the deletion, the load at 8 would now read 200 instead of 1.
    run(modify("F1") + "4{Enter}{Esc}{Yes}{Esc}");
    EXPECT_THAT(column(modelOf(1).loads, &Load::value), testing::ElementsAre(200, 1));
}

TEST_F(BeamInput, DamagedDataIsReportedAndNeverOverwritten) {
    store("F1", support::foundationBeam());
    addPosition("F2", "K.603", "K rubbish");
    // The save command is given while the damaged position is reported, and its bytes must still
    // come through unchanged.
    run(modify("F1") + "8{Enter}" + modify("F2") + "{Expect beschädigt}{Menu 118}x{Esc}");
    EXPECT_EQ(dataOf(2), "K rubbish");
}

TEST_F(BeamInput, TheOutputOfAPositionWithoutResultsIsItsInputListing) {
    store("F1", support::foundationBeam());
    const platform::ProgramEnd end = run("4{Enter}F1{Enter}");
    EXPECT_THAT(base::toLower(end.next.value().name), HasSubstr("zurn32"));
    EXPECT_THAT(readFile(positionFile(1, project::kind::list)),
                testing::AllOf(HasSubstr("Balkenabschnitte"), HasSubstr("Systemskizze")));
    EXPECT_FALSE(planEntry(1).isCalculated());
}

}
}
