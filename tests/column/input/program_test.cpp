// The whole program, from its main menu to the position's files.

#include "column/input/program.h"

#include "base/text.h"
#include "column/model/data_set.h"
#include "column/position/load_fields.h"
#include "family/load_transfer/reactions.h"
#include "platform/drives.h"
#include "support/column_project.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace column::input {
namespace {

namespace kind = project::kind;
using namespace support::columns;

// Both openings start from the main menu. Tests that name the position as a program argument have
// to leave them out.
constexpr std::string_view create = "1{Enter}S 1{Enter}{Enter}{PgDn}{Enter}";
// This ends in the menu of chapters, so the keys added behind it begin with a chapter number: 3
// for the segments, 5 for the loads.
constexpr std::string_view modify =
    "2{Enter}S 1{Enter}{Enter}{Enter}{PgDn}{Enter}{Expect Eingabe ändern}{Expect Esc = Eingabe abbrechen}";

// Each block waits for the heading of its chapter first, so keys cannot run on into a wrong one.
// The creep coefficient is typed with a decimal comma, 1,8, and must arrive as 1.8.
constexpr std::string_view hallColumnKeys = R"(
    {Expect Allgemeine Daten}
    3{Enter}{Expect B 35}1,8{Enter}{Enter}{Enter}m{Enter}{Enter}j{Enter}{Enter}{Enter}

    {Expect Querschnitte}
    {Enter}0.4{Enter}0.6{Enter}0.045{Enter}0.06{Enter}3{Enter}4{Enter}0.8{Enter}6{Enter}0.5{Enter}
    {Enter}p{Enter}{Expect Betoneckpunkte}
    {Enter}0{Enter}0{Enter}{Enter}0.5{Enter}{Enter}{Enter}{Enter}0.25{Enter}{Enter}0{Enter}{Enter}1{Enter}
    {Alt+S}{Enter}0.05{Enter}0.05{Enter}3.14{Enter}{Enter}0.45{Enter}0.2{Enter}{Enter}{PgDn}{Enter}
    {Expect Polygon: Nummer}{PgDn}{Enter}

    {Expect Abschnitte}
    2.5{Enter}2{Enter}3{Enter}j{Enter}0.1{Enter}-0.05{Enter}
    {Enter}5{Enter}1{Enter}8{Enter}n{Enter}{Enter}0{Enter}0{Enter}{PgDn}{Enter}

    {Expect Lagerung}
    e{Enter}5000{Enter}k{Enter}250{Enter}{Click 10 58}e{Enter}{Expect Drehfeder am Stützenfuß}
    {Enter}80000{Enter}{Enter}{PgDn}{Enter}

    {Expect Lasten}
    Kran{Enter}{Enter}{Enter}2{Enter}{Enter}{Enter}{Enter}
    {Enter}v{Enter}2{Enter}800{Enter}{Enter}{Enter}
    {Alt+N}Wind{Enter}
    {Enter}z{Enter}{Enter}2{Enter}1.5{Enter}3{Enter}1.5{Enter}0{Enter}{PgDn}{Enter}

    {Expect Zwang}
    {Alt+2}{Enter}1{Enter}{Enter}2{Enter}0.005{Enter}{PgDn}{Enter}

    {Expect Ausgabeumfang}
    {Alt+2}{Enter}{Expect Hauptmenü}
)";

// Written out by hand from the keys above, so that the stored file is compared with something the
// input has not produced itself. Keys and model have to be changed together.
ColumnModel typedHallColumn() {
    ColumnModel model{.concreteStrength = 23,
                      .concreteModulus = 34000,
                      .steelStrainLimit = -5,
                      .creepCoefficient = 1.8f,
                      .envelopeFlag = 1,
                      .outputFlags = 0x7FE04 | 0x400020};
    // The script gives edge distances, but the model holds the distance between the bars: 0.4 less
    // twice 0.045 is 0.31, and 0.6 less twice 0.06 is 0.48.
    model.sections = {
        {.shape = RectangleShape{0.4f, 0.6f, 0.4f - 2 * 0.045f, 0.6f - 2 * 0.06f, 3, 4, {0.8f, 6}}, .sectionCode = 1},
        {.shape = PolygonShape{1, -0.25f, -0.125f, {0.4f, 9}}, .storedLeftovers = {.lengths = {1, 0, 0, 0}}}};
    // A spring typed after "e" is stored with a negative sign, 5000 as -5000, while the 250 typed
    // after "k" stays positive. The spring of 80000 at the foot follows the same rule.
    model.headSupports = {.displacementY = -5000, .displacementZ = 250};
    model.segments = {{2.5f, 2, 3, 1, 3, 0.1f, -0.05f, freeEnd}, {5, 1, 8, 4, 4, 0, 0, {-1, -1, -80000, -1}}};
    // The inclination typed in the later chapter joins the load case "Wind" and stands behind its
    // line load.
    model.loadCases = {
        {"Kran", {{LoadType::Vertical, 1, 2, 25, 0, 1.75f, 1}, {LoadType::Vertical, 2, 2, 0, 800, 1.75f, 0.7f}}},
        {"Wind", {{LoadType::LineZX, 1, 2, 1.5f, 3, 1.5f, 0}, {LoadType::Inclination, 1, 2, 0.005f, 0, 1, 1}}}};
    return model;
}

class ColumnInput : public support::ColumnProjectTest {
protected:
    // Starts the program afresh, so that nothing but the files carries over from one run to the
    // next. Keys queued before the call are played ahead of the script. Steps left over mean that
    // the program ended sooner than the script expected, and the messages are then printed with
    // the failure.
    platform::ProgramEnd run(std::string_view script, const std::vector<std::string>& arguments = {}) {
        startNewProcess();
        host.play(script);
        const platform::ProgramEnd end = endOf([&] { Ralk1(*session, arguments); });
        EXPECT_EQ(host.stepsLeft(), 0u) << messageTexts();
        return end;
    }

    static std::string dataFile() { return readFile(positionFile(1, kind::data)); }
    static std::string polygonFile() { return readFile(positionFile(1, kind::companion)); }
};

TEST_F(ColumnInput, StoresExactlyWhatIsTypedAndKeepsItThroughAnUnchangedPass) {
    run(base::concat(create, hallColumnKeys, "{Esc}"));
    const std::string data = dataFile();
    const std::string polygons = polygonFile();
    // The files are compared whole, so even a slot that no field shows must hold what the model
    // writes there.
    EXPECT_EQ(data, Kvtwr(typedHallColumn()));
    // For the second bar only the place is typed. Its area is confirmed with {Enter} and repeats
    // the 3.14 of the first.
    const PolygonRecord outline =
        polygonOf({{0, 0}, {0.5f, 0}, {0.5f, 0.25f}, {0, 0.25f}}, {{0.05f, 0.05f, 3.14f}, {0.45f, 0.2f, 3.14f}});
    EXPECT_EQ(decodePolygonCompanion(polygons), Polygons{outline});
    EXPECT_TRUE(platform::fileExists(positionFile(1, kind::reactions)));
    EXPECT_EQ(messageTexts(), "");
    EXPECT_THAT(host.dialogs(), testing::IsEmpty());

    // Every field is confirmed, also those in the two windows.
    run(base::concat(modify, R"({Enter}{Enter 9}
        {Enter 11}b{Enter}{Enter 10}{Alt+S}{Enter 6}{PgDn}{Enter}{Enter 3}{PgDn}{Enter}
        {Expect Abschnitte}{Enter 13}{PgDn}{Enter}
        {Expect Lagerung}{Enter 18}
        {Expect Kran}{Enter 11}{Alt+2}{Enter 7}{PgDn}{Enter}
        {Expect Zwang}{Alt+2}{Enter 7}{PgDn}{Enter}
        {Enter}{Expect Eingabe ändern}{Enter}{Expect Hauptmenü}{Esc})"));
    EXPECT_EQ(dataFile(), data);
    EXPECT_EQ(polygonFile(), polygons);
}

TEST_F(ColumnInput, TheLargestColumnComesThroughAllPagesUnchanged) {
    addColumn("S 1", largestColumn());
    // The file is kept as text before the run, since paging through the input must give back the
    // very same bytes.
    const std::string data = dataFile();
    run(base::concat(modify, R"({Enter}{PgDn 2}{PgDn 4}{Expect Abschnitte}{PgDn 4}{Expect Lagerung}{PgDn 2}
        {Expect 17}{Enter 4}{Enter}{Expect Lasten}{PgDn 8}{Expect Ausgabeumfang}{Enter}{Enter}{Esc})"));
    EXPECT_EQ(dataFile(), data);
}

TEST_F(ColumnInput, EscapeLeavesThePositionAsItWas) {
    addColumn("S 1", cantileverColumn());
    const std::string data = dataFile();
    // The 7.5 has already been typed when {Esc} is pressed, and {No} declines to save it.
    run(base::concat(modify, "3{Enter}7.5{Enter}{Esc}{No}{Expect Hauptmenü}{Esc}"));
    EXPECT_EQ(dataFile(), data);
}

TEST_F(ColumnInput, ASaveInTheMiddleKeepsTheNewRowsAndBindings) {
    addColumn("S 1", ColumnBuilder().segment(4, rectangle(0.3f, 0.3f)).vertical(100).build());
    // Menu 120 binds the new value to a fixed 321, and menu 118 saves. The {No} after {Esc}
    // refuses only a further save, so what menu 118 wrote must remain.
    run(base::concat(modify, R"(5{Enter}{Click 13 32}{Enter}{Enter}{Enter}
        {Menu 120}{Choose Herkunft=Festwert}{Set Festwert [kN]=321}{Press OK}{Expect Ü1}
        {Menu 118}{Expect Ü1}{Esc}{No}{Esc})"));

    EXPECT_EQ(Kvtrd(dataFile()).value().loadCases.at(0).loads.size(), 2u);
    const auto [status, bindings] = family::LoadBindSerializeData(positionFile(1, kind::bindings));
    ASSERT_EQ(bindings.size(), 1u);
    // The binding belongs to load case 1, row 2, the row added in this run, and the number 321 is
    // stored with it.
    EXPECT_EQ(bindings[0].field, (family::FieldIndex{1, 2, 1}));
    EXPECT_EQ(bindings[0].value, 321);
    project::PlanEntry entry = planEntry(1);
    // The plan entry notes that the input was broken off, and in which chapter: 5, the one opened
    // at the start of the script.
    EXPECT_EQ(entry.control(project::Control::Interrupted), 1);
    EXPECT_EQ(entry.control(project::Control::Chapter), 5);
}

TEST_F(ColumnInput, ASaveInTheMiddleKeepsBothPlanesUntilTheGeneralDataAreLeft) {
    addColumn("S 1", hallColumn());
    const ColumnModel before = Kvtrd(dataFile()).value();
    // Saving from the menu and answering {Yes} after {Esc} are two ways to the same end, and both
    // must keep the full model.
    for (const std::string_view save : {"{Menu 118}{Esc}{No}{Esc}", "{Esc}{Yes}{Esc}"}) {
        run(base::concat(modify, "1{Enter}{Click 17 21}y{Enter}{Expect nur noch in einer Richtung}{Press OK}", save));
        // Direction "y" has been chosen and confirmed, but the general data have not been left, so
        // the file still equals the earlier model, plane code included.
        EXPECT_EQ(Kvtrd(dataFile()).value(), before) << save;
        EXPECT_EQ(planEntry(1).control(project::Control::Interrupted), 1);
    }
}

TEST_F(ColumnInput, AnInputWhoseSaveHasFailedIsOfferedForSavingAgain) {
    addColumn("S 1", cantileverColumn());
    const auto allowWriting = [](bool allowed) {
        // Mode 0444 takes away the right to write, so that the save fails, and 0644 gives it back.
        // The file has to exist already, because its real path is looked up.
        ASSERT_EQ(::chmod(platform::realPath(positionFile(1, kind::data)).value().c_str(), allowed ? 0644 : 0444), 0);
    };
    // The order matters: writing is forbidden just before the {Enter} that saves, and allowed
    // again before {Yes} asks for the second try. Forbidden any earlier, it could hit other steps.
    host.play(base::concat(modify, "3{Enter}7.5{Enter}{PgDn 8}{Enter}")).then([&] { allowWriting(false); });
    host.play("{Enter}").then([&] { allowWriting(true); });
    run("{Yes}{Esc}");
    EXPECT_NE(messageTexts(), "");
    EXPECT_EQ(Kvtrd(dataFile()).value().segment(1).length, 7.5f);
}

TEST_F(ColumnInput, AWorkFileThatCannotBeWrittenFailsTheSaveButNotTheInput) {
    addColumn("S 1", cantileverColumn());
    // The fault lasts as long as the object does: one callback creates it, the next destroys it.
    // The optional therefore lives outside both of them and must outlast the run.
    std::optional<platform::WriteFault> fullDisk;
    host.play(base::concat(modify, "3{Enter}7.5{Enter}{PgDn 8}{Enter}")).then([&] { fullDisk.emplace(1); });
    host.play("{Enter}").then([&] {
        // Makes sure that the fault was really met. Without this, a save that never touched the
        // disk would pass unnoticed.
        EXPECT_TRUE(fullDisk->struck());
        fullDisk.reset();
    });
    run("{Yes}{Esc}");
    EXPECT_THAT(messageTexts(), testing::HasSubstr("ARB1"));
    EXPECT_EQ(Kvtrd(dataFile()).value().segment(1).length, 7.5f);
}

TEST_F(ColumnInput, ANamedPositionIsOpenedAtOnceAndEndsTheProgram) {
    addColumn("S 1", cantileverColumn());
    // The script starts in the chapters at once, without the keys of the main menu. After the last
    // {Enter} the program ends with status 0 instead of going back to that menu.
    const platform::ProgramEnd end = run("3{Enter}7.5{Enter}{PgDn 8}{Enter}{Enter}", {"S 1"});
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(Kvtrd(dataFile()).value().segment(1).length, 7.5f);
}

TEST_F(ColumnInput, TheDescriptionOfANamedPositionIsReachedFromTheChapterMenuAndHasItsHelp) {
    addColumn("S 1", cantileverColumn());
    // The description is opened twice: once to type and keep a line, and once to leave with {Esc},
    // after which the chapter menu must appear again.
    run(R"({PgUp}{Expect Positionsbeschreibung}{F1}{Expect 25 Zeilen zur Position}{Press OK}
        Achse B{Enter}{PgDn}{Enter}{Expect Eingabe ändern}{PgUp}{Esc}{Expect Eingabe ändern}8{Enter})",
        {"S 1"});
    EXPECT_THAT(readFile(positionFile(1, kind::description)), testing::StartsWith("Achse B"));
}

TEST_F(ColumnInput, HandsOverToTheListOutputAndToTheCalculation) {
    addColumn("S 1", hallColumn());
    // The run ends by naming the program to start next. The name is put in upper case, so its
    // spelling in the code does not matter.
    EXPECT_THAT(base::toUpper(run("4{Enter}S 1{Enter}").next.value().name), testing::StartsWith("ZURN32"));
    // The list must already be written when the next program is named.
    EXPECT_THAT(readFile(positionFile(1, kind::list)), testing::HasSubstr("Vertikallast"));
    EXPECT_THAT(base::toUpper(run("3{Enter}S 1{Alt+R}").next.value().name), testing::StartsWith("RALK2"));
}

}
}
