/*
 * Checks what a save writes, drops, keeps or refuses when something interferes: another user, a
 * second process, a failed write, a missing drive or the program's own saver. Most tests play an
 * input up to some point, let a queued callback change the files or the session, and then play the
 * rest; the order of `play`, `then` and `run` is therefore the order of events. In these scripts
 * F11 saves in the middle of an input and Enter finishes it. `FailingSaveTest` does without
 * scripts and calls `Pabspr` directly, once for each write that can fail.
 */
#include "project/position/save.h"

#include "family/services/position_lock.h"
#include "mask/fields/numeric_field.h"
#include "platform/drives.h"
#include "platform/real_file.h"
#include "project/bindings/bindings.h"
#include "project/chain/print_control.h"
#include "project/input_program.h"
#include "project/installation/projects.h"
#include "project/installation/set_up.h"
#include "project/position/current_position.h"
#include "project/position/opening.h"
#include "support/transfer_project.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace project {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public InputProgramTest {
protected:
    /// Runs when the script so far has been played.
    void meanwhileAsBernd(std::function<void()> work) {
        // `work` is copied into the callback because it runs long after this function has
        // returned. Changing back to Anna matters, since the rest of the script is played as her.
        host.then([work] {
            becomeUser("bernd");
            work();
            becomeUser("anna");
        });
    }
};

TEST_F(SaveTest, DropsTheResultsAndSparesWhatIsNotItsOwn) {
    const int number = addPosition("S 1", "K.517", "Modell");
    markCalculated(number);
    // Of these kinds only 15 outlives the save. The file of position 11 checks that the clean-up
    // for position 1 does not reach a similar name.
    for (const int fileKind : {2, 7, 15, 101, 250})
        writeFile(positionFile(number, fileKind), "");
    writeFile(positionFile(11, 101), "");
    run(modify("S 1") + "{Enter}{Esc}");
    EXPECT_THAT(platform::findFiles(base::concat(projectDirectory, "dat*")),
                ElementsAre("dat0001.000", "dat0001.001", "dat0001.015", "dat0011.101"));
    EXPECT_FALSE(planEntry(number).isCalculated());
}

TEST_F(SaveTest, KeepsTheDataOfAnEntryThatLackedItsFlag) {
    const int number = addPosition("S 1", "K.517", "alt");
    PlanEntry entry = planEntry(number);
    entry.setFile(kind::data, false);
    setPlanEntry(number, entry);
    // The calculation trusts the flag and refuses the position, but opening it for input still
    // works, and the save then sets the flag.
    run("3{Enter}S 1{Enter}{Esc}" + modify("S 1") + "neu{Enter}{Esc}");
    EXPECT_EQ(messageTexts(), "Fehlen die Eingabedaten?\n");
    EXPECT_EQ(dataOf(number), "neu");
    EXPECT_TRUE(planEntry(number).hasFile(kind::data));
}

TEST_F(SaveTest, WorkFileThatCannotBeWrittenDoesNotEndTheInput) {
    std::optional<platform::WriteFault> diskFull;
    // The fault starts only after the position is open, so it hits the first write of the F11
    // save, that of ARB1. The `optional` outside the callback keeps it in force until then.
    host.play(create("S 1")).then([&] { diskFull.emplace(1); });
    run("{F11}Arbeit{Enter}{Esc}");
    EXPECT_THAT(messageTexts(), HasSubstr("ARB1"));
    EXPECT_EQ(dataOf(1), "Arbeit");
}

TEST_F(SaveTest, KeepsAFileWhoseFlagTheProgramsSaverSets) {
    hooks.saver = [] {
        // The saver asks the session for its paths, because the position's number can change
        // before the save: Bernd's "B 1" takes slot 1 meanwhile, and Anna's position ends up in
        // slot 2.
        writeFile(session->position.filePath(kind::data), readFile("arb1"));
        writeFile(session->position.filePath(kind::companion), "Polygone");
        Pllir(*session).setFile(kind::companion, true);
        Plsir(*session);
        return true;
    };
    host.play(create("S 1"));
    meanwhileAsBernd([] { addPosition("B 1", "K.603", "Balken"); });
    run("{Enter}{Esc}");
    EXPECT_EQ(readFile(positionFile(2, kind::companion)), "Polygone");
    EXPECT_TRUE(planEntry(2).hasFile(kind::companion));
    EXPECT_EQ(planEntry(2).authorship.creator.trimmed(), "anna");
}

TEST_F(SaveTest, InTheMiddleOfAnInputKeepsTheLock) {
    // The temporary save marks the entry as interrupted and leaves Anna as owner. Finishing must
    // then update that same entry instead of adding a second.
    host.play(create("S 1") + "{F11}").then([] {
        EXPECT_TRUE(planEntry(1).isInterrupted());
        EXPECT_EQ(planEntry(1).authorship.owner.trimmed(), "anna");
    });
    run("fertig{Enter}{Esc}");
    EXPECT_THAT(positionNames(), ElementsAre("S 1"));
    EXPECT_FALSE(planEntry(1).isInterrupted());
}

TEST_F(SaveTest, TwoNewPositionsOfOneSlotAndNameBothSurvive) {
    host.play(create("S 1"));
    // Both inputs began when slot 1 was free. Bernd's is stored and locked first, so Anna's has to
    // move to slot 2 under a new name, and she is told which.
    meanwhileAsBernd([] {
        addPosition("S 1", "K.517", "von Bernd");
        family::LockPosition(1, projectDirectory);
    });
    run("von Anna{Enter}{Esc}");
    EXPECT_THAT(positionNames(), ElementsAre("S 1", "S 1 (2)"));
    EXPECT_THAT(messageTexts(), HasSubstr("S 1 (2)"));
    EXPECT_EQ(dataOf(1), "von Bernd");
    EXPECT_EQ(dataOf(2), "von Anna");
    EXPECT_EQ(base::beforeNul(planEntry(1).authorship.owner.view()), "bernd");
}

TEST_F(SaveTest, TwoInstallationsOnOneDriveSaveAtTheSameTime) {
    constexpr int positionsEach = 20;
    const auto enterPositions = [this](const std::string& user) {
        becomeUser(user);
        ASSERT_TRUE(projwrite('D', 1));
        std::string script;
        // Each position's text is its own name, so the check at the end would notice data that
        // landed under another number.
        for (int index = 0; index < positionsEach; ++index)
            script += create(user + std::to_string(index)) + user + std::to_string(index) + "{Enter}";
        run(script + "{Esc}");
        EXPECT_EQ(messageTexts(), "");
    };
    ASSERT_FALSE(createProject('D', 1, "GEMEINSAM"));
    if (fork() == 0) {
        {
            const support::Installation second;
            // The second installation reaches the same drive D through the link, so both processes
            // write to one project and one plan list.
            EXPECT_EQ(symlink((installation.folder() + "/D").c_str(), (second.folder() + "/D").c_str()), 0);
            EXPECT_FALSE(createWorkFiles());
            enterPositions("bernd");
        }
        // Failures recorded in the child do not reach the parent's test result, so they are passed
        // on as the exit status. `_exit` runs no destructors, which is why `second` sits in a
        // block of its own.
        _exit(HasFailure());
    }
    enterPositions("anna");
    // Starts at a failing value, so that a `wait` without a result cannot pass as success.
    int status = -1;
    wait(&status);
    EXPECT_EQ(status, 0);

    const std::vector<ListedPosition> positions = plannh().positions();
    EXPECT_EQ(std::ssize(positions), 2 * positionsEach);
    for (const auto& [number, entry] : positions) {
        EXPECT_EQ(dataOf(number), entry.name.trimmed());
        EXPECT_TRUE(entry.authorship.owner.isBlank() && !entry.isInterrupted()) << number;
    }
}

TEST_F(SaveTest, WhatOthersSaveWhileADialogueIsLeftSurvivesTheNextSave) {
    addPosition("S 1", "K.517", "alt");
    // Bernd adds an entry after each of two dialogues that Anna leaves with Esc. Both would be
    // lost if her later save wrote back a plan list read before they were added.
    host.play("2{Enter}S 1{Enter}J{Enter}{Expect Quelle}{Esc}{Expect Hauptmenü}");
    meanwhileAsBernd([] { addPosition("B 1", "K.603", "von Bernd"); });
    host.play("2{Enter}S 1{Enter}{Enter}{Enter}{Esc}{Expect Hauptmenü}");
    meanwhileAsBernd([] { addPosition("B 2", "K.603", "von Bernd"); });
    run(modify("S 1") + "neu{Enter}{Esc}");
    EXPECT_THAT(positionNames(), ElementsAre("S 1", "B 1", "B 2"));
    EXPECT_EQ(dataOf(1), "neu");
}

TEST_F(SaveTest, AnotherUsersPositionOpensButIsNotSaved) {
    const int number = addPosition("S 1", "K.517", "von Bernd");
    meanwhileAsBernd([&] { family::LockPosition(number, projectDirectory); });
    run(modify("S 1") + "{F11}von Anna{Enter}{Esc}");
    EXPECT_EQ(host.messages().size(), 3u);
    EXPECT_EQ(dataOf(number), "von Bernd");
    // Neither the F11 save nor the final one may leave a file behind, under this number or any
    // other.
    EXPECT_THAT(platform::findFiles(base::concat(projectDirectory, "dat*")), ElementsAre("dat0001.001"));
    EXPECT_EQ(base::beforeNul(planEntry(number).authorship.owner.view()), "bernd");
}

TEST_F(SaveTest, WhatTheHolderHasSavedMeanwhileIsNotOverwritten) {
    const int number = addPosition("S 1", "K.517", "alt");
    meanwhileAsBernd([&] { family::LockPosition(number, projectDirectory); });
    host.play(modify("S 1"));
    meanwhileAsBernd([&] {
        writeFile(positionFile(number, kind::data), "von Bernd");
        // The blank owner means that Bernd's lock is gone, so the lock alone would no longer hold
        // Anna's save back. His changed entry has to, and her text goes to a new slot.
        setPlanEntry(number, {.authorship = {"", "", "01/01/2099", "01/01/2099"}, .name = "S 1", .code = "K.517"});
    });
    run("von Anna{Enter}{Esc}");
    EXPECT_EQ(dataOf(number), "von Bernd");
    EXPECT_EQ(dataOf(2), "von Anna");
}

TEST_F(SaveTest, BindingsAreWrittenWithAnAcceptedSaveOnly) {
    constexpr FieldIndex load{1, 1, 1};
    std::optional<float> value;
    // Puts a number field with its load menu in front of the text field. `value` receives what the
    // binding yields, so the test can see whether a binding was in force.
    firstChapter = [&] {
        lw_init(session->bindings, BindFile::work(), load);
        float typed = 0;
        Loadmenu menu(*session, FieldKind::Force, load);
        mask::Numein({{8, 30}, mask::NumberFormat::F(9, 2)}, mask::FieldMode::Edit, typed);
        EXPECT_FALSE(menu.leave({}));
        value = lw_wert(session->bindings, typed, load);
    };
    // Deriving from the other fixture gives access to its static helpers without running it as a
    // test.
    struct Source : support::TransferProjectTest {
        static void calculate() { exportReactions("S 1", footReactions(800)); }
    };
    markCalculated(addPosition("S 1", "K.517", ""));
    Source::calculate();
    const int number = addPosition("S 2", "K.517", "");
    const std::string open = "2{Enter}S 2{Enter}{Enter}{Enter}{PgDn}{Enter}";
    const std::string bindAndSave = open + "{Ctrl+L}{Set Faktor=0.5}{Press OK}{F11}{Esc}";

    // While Bernd holds the position the F11 save is refused, and the bindings must not be written
    // on their own.
    meanwhileAsBernd([&] { family::LockPosition(number, projectDirectory); });
    run(bindAndSave + "{Esc}");
    EXPECT_FALSE(platform::fileExists(positionFile(number, kind::bindings)));

    meanwhileAsBernd([&] { family::UnLockPosition(number, projectDirectory); });
    // This F11 save is accepted. Answering No afterwards gives up the input but not the binding
    // already saved.
    run(bindAndSave + "{No}{Esc}");
    // Cleared so that the 400 can only come from the last run, which sets no binding itself: the
    // stored factor 0.5 applied to the exported reaction of 800.
    value.reset();
    run(open + "{Esc}{No}{Esc}");
    EXPECT_EQ(value, 400);
}

TEST_F(SaveTest, ViewOnlyPositionIsRefused) {
    const int number = addPosition("S 1", "K.517", "alt");
    // Set after opening, so that it is the save that meets it.
    host.play(modify("S 1")).then([&] { session->printSettings.controls[viewOnlyControl] = 1; });
    run("neu{Enter}{No}{Esc}");
    EXPECT_THAT(messageTexts(), HasSubstr("Die Änderungen werden nicht gespeichert."));
    EXPECT_EQ(dataOf(number), "alt");
}

TEST_F(SaveTest, AfterAFailureTheInputCanStillBeSaved) {
    bool diskFull = true;
    hooks.saver = [&] {
        writeFile(session->position.filePath(kind::data), readFile("arb1"));
        // `exchange` hands back true once and false from then on, so the first save fails and the
        // second, asked for with Yes, succeeds.
        return !std::exchange(diskFull, false);
    };
    run(create("S 1") + "Arbeit{Enter}{Yes}{Esc}");
    EXPECT_THAT(positionNames(), ElementsAre("S 1"));
    EXPECT_EQ(dataOf(1), "Arbeit");
}

TEST_F(SaveTest, InputThatIsGivenUpAfterAFailureEndsWithAFailureStatus) {
    hooks.saver = [] { return false; };
    addPosition("S 1", "K.517", "alt");
    // Giving up after a failed save must show in the exit status, whether the program was started
    // with a position or from the menu.
    EXPECT_EQ(run("{F11}{Esc}{No}", "S 1").status, platform::failureStatus);
    EXPECT_EQ(run(modify("S 1") + "{Enter}{No}{Esc}").status, platform::failureStatus);
}

TEST_F(SaveTest, DriveThatIsAwayForAMomentCostsNoInput) {
    // The real path is fetched while the folder is still in place, as both renames need it.
    const std::string folder = platform::realPath("C:\\TESSORA\\W1").value();
    const std::string away = installation.folder() + "/away";
    host.play(create("S 1")).then([&] { std::rename(folder.c_str(), away.c_str()); });
    host.play("{F11}").then([&] { std::rename(away.c_str(), folder.c_str()); });
    run("Arbeit{Enter}{Esc}");
    EXPECT_THAT(messageTexts(), HasSubstr("PLANN"));
    EXPECT_EQ(dataOf(1), "Arbeit");
}

/// With and without a plan entry before the save.
class FailingSaveTest : public SaveTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr std::array savedKinds{kind::data, kind::bindings, kind::reactions};
    const bool stored = GetParam();
    const std::string planList = base::concat(projectDirectory, "PLANN");

    void openChangedPosition() {
        // 80000 blanks are 200 empty records of 400 characters, so each round starts from an empty
        // plan list.
        writeFile(planList, base::blanks(80000));
        platform::removeFiles(base::concat(projectDirectory, "dat*"));
        if (stored) {
            markCalculated(addPosition("S 1", "K.517", ""));
            for (const int fileKind : savedKinds)
                writeFile(positionFile(1, fileKind), "alt");
            ASSERT_TRUE(openForInput(*session, 1));
        } else {
            beginNewPosition(*session, 1, "S 1");
        }
        // Written after the opening, which puts the stored data into the work files.
        for (const int fileKind : savedKinds)
            writeFile("arb" + std::to_string(fileKind), "neu");
    }

    // "fehlt" stands for a file that does not exist, so that absence can be compared like any
    // content.
    static std::string content(int fileKind) { return platform::readFile(positionFile(1, fileKind)).value_or("fehlt"); }
};

TEST_P(FailingSaveTest, EachFailureIsToldAndLeavesWholeFiles) {
    const RunningProgram running = Inialr(*session, identity);
    for (int call = 1;; ++call) {
        SCOPED_TRACE(call);
        openChangedPosition();
        const std::string planBefore = readFile(planList);
        const std::size_t messagesBefore = host.messages().size();
        const platform::WriteFault fault(call);
        const bool saved = Pabspr(*session);
        // The save needed fewer writes than `call`, so each of them has failed once. The bound of
        // 20 guards against a loop that ends too soon.
        if (!fault.struck()) {
            EXPECT_TRUE(saved);
            EXPECT_GT(call, 20);
            break;
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(host.messages().size(), messagesBefore + 1);
        // Compared inside `EXPECT_TRUE` so that a failure does not print two lists of 80000
        // characters.
        EXPECT_TRUE(readFile(planList) == planBefore);
        // A stored position may show the old or the new text in each file, but nothing cut short;
        // a new one must leave no file at all.
        for (const int fileKind : savedKinds)
            EXPECT_THAT(content(fileKind), AnyOf(stored ? "alt" : "fehlt", stored ? "neu" : "fehlt"));
        // Reads as an implication: once the new data is in place, the old results must already be
        // gone. The save therefore has to remove them first.
        EXPECT_TRUE(content(kind::data) != "neu" || content(kind::list) == "fehlt") << "old results, new data";

        // The same session saves again without reopening, which shows that the failure has not
        // spoilt its state or used up the work files.
        ASSERT_TRUE(Pabspr(*session));
        EXPECT_THAT(positionNames(), ElementsAre("S 1"));
        EXPECT_EQ(content(kind::reactions), "neu");
    }
}

INSTANTIATE_TEST_SUITE_P(NewAndStored, FailingSaveTest, testing::Bool());

}
}
