/*
 * Plays keyboard and mouse scripts through the main menu and checks what they leave in the plan
 * list, the position files, the messages and the call of the next program. `MainMenuTest` starts
 * at the menu, while `DirectOpeningTest` passes a position name and so bypasses it. Each `run` has
 * a new session, but files, messages and `states` add up over the runs of one test, so later
 * expectations build on earlier ones. Checks that need a position to be open sit in `then`
 * callbacks, which run once the script up to that point has been played.
 */
#include "family/services/file_services.h"
#include "mask/window/window.h"
#include "platform/drives.h"
#include "project/chain/batch_list.h"
#include "project/input_program.h"
#include "project/installation/projects.h"
#include "project/installation/set_up.h"
#include "project/position/description.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <random>

namespace project {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MainMenuTest = InputProgramTest;

// Anna creates the position and Bernd changes it. The creator stays Anna, while the owner is Bernd
// only as long as he has the position open.
TEST_F(MainMenuTest, PositionIsCreatedSavedAndReopened) {
    const auto end = run("{Expect HALLE}1{Enter}S 1{Enter}{Enter}Achse B{Enter}{PgDn}{Enter}erste{Enter}{Esc}");
    EXPECT_FALSE(end.next);
    const PlanEntry created = planEntry(1);
    EXPECT_EQ(created.flags.view(), "10000000000000011000");
    EXPECT_EQ(created.version.view(), "4.50 ");
    EXPECT_EQ(created.authorship.creator.trimmed(), "anna");
    EXPECT_EQ(dataOf(1), "erste");

    becomeUser("bernd");
    // The owner has to be read here, in the middle of the input, because it is blank again once
    // `run` returns.
    host.play("2{Enter}{Expect S 1}{Enter}{Enter}{Enter}{Expect Achse B}{PgDn}{Enter}{Expect erste}").then([&] {
        EXPECT_EQ(base::beforeNul(planEntry(1).authorship.owner.view()), "bernd");
        EXPECT_TRUE(mask::isEnabled(mask::Command::Save));
    });
    run("zweite{Enter}{Esc}");
    EXPECT_EQ(dataOf(1), "zweite");
    EXPECT_TRUE(planEntry(1).authorship.owner.isBlank());
    EXPECT_EQ(planEntry(1).authorship.creator.trimmed(), "anna");
    EXPECT_EQ(messageTexts(), "");
}

TEST_F(MainMenuTest, DescriptionScrollsAndTakesOverTheLineAbove) {
    run("1{Enter}S 1{Enter}{Enter}{Down 23}unten{Enter}{Tab}{Enter}{Expect Eingabe}{Enter}{Esc}");
    Description expected;
    expected[24] = expected[25] = "unten";
    EXPECT_EQ(Dat0(positionOf({1, planEntry(1)}, "")), expected);
}

TEST_F(MainMenuTest, NewNameMustBeFreeAndPlain) {
    addPosition("B 1", "K.603", "");
    // The name field is given a blank, then "S*", then the taken "B 1", and accepts only "S 1".
    // The first two give the wildcard message and the third the one about a taken name.
    run("1{Enter}{Enter}S*{Enter}B 1{Enter}{PgDn}{Enter}S 1{Enter}{Enter}{PgDn}{Enter}{Enter}{Esc}");
    EXPECT_THAT(messageTexts(), HasSubstr("schon vergeben"));
    EXPECT_THAT(positionNames(), ElementsAre("B 1", "S 1"));

    // A blank name and one with a wildcard are refused with the reason, for a copy as well.
    const auto refusals = [this] {
        const std::string texts = messageTexts();
        int count = 0;
        for (auto at = texts.find("weder * noch ?"); at != std::string::npos; at = texts.find("weder * noch ?", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(refusals(), 2);
    // The copy's name field starts with the source's name, so three backspaces clear "S 1" before
    // "K?" is typed. The count of 3 includes the two refusals of the first run.
    run("2{Enter}S 1{Enter}J{Enter}{Backspace 3}K?{Enter}{Esc}{Esc}");
    EXPECT_EQ(refusals(), 3);
    EXPECT_THAT(positionNames(), ElementsAre("B 1", "S 1"));
}

TEST_F(MainMenuTest, CopyTakesAllFilesAndLeavesItsSourceAlone) {
    const int source = addPosition("S 1", "K.517", "Original");
    writeFile(positionFile(source, kind::bindings), "Bindungen");
    markCalculated(source);
    const PlanEntry before = planEntry(source);

    // The first Enter after "Quelle" accepts the offered name, which is the source's own and is
    // therefore refused; "S 2" then goes through.
    host.play("2{Enter}S 1{Enter}J{Enter}{Expect Quelle}{Enter}S 2{Enter}{Enter}{PgDn}{Enter}{Expect Original}");
    run("Kopie{Enter}{Esc}");
    EXPECT_THAT(messageTexts(), HasSubstr("Name der Kopie ist schon vergeben"));
    EXPECT_EQ(planEntry(source), before);
    EXPECT_EQ(dataOf(source), "Original");
    EXPECT_EQ(dataOf(2), "Kopie");
    EXPECT_EQ(readFile(positionFile(2, kind::bindings)), "Bindungen");
    // The bindings are copied but the results are not, because the copy's model is about to differ
    // from the one that was calculated.
    EXPECT_FALSE(planEntry(2).isCalculated());
}

TEST_F(MainMenuTest, PositionIsPickedByWildcardOrButton) {
    // "S 0" belongs to another program, so no list here may show it, although it matches both "*0"
    // and "S ?". It also takes entry 1, which puts "S 10" in entry 11 and "S 20" in entry 21.
    addPosition("S 0", "K.603", "Balken");
    for (int index = 1; index <= 20; ++index)
        addPosition("S " + std::to_string(index), "K.517", "Modell " + std::to_string(index));
    const std::string open = "{Enter}{Enter}{PgDn}{Enter}";
    // The hits are "S 10" and "S 20", so one step down picks "S 20".
    run("2{Enter}*0{Enter}{Expect S 10}{Down}{Enter}" + open + "{Expect Modell 20}{Enter}{Esc}");
    EXPECT_EQ(readFile("pos_dum"), "S 10               11K.517 0        S 20               21K.517 0        ");
    // The button lists the program's positions without a pattern; 17 steps down from "S 1" reach
    // "S 18".
    run("2{Enter}{Click 6 36}{Down 17}{Enter}" + open + "{Expect Modell 18}{Enter}{Esc}");
    // "?" stands for exactly one character, so "S 10" and above are left out and the click lands
    // on "S 3".
    run("2{Enter}S ?{Enter}{Click 10 62}" + open + "{Expect Modell 3}{Enter}{Esc}");
    EXPECT_EQ(messageTexts(), "");
    run("2{Enter}X*{Enter}*{Enter}{Esc}{Expect Hauptmenü}{Esc}");
    EXPECT_THAT(messageTexts(), HasSubstr("nicht vorhanden"));
}

TEST_F(MainMenuTest, TemporarySaveIsRefusedForCalculationAndOutputUntilFinished) {
    // Leaving with Esc and Yes saves the position as unfinished. Choices 3 and 4 then both refuse
    // it, each with its own message.
    run(create("S 1") + "{Esc}{Yes}3{Enter}S 1{Enter}{Esc}4{Enter}S 1{Enter}{Esc}{Esc}");
    EXPECT_THAT(messageTexts(), HasSubstr("Unbekannt oder unfertig?"));
    EXPECT_THAT(messageTexts(), HasSubstr("nicht abgeschlossen"));
    EXPECT_EQ(planEntry(1).control(Control::Chapter), 4);
    EXPECT_TRUE(planEntry(1).authorship.owner.isBlank());

    // Enter in the field finishes the input, which sets the chapter from 4 back to 0 and lets the
    // calculation start.
    EXPECT_EQ(run(modify("S 1") + "{Enter}3{Enter}{Alt+R}").next.value().name, "RALK2.EXE");
    EXPECT_EQ(planEntry(1).control(Control::Chapter), 0);
}

TEST_F(MainMenuTest, EveryWayOutReleasesThePositionUnchanged) {
    const int number = addPosition("S 1", "K.517", "Modell");
    markCalculated(number);
    const PlanEntry before = planEntry(number);
    const std::string toDescription = "2{Enter}S 1{Enter}{Enter}{Enter}";
    const std::string toCopy = "2{Enter}S 1{Enter}J{Enter}{Expect Quelle}";
    for (const std::string& script :
         {toDescription + "{Esc}", toDescription + "{PgUp}{Esc}", modify("S 1") + "{Esc}{No}",
          modify("S 1") + "{PgUp}{Expect Positionsbeschreibung}{Esc}{No}", toCopy + "{Esc}",
          toCopy + "{Enter}S 2{Enter}{Enter}{Expect Positionsbeschreibung}{Esc}"}) {
        // The comparison takes in the whole entry, so a lock left behind, a cleared result flag or
        // a new date would each show. It is made at the menu, before the program ends, so that the
        // end cannot be what releases the position.
        host.play(script + "{Expect Hauptmenü}").then([&] { EXPECT_EQ(planEntry(number), before) << script; });
        run("{Esc}");
    }
    // A new position that is given up must not leave an entry either.
    run(create("S 2") + "{Esc}{No}{Esc}");
    EXPECT_THAT(positionNames(), ElementsAre("S 1"));
}

TEST_F(MainMenuTest, PositionWithoutItsDataIsNotOpened) {
    const int number = addPosition("S 1", "K.517", "");
    platform::removeFiles(positionFile(number, kind::data));
    // ARB1 still holds another position's model. If the missing data file went unnoticed, that
    // model would be shown as the one of "S 1".
    writeFile("arb1", "des Vorgaengers");
    run("2{Enter}S 1{Enter}{Enter}{Enter}{Esc}{Esc}");
    EXPECT_THAT(messageTexts(), HasSubstr("dat0001.001"));
    // Empty because the menu has not answered at all: the program was never asked to open an
    // input.
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(planEntry(number).authorship.owner.isBlank());
}

TEST_F(MainMenuTest, CalculationIsHandedThePositionAndTheOutputChoice) {
    addPosition("S 1", "K.517", "eins");
    addPosition("S 2", "K.517", "zwei");
    // Each script ends on position 2, by name, through the batch list, or, in the third, without
    // typing a name at all, since the position of the run before is still current.
    const std::pair<const char*, files::OutputMode> choices[] = {
        {"S 2{Enter}{Enter}", files::OutputMode::Screen},
        {"S 1{Alt+K}S 2{MouseDown 8 20}", files::OutputMode::None},
        {"{Alt+D}{Expect Erste Seite}{Enter}{Enter}17{Enter}{Enter}", files::OutputMode::Print}};
    for (const auto& [script, mode] : choices) {
        EXPECT_EQ(run(base::concat("3{Enter}", script)).next.value().name, "RALK2.EXE");
        EXPECT_EQ(Lstapcom().print.outputMode(), mode) << script;
        EXPECT_EQ(readArbi().value().number, 2) << script;
    }
    EXPECT_EQ(family::RW_Page_dbs().firstPage, 17);
    EXPECT_EQ(readFile("arb1"), "zwei");
    // The first 72 characters of STAP are two records of 36: the chosen position, then a free one,
    // which is 25 times "x" padded with blanks. The size covers 60 such records.
    const std::string freeRecord = base::padded(std::string(25, 'x'), 36);
    EXPECT_EQ(readFile("STAP").substr(0, 72), "S 2             K.517   2   0       " + freeRecord);
    EXPECT_EQ(readFile("STAP").size(), 60u * 36);
}

TEST_F(MainMenuTest, OutputShowsTheResultsOrElseTheInput) {
    const int number = addPosition("S 1", "K.517", "Modell");
    // Without results the program itself is asked to list its input, and the model is ready in
    // ARB1.
    EXPECT_FALSE(run("4{Enter}S 1{Enter}").next);
    EXPECT_THAT(states, ElementsAre(MenuState::PrintInput));
    EXPECT_EQ(readFile("arb1"), "Modell");

    markCalculated(number);
    // The second run names no position, as "S 1" is still current. With results present, another
    // program is called to show them.
    EXPECT_EQ(run("4{Enter}{Enter}").next,
              (platform::ProgramCall{"Zurn32.exe", {"/s", "K517", "/prj", "C:\\HALLE", "/pos", "S 1"}}));
}

TEST_F(MainMenuTest, ChoiceBeyondTheMenuGoesToTheProgram) {
    // The main loop has no use for state 11, so it passes control on through `Chai30` without
    // showing the field.
    run("7{Enter}");
    EXPECT_THAT(states, ElementsAre(MenuState{11}));
}

TEST_F(MainMenuTest, ProjectIsChangedOnlyBetweenPositions) {
    ASSERT_FALSE(createProject('D', 12, "Brücke"_cp));
    writeFile("nampr.txt", "alt\r\neine zweite Zeile\r\ndritte\r\n");
    host.play("{F12}{Press Wechseln}{Choose Laufwerk=[-D-]}{Press OK}{Expect Brücke}{Press OK}{Expect Brücke}");
    // During an input the last button of the dialogue is disabled, so the project cannot change
    // under an open position.
    host.play(create("S 1") + "{F12}").then([&] { EXPECT_FALSE(host.openDialog()->buttons.back().enabled); });
    run("{Press OK}{Enter}{Esc}");

    EXPECT_EQ(projread(), (Project{'D', 12, std::string("Brücke"_cp)}));
    // Only the first line is replaced by the new directory; what follows in the file has to
    // survive.
    EXPECT_EQ(readFile("nampr.txt"), "D:\\TESSORA\\W12\\D1\\\neine zweite Zeile\ndritte\n");
    EXPECT_EQ(readFile("D:\\TESSORA\\W12\\D1\\dat0001.001"), "neu");
    // `projectDirectory` is still the first project's, which must not have received the new
    // position.
    EXPECT_TRUE(plannl(projectDirectory)->positions().empty());
}

TEST_F(MainMenuTest, WriteProtectedProjectIsLeftAlone) {
    addPosition("S 1", "K.517", "");
    const std::string chainState = readFile("STAPCOM");
    const std::string folder = platform::realPath(projectDirectory).value();
    chmod(folder.c_str(), 0555);
    run("2{Enter}{Expect Hauptmenü}{Esc}");
    // From the menu, the refusal leads back to the menu. With a position name there is no menu to
    // go back to, so the program ends with a failure.
    EXPECT_EQ(run("", "S 1").status, platform::failureStatus);
    chmod(folder.c_str(), 0755);
    EXPECT_THAT(messageTexts(), HasSubstr("schreibgeschützt"));
    EXPECT_EQ(readFile("STAPCOM"), chainState);
    EXPECT_TRUE(states.empty());
}

TEST_F(MainMenuTest, SeriesProgramSpeaksOfPlansAndSkipsTheDescription) {
    // Both places are set before `run`, so that the program's own code is also among those it
    // accepts.
    identity.code = identity.allowedCodes.front() = meshSeriesCode;
    // The second "P 1" is the only step that is refused, hence the single message below. After a
    // new name the field follows directly, with no description between them.
    run("{Expect Mattenreihen}1{Enter}{Expect Neuen Plan}P 1{Enter}{Enter}{Expect Eingabe}{Enter}"
        "1{Enter}P 1{Enter}{Esc}2{Enter}*{Enter}{Expect Pläne}{Esc}3{Enter}{Expect Plan berechnen}{Esc}{Esc}");
    EXPECT_EQ(messageTexts(), "Der Name ist schon vergeben, oder im Projekt ist kein Platz mehr frei.\n");
}

TEST_F(MainMenuTest, RandomInputNeitherHangsNorLeavesALock) {
    for (const char* name : {"1", "2", "J"})
        addPosition(name, "K.517", "Modell");
    // Enter is listed four times among the 17 keys so that the scripts get deeper into the
    // dialogues than evenly chosen keys would.
    const std::vector<std::string_view> keys = {"1",       "2",       "J",     "*",      "{Enter}", "{Enter}",
                                                "{Enter}", "{Enter}", "{Up}",  "{Down}", "{PgUp}",  "{PgDn}",
                                                "{Alt+D}", "{Alt+X}", "{Tab}", "{F11}",  "{Esc}"};
    const std::vector<std::string_view> cells = {"6 20", "6 36", "9 62", "12 20", "16 38", "18 30", "25 72", "25 77"};
    // The fixed seed makes a failure repeatable. `mt19937` yields the same numbers on each
    // platform, and taking the remainder avoids the distributions, whose results differ between
    // libraries.
    std::mt19937 random(1);
    for (int round = 0; round < 60; ++round) {
        // The rounds take turns in starting with choices 1 to 4, 15 rounds each.
        std::string script = std::to_string(round % 4 + 1) + "{Enter}";
        for (int step = 0; step < 40; ++step) {
            script += random() % 5 == 0 ? base::concat("{Click ", cells[random() % cells.size()], '}')
                                        : std::string(keys[random() % keys.size()]);
        }
        startNewProcess();
        // Each round has its own host, and `mainLoop` is called directly instead of through `run`,
        // because a random script may end the program with steps left over.
        platform::HeadlessHost user;
        const platform::HostScope scope(user);
        user.beQuiet();
        // The added Esc presses back out of whatever the random keys have opened.
        user.play(script + "{Esc 8}");
        endOf([this] { mainLoop(std::nullopt); });
        for (const ListedPosition& position : plannh().positions())
            ASSERT_TRUE(position.entry.authorship.owner.isBlank()) << script;
    }
}

class DirectOpeningTest : public InputProgramTest {
protected:
    // Stores a chain state in which only the menu state is set; the next program start reads it as
    // its request.
    static void request(MenuState state) { Sstapcom({.menuState = state}); }
};

// Without a request a stored position opens for modification. The second run gives its text up, so
// the data stays at that of the first.
TEST_F(DirectOpeningTest, StoredPositionIsModifiedOrListed) {
    const int number = addPosition("S 1", "K.517", "alt");
    run("{Expect alt}neu{Enter}", "S 1");
    run("verworfen{Esc}{No}", "S 1");
    request(MenuState::PrintInput);
    run("", "S 1");
    EXPECT_THAT(states, ElementsAre(MenuState::Modify, MenuState::Modify, MenuState::PrintInput));
    EXPECT_EQ(dataOf(number), "neu");
    EXPECT_TRUE(planEntry(number).authorship.owner.isBlank());
}

TEST_F(DirectOpeningTest, InputListingNeitherReplacesResultsNorPassesForThem) {
    const int number = addPosition("S 1", "K.517", "Modell");
    markCalculated(number);
    request(MenuState::PrintInput);
    // Results exist, so they are shown instead of a listing of the input, which would otherwise
    // take their place.
    EXPECT_EQ(run("", "S 1").next, (platform::ProgramCall{"Zurn32.exe", {"/prj", "C:\\HALLE", "/pos", "S 1"}}));
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(planEntry(number).isCalculated());

    // Only the file goes; the entry's flag still claims results. The start has to notice this, ask
    // the program for the listing and clear the flag.
    platform::removeFiles(positionFile(number, kind::list));
    run("", "S 1");
    EXPECT_THAT(states, ElementsAre(MenuState::PrintInput));
    EXPECT_FALSE(planEntry(number).isCalculated());
}

TEST_F(DirectOpeningTest, UnknownPositionEndsTheProgram) {
    EXPECT_EQ(run("", "S 9").status, platform::failureStatus);
    EXPECT_EQ(messageTexts(), "S 9 POSITION NICHT VORHANDEN\n");
}

// The request is stored once and still holds for the second run. "S 2" is kept by answering Yes on
// the way out, whereas "S 3" is given up and gets no entry.
TEST_F(DirectOpeningTest, NewPositionIsMadeOnce) {
    request(MenuState::NewInput);
    run("{Enter}{Enter}{PgDn}{Enter}{Enter}", "S 1");
    run("{Enter}S 2{Enter}{Enter}{PgDn}{Enter}{PgUp}{Yes}", "XXXXXXXXXXXXXXXX");
    run("{Esc}", "S 3");
    EXPECT_THAT(positionNames(), ElementsAre("S 1", "S 2"));
}

}
}
