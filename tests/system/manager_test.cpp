/*
 * Runs the real manager as a child process on a freshly made example project and judges it by exit
 * status, output, PDFs and the project's files. The fixture's constructor makes the project; a
 * test then starts the manager with arguments through `rzman`, or with a script for its window
 * through `play`. Both take the program from `programFolder`, which a test that exchanges programs
 * first turns to an installed copy. Between runs the tests alter plan entries and files directly,
 * to set up what other users or failed programs leave behind.
 */
#include "family/load_transfer/reactions.h"
#include "files/path_table.h"
#include "platform/drives.h"
#include "platform/locks.h"
#include "project/chain/batch_list.h"
#include "project/chain/chain_state.h"
#include "project/installation/projects.h"
#include "support/child_process.h"
#include "support/column_project.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;
using namespace project;
using support::ProcessResult;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// An installation that the real manager has made, with the example project.
class ManagerTest : public support::ColumnProjectTest {
protected:
    // The values are position numbers, as `positionFile` and `planEntry` take them, so they have
    // to follow the order of the positions in the example project.
    enum Slot { S1 = 1, S2, S3, S4, F1, F2 };

    ManagerTest() { initialise(); }

    // Begins by removing drive C, because a test may call it again after the constructor has, to
    // have the project made by another copy of the manager.
    void initialise() {
        fs::remove_all(installation.folder() + "/C");
        const ProcessResult result = rzman({"--init", "--examples"});
        EXPECT_EQ(result.status, 0) << result.output;
        files::Pfadx();
    }

    // `variable` stands where env accepts an assignment or an option, so a caller can also pass
    // `--unset=NAME`. It replaces the default: such a call no longer sets TESSORA_HEADLESS itself.
    // The working folder is the root, so the manager cannot rely on being started in its own.
    ProcessResult rzman(std::vector<std::string> arguments, const std::string& variable = "TESSORA_HEADLESS=1") const {
        arguments.insert(arguments.begin(), {"env", "-C", "/", variable, programFolder + "/rzman"});
        return support::ChildProcess(arguments).finish();
    }

    // Every call overwrites the same script file, so two managers that run at once need files of
    // their own. A part headed by a program's name in brackets, such as [ralk1], holds the input
    // for that program once the window has started it.
    ProcessResult play(std::string_view script) const {
        const std::string file = installation.folder() + "/script";
        EXPECT_FALSE(platform::replaceRealFile(file, script));
        return rzman({}, "TESSORA_SCRIPT=" + file);
    }

    /// From now on the programs are those of a copy that `cmake --install` has made.
    void useInstalledCopy() {
        // The copy lies within the test's own installation folder, so programs can be exchanged
        // there without touching the built ones. The project made by the constructor stays as it
        // is; only later starts use the copy.
        const std::string prefix = installation.folder() + "/prefix";
        const ProcessResult result =
            support::ChildProcess({TESSORA_CMAKE, "--install", TESSORA_BUILD, "--prefix", prefix}).finish();
        ASSERT_EQ(result.status, 0) << result.output;
        programFolder = prefix + "/bin";
    }

    // Call `useInstalledCopy` first: until then `programFolder` is the folder of the built
    // programs, and the script would overwrite one that other tests run. The permissions are set
    // because a shell script must be executable to be started by its name.
    void replaceProgram(const std::string& name, const std::string& shellCommands) const {
        const std::string path = programFolder + '/' + name;
        ASSERT_FALSE(platform::replaceRealFile(path, "#!/bin/sh\n" + shellCommands + '\n'));
        fs::permissions(path, fs::perms::owner_all);
    }

    std::string pdfPath(const std::string& position) const {
        return installation.folder() + "/pdf/Beispiele/" + position + ".pdf";
    }

    // The layout option keeps the columns and lines of the page, on which patterns that span
    // several words or two lines depend; the final dash sends the text to the output that is
    // returned.
    std::string pdfText(const std::string& position) const {
        const ProcessResult result = support::ChildProcess({"pdftotext", "-layout", pdfPath(position), "-"}).finish();
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }

    // A reaction that is missing counts as 0, which lies hundreds of kN from the expected forces
    // and so fails the comparison instead of ending the test with an exception.
    static double footForce(Slot column) {
        const auto data = family::LoadSerializeData(positionFile(column, kind::reactions)).content;
        return family::LoadGetReactionValue(data, {.kind = family::ReactionKind::AxialForce}).content.value_or(0);
    }

    // Alters a copy of the entry and writes it back whole, so it must not run while a manager may
    // be changing the same entry.
    static void change(Slot slot, const std::function<void(PlanEntry&)>& alter) {
        PlanEntry entry = planEntry(slot);
        alter(entry);
        setPlanEntry(slot, entry);
    }

    // Initialised before the constructor's body runs, which already starts the manager from here.
    std::string programFolder = fs::path(support::programPath("rzman")).parent_path();
};

// The loads and the weight of 25 kN/m3.
constexpr double footForceOfS1 = 480 + 25 * 0.4 * 0.5 * 6;
// The round shaft weighs 8.66 kN, which gives 858.66 kN.
constexpr double footForceOfS2 = 850 + 25 * 3.14159 * 0.175 * 0.175 * 3.6;
// S4 carries the whole foot force of S2: 858.66 + 520 + 12.86 = 1391.52 kN.
constexpr double footForceOfS4 = footForceOfS2 + 520 + 25 * 0.35 * 0.35 * 4.2;

TEST_F(ManagerTest, AnInstalledCopyCalculatesEveryExampleSourcesFirst) {
    useInstalledCopy();
    initialise();
    // The reverse of the plan's order puts F1 before S1 and S4 before S2, whose forces they take.
    // The manager has to calculate the sources first and still report in the order of the
    // arguments, since the output is compared as a whole.
    const std::vector<std::string> names{"F2", "F1", "S4", "S3", "S2", "S1"};
    std::vector<std::string> arguments{"--calculate"};
    std::string expected;
    for (const std::string& name : names) {
        arguments.push_back(name);
        expected += name + ": berechnet -> " + pdfPath(name) + '\n';
    }

    const ProcessResult result = rzman(arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, expected);
    EXPECT_NEAR(footForce(S1), footForceOfS1, 0.1);
    EXPECT_NEAR(footForce(S4), footForceOfS4, 0.1);
    for (const std::string column : {"S1", "S2", "S3", "S4"})
        EXPECT_THAT(pdfText(column), AllOf(HasSubstr("ist konvergiert"), Not(HasSubstr("ACHTUNG")))) << column;
    // 510.0 is the foot force of S1, 480 + 30, which the beam has taken over as its load.
    EXPECT_THAT(pdfText("F1"), AllOf(HasSubstr("klaffender Fuge"), HasSubstr("510.0")));
    for (const ListedPosition& position : plannh().positions())
        EXPECT_TRUE(position.entry.isCalculated() && position.entry.authorship.owner.isBlank()) << position.number;
    EXPECT_EQ(Lstapcom().print.outputMode(), files::OutputMode::Screen);
}

TEST_F(ManagerTest, AColumnHasItsSourceCalculatedWithoutAnybodyToAsk) {
    const ProcessResult result = rzman({"--calculate", "S4"});
    EXPECT_EQ(result.status, 0) << result.output;
    // S2 is not named in the command, yet 858.66 kN of the expected force come from it.
    EXPECT_NEAR(footForce(S4), footForceOfS4, 0.1);
    EXPECT_FALSE(platform::fileExists("Arb_LW"));
}

// 2100 kN on a cantilever 0.30 x 0.30 x 4 m: 9 % of steel do not carry the moment of second order.
TEST_F(ManagerTest, APositionWhoseListProvesNothingIsCalculatedButNotProved) {
    using support::columns::ColumnBuilder;
    changeColumn(
        S1,
        ColumnBuilder().segment(4, support::columns::rectangle(0.3f, 0.3f)).vertical(1200).horizontal(20, 0).build());
    const ProcessResult result = rzman({"--calculate", "S1", "S2"});
    // A failed proof is a result, not an error: the status stays 0 and the list is still written.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output,
              "S1: berechnet, nicht nachgewiesen -> " + pdfPath("S1") + "\nS2: berechnet -> " + pdfPath("S2") + '\n');
    EXPECT_THAT(pdfText("S1"), HasSubstr("NICHT NACHGEWIESEN"));
    EXPECT_THAT(play("{Screen}{Press Beenden}").output, HasSubstr("berechnet, nicht nachgewiesen"));
}

TEST_F(ManagerTest, AnEarlierResultIsNeverTakenForThisRunsAndTheBatchGoesOn) {
    // Gives every position a result and a PDF first, so that each refusal below meets an old
    // result that could be mistaken for a new one.
    ASSERT_EQ(rzman({"--calculate", "S1", "S2", "S3", "S4", "F1", "F2"}).status, 0);
    change(S2, [](PlanEntry& entry) { entry.authorship.owner = "bert"; });
    change(S3, [](PlanEntry& entry) { entry.control(Control::Interrupted) = 1; });
    writeFile(positionFile(F2, kind::data), "damaged");

    // S4 stops because its source is locked.
    for (const std::string name : {"S9", "S2", "S3", "S4", "F2"}) {
        // S1 comes after the refused position, so its line shows that the batch went on; the
        // status is 1 all the same.
        const ProcessResult result = rzman({"--calculate", name, "S1"});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_THAT(result.output, AllOf(HasSubstr(name + ": NICHT berechnet"), HasSubstr("S1: berechnet")));
    }
    // A locked position keeps the result it had, whereas the attempt on the damaged F2 costs it
    // both its result and its PDF.
    EXPECT_TRUE(planEntry(S2).isCalculated());
    EXPECT_FALSE(planEntry(F2).isCalculated());
    EXPECT_FALSE(fs::exists(pdfPath("F2")));
}

TEST_F(ManagerTest, ACrashCostsOnlyItsOwnPositionAndLeavesItFree) {
    useInstalledCopy();
    // $$ is the shell's own process number, so the program dies by a signal and cannot tidy up or
    // report anything.
    replaceProgram("mivo2", "kill -KILL $$");
    // The script in place of mivo2 never enters an owner, so the test enters the one that a killed
    // program would leave.
    change(F2, [](PlanEntry& entry) { entry.authorship.owner = "anna"; });

    const ProcessResult result = rzman({"--calculate", "S1", "F2", "S2"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output,
                AllOf(HasSubstr("S1: berechnet"), HasSubstr("F2: NICHT berechnet"), HasSubstr("S2: berechnet")));
    EXPECT_TRUE(planEntry(F2).authorship.owner.isBlank());
}

TEST_F(ManagerTest, NoPdfShowsResultsThatHaveChangedSinceItWasWritten) {
    const auto written = [this](const std::string& name) { return fs::last_write_time(pdfPath(name)); };
    // The list must exist when this is called, as the real path is used without a check.
    const auto calculated = [](Slot slot) {
        return fs::last_write_time(*platform::realPath(positionFile(slot, kind::list)));
    };
    ASSERT_EQ(rzman({"--calculate", "S2"}).status, 0);

    // Somebody else saves S2's input anew, and S4 has it calculated again as its source.
    change(S2, [](PlanEntry& entry) { entry.setFile(kind::list, false); });
    fs::remove(*platform::realPath(positionFile(S2, kind::list)));
    // The third trace of a save, after the plan's flag and the list file: the reactions remain but
    // no longer count as calculated. With one argument the function reads the file, with two it
    // writes it.
    family::ReactionData names = family::LoadSerializeData(positionFile(S2, kind::reactions)).content;
    names.calculated = false;
    ASSERT_EQ(family::LoadSerializeData(positionFile(S2, kind::reactions), names), family::TransferStatus::Ok);
    const auto before = written("S2");
    ASSERT_EQ(rzman({"--calculate", "S4"}).status, 0);
    // S2 got a new list though only S4 was asked for, so its PDF has to be renewed too. The PDF
    // may bear the same time as the list if both fall within one step of the file clock.
    EXPECT_GT(calculated(S2), before);
    EXPECT_GE(written("S2"), calculated(S2));

    // An input saved in a chain from the window leaves no list.
    const ProcessResult saved = play("{DoubleClick S2}{Press Beenden}\n[ralk1]\n8{Enter}");
    EXPECT_EQ(saved.status, 0) << saved.output;
    EXPECT_FALSE(planEntry(S2).isCalculated());
    EXPECT_FALSE(fs::exists(pdfPath("S2")));
    EXPECT_TRUE(fs::exists(pdfPath("S4")));
}

TEST_F(ManagerTest, AResultThatAChangedSourceHasOvertakenIsShownOutdated) {
    ASSERT_EQ(rzman({"--calculate", "S1", "F1", "S4"}).status, 0);
    // The input of S2 is saved.
    const ProcessResult result = play("{Screen}{DoubleClick S2}{Screen}{Press Beenden}\n[ralk1]\n8{Enter}");
    EXPECT_EQ(result.status, 0) << result.output;
    // The first window shown ends at its button [Beenden]. Were that text missing, `before` would
    // take in the whole output and `after` would be empty, and the expectations on `after` would
    // fail.
    const std::string before = result.output.substr(0, result.output.find("[Beenden]"));
    const std::string after = result.output.substr(before.size());
    EXPECT_THAT(before, AllOf(HasSubstr("Last aus S2 berechnet"), HasSubstr("Last aus S1 berechnet"),
                              Not(HasSubstr("veraltet"))));
    EXPECT_THAT(after, AllOf(HasSubstr("Last aus S2 veraltet (S2 nicht aktuell)"), HasSubstr("Last aus S1 berechnet")));

    // A beam keeps the value that it found: that its source has been calculated since says that it is outdated.
    ASSERT_EQ(rzman({"--calculate", "S1"}).status, 0);
    // The input of S1 has not changed, only its calculation is newer than the value held by F1;
    // that alone makes the load outdated.
    EXPECT_THAT(play("{Screen}{Press Beenden}").output, HasSubstr("Last aus S1 veraltet (S1 nicht aktuell)"));
}

TEST_F(ManagerTest, TwoWhoCreateProjectsAtTheSameMomentGetOneEach) {
    constexpr int projectsEach = 15;
    const auto start = [this](const std::string& user) {
        std::string script;
        for (int count = 1; count <= projectsEach; ++count)
            script += "{Press Neues Projekt}{Set Name=" + user + std::to_string(count) + "}{Press Anlegen}";
        // One file per user, because both managers read their scripts at the same time.
        const std::string file = installation.folder() + "/script-" + user;
        EXPECT_FALSE(platform::replaceRealFile(file, script + "{Press Beenden}"));
        return std::make_unique<support::ChildProcess>(
            std::vector<std::string>{"env", "-C", "/", "TESSORA_SCRIPT=" + file, programFolder + "/rzman"});
    };
    // Both are started before either is waited for; otherwise the two would create their projects
    // one after the other and never meet.
    const auto anna = start("anna");
    const auto bert = start("bert");
    for (support::ChildProcess* user : {anna.get(), bert.get()}) {
        const ProcessResult result = user->finish();
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_THAT(result.output, Not(HasSubstr("schon ein Projekt")));
    }
    // The example project and 15 for each user make 31.
    EXPECT_EQ(projectsOn('C').size(), std::size_t{1 + 2 * projectsEach});
}

TEST_F(ManagerTest, ABatchTakesSixtyPositionsThatHaveNothingButTheirData) {
    const std::string data = readFile(positionFile(S2, kind::data));
    std::vector<std::string> arguments{"--calculate"};
    for (int count = 1; count <= batchCapacity; ++count) {
        arguments.push_back("Stütze " + std::to_string(count));
        // The command line takes the name in UTF-8, while the plan holds it in the program's code
        // page. No list or reactions are added, so the batch must manage with the data alone.
        addPosition(base::fromUtf8(arguments.back()), columnPair.code, data);
    }
    const ProcessResult full = rzman(arguments);
    EXPECT_EQ(full.status, 0) << full.output;
    EXPECT_THAT(pdfText("Stütze 60"), HasSubstr("Stütze 60"));

    // The 61st name has the whole command refused, even though S1 by itself could be calculated.
    arguments.push_back("S1");
    const ProcessResult tooMany = rzman(arguments);
    EXPECT_EQ(tooMany.status, 1);
    EXPECT_THAT(tooMany.output, HasSubstr("höchstens 60"));
}

TEST_F(ManagerTest, LeavesTheWorkFilesToAChainThatIsRunning) {
    const platform::ChainLock otherChain;
    // Without this variable the manager does not pass for a part of the chain that holds the lock,
    // which `otherChain` keeps until the test ends.
    const ProcessResult result = rzman({"--calculate", "S1"}, "--unset=TESSORA_CHAIN_LOCK");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr("läuft bereits"));
    // The refusal has to come before any work file is written, or the running chain would find its
    // own replaced.
    EXPECT_FALSE(platform::fileExists("STAP"));
}

TEST_F(ManagerTest, TellsTheInputProgramWhatIsWantedBeforeEveryStart) {
    useInstalledCopy();
    // It shows line 22 of STAPCOM, and ends in a second manager.
    const std::string echo = "echo $(basename $0) $(sed -n 22p $TESSORA_HOME/C/TESSORA/X9R/STAPCOM) $@\n"
                             "exec $(dirname $0)/rzman /s K517";
    replaceProgram("ralk1", echo);
    replaceProgram("mivo1", echo);

    const ProcessResult result = play("{Press Neue Stütze}{DoubleClick F2}{Row S3}{Press Liste anzeigen}"
                                      "{Press Balkenprogramm}{Press Beenden}");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "ralk1 1 XXXXXXXXXXXXXXXX\nmivo1 3 F2\nralk1 5 S3\nmivo1 3\n");
}

TEST_F(ManagerTest, ALoadBoundInTheMainMenuToAnotherPositionsReactionIsListedWithIt) {
    // S2 needs a result first, for its foot force is what the load is bound to.
    ASSERT_EQ(rzman({"--calculate", "S2"}).status, 0);
    // Through the column program's menu: the second load of S1, a vertical force, is bound to half the foot force of
    // S2; the input listing follows.
    const ProcessResult result = play(R"({Press Stützenprogramm}{Press Beenden}
        [ralk1]
        2{Enter}S1{Enter}{Enter}{Enter}{PgDn}{Enter}{Expect Eingabe ändern}5{Enter}{Expect Volllast mit Wind}
        {Enter}{Click 13 47}{Menu 120}{Choose Position=S2}{Set Faktor=0.5}{Press OK}{Expect V1}
        {PgDn}{Enter}{PgDn}{Enter}{PgDn}{Enter}{Expect Hauptmenü}4{Enter}S1{Enter})");
    EXPECT_EQ(result.status, 0) << result.output;

    const std::string list = pdfText("S1");
    EXPECT_THAT(list, HasSubstr("V1         Pos. S2"));
    // The first group is the full force of S2, 858.66, and the second what is applied after the
    // factor 0.500, 429.33. The pattern runs over a line break, since the list prints them on
    // successive lines.
    const std::regex bound(R"(N I\. Ord\. += +(\d+\.\d\d)\n +Faktor +0\.500 +angesetzte Last += +(\d+\.\d\d))");
    std::smatch values;
    ASSERT_TRUE(std::regex_search(list, values, bound)) << list;
    EXPECT_NEAR(std::stod(values[1]), footForceOfS2, 0.01);
    EXPECT_NEAR(std::stod(values[2]), footForceOfS2 / 2, 0.01);
}

TEST_F(ManagerTest, TheWindowComesBackWithWhatTheChainHasDone) {
    // The script goes on after each calculation, so the window must return twice. S2 is counted
    // among the 6 again although it has just been calculated.
    const ProcessResult result =
        play("{Row S2}{Press Berechnen}{Press Alle berechnen}{Expect 6 von 6}{Press OK}{Press Beenden}");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, Not(HasSubstr("Fehler")));
    EXPECT_TRUE(planEntry(F2).isCalculated());
}

}
