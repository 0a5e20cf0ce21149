// What a calculation program does around its run.

#include "family/services/position_lock.h"
#include "platform/drives.h"
#include "project/chain/batch_list.h"
#include "project/chain/chain.h"
#include "project/chain/position_list.h"
#include "project/chain/progress_window.h"
#include "project/position/work_files.h"
#include "project/startup/start_up.h"
#include "support/project.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace project {
namespace {

using testing::HasSubstr;
using testing::Not;

class CalculationTest : public support::ProjectTest {
protected:
    // The body may use number although it is declared last: members are initialised before the
    // body of the constructor runs, so the position exists by then.
    CalculationTest() { EXPECT_TRUE(prepareCalculation(*session, {number, planEntry(number)}, columnPair)); }

    // Plays one whole calculation program: start, lock and read the position, do the given work,
    // enter the results, hand on to the next program. endOf() catches the end of the program and
    // returns it, so a test can look at the status and the next call. If the run ends the program
    // itself, the last two steps are not reached.
    platform::ProgramEnd calculate(const std::function<void()>& run = [] {}) {
        startNewProcess();
        return endOf([&] {
            const RunningProgram running = Inialr(*session, calculationProgram(columnPair));
            Pllir(*session);
            run();
            Plsir(*session, "REVADE.EXE");
            Chai30(*session, toListOutput);
        });
    }

    /// The name of the user who holds the position.
    std::string owner() const {
        // The owner is a field of fixed width, so what follows a nul and the blanks around the
        // name are cut off. An empty text means that nobody holds the position.
        return std::string(base::trim(base::beforeNul(planEntry(number).authorship.owner.view())));
    }

    const int number = addPosition("S 1", "K.517", "Modell");
};

TEST_F(CalculationTest, HoldsThePositionWhileItEntersTheResults) {
    writeFile(positionFile(number, kind::description), "Achse B\r\n");
    // Kept for comparison: the run enters its user as owner while it works, and afterwards the
    // authorship has to be as it was.
    const Authorship before = planEntry(number).authorship;
    const platform::ProgramEnd end = calculate([&] {
        EXPECT_THAT(host.window()->title, HasSubstr("TH. II. O.  V4.50"));
        beginPositionList(session->position);
        Potxa(*session);
        // The first picture of position 1 gets the ending 101; the entry counts it as one picture
        // below.
        EXPECT_EQ(Pofnz(*session).name, "dat0001.101");
        session->position.setFile(kind::list, true);
        Plwr(*session);
        // Asked from within the run, since the owner is removed again by the time calculate()
        // returns.
        EXPECT_EQ(owner(), "anna");
    });

    const PlanEntry entry = planEntry(number);
    EXPECT_TRUE(entry.isCalculated());
    EXPECT_EQ(entry.control(Control::PictureCount), 1);
    EXPECT_EQ(entry.authorship, before);
    EXPECT_THAT(readFile(positionFile(number, kind::list)), HasSubstr("Achse B"));
    EXPECT_EQ(end.next, (platform::ProgramCall{"Zurn32.exe", {"/s", "K517", "/prj", "C:\\HALLE", "/pos", "S 1"}}));
}

TEST_F(CalculationTest, LeavesAnotherUsersPositionToTheBatchProgram) {
    // The lock is taken as "bernd" and the calculation run as "anna". The run itself must not be
    // reached, the batch program comes next, and the lock of the other user stays.
    becomeUser("bernd");
    ASSERT_TRUE(family::LockPosition(number, projectDirectory));
    becomeUser("anna");
    EXPECT_EQ(calculate([] { ADD_FAILURE(); }).next.value().name, "REVADE");
    EXPECT_THAT(messageTexts(), HasSubstr("anderen Benutzer"));
    EXPECT_EQ(owner(), "bernd");
}

TEST_F(CalculationTest, ReleasesItsOwnPositionWhenItHandsOnAnother) {
    const int next = addPosition("S 2", "K.517", "");
    // The session points at S 2 when the run ends. The position to release is still the one taken
    // at the start, while arbi already names the next.
    calculate([&] { session->position = positionOf({next, planEntry(next)}, ""); });
    EXPECT_EQ(owner(), "");
    EXPECT_EQ(readArbi().value().number, next);
}

TEST_F(CalculationTest, ReleasesThePositionWhenItStops) {
    // Ends the program in the middle of the run, before the results are entered, so the release
    // cannot depend on the closing steps.
    calculate([] { platform::endProgram(111); });
    EXPECT_EQ(owner(), "");
}

TEST_F(CalculationTest, StopsAtAWriteProtectedPosition) {
    // Takes away the right to write, so the data can be read but a result could not be stored.
    chmod(platform::realPath(positionFile(number, kind::data))->c_str(), 0444);
    EXPECT_EQ(calculate([] { EXPECT_FALSE(Ldatena(*session)); }).status, platform::failureStatus);
    EXPECT_THAT(messageTexts(), HasSubstr("schreibgeschützt"));
}

TEST_F(CalculationTest, StopsAtADamagedArbi) {
    // Cuts arbi off after 200 bytes; the program has to stop before its run begins.
    writeFile("arbi", readFile("arbi").substr(0, 200));
    EXPECT_EQ(calculate([] { ADD_FAILURE(); }).status, platform::failureStatus);
    EXPECT_THAT(messageTexts(), HasSubstr("beschädigt"));
}

TEST_F(CalculationTest, ShowsTheBarOnlyForABatch) {
    BatchEntry entry{"S 1", "K.517", number};
    entry.takeInHand();
    // An empty list and a single position show the texts without a bar; with three positions row
    // 18 also carries the scale up to 100%.
    for (const int count : {0, 1, 3}) {
        writeBatchList(std::vector(count, entry));
        calculate([&] {
            Berwin(*session, "Lesen", "");
            Berwtx("Lastfall 2", "Bemessung");
            EXPECT_THAT(host.screen().row(8), HasSubstr("Position    S 1"));
            EXPECT_THAT(host.screen().row(10), HasSubstr("Aktion      Lastfall 2"));
            EXPECT_EQ(host.screen().row(18).find("100%") != std::string::npos, count > 1) << count;
        });
    }
}

TEST_F(CalculationTest, AnUnwatchedRunPaintsTheFirstOfItsStepsButNotEachOne) {
    host.leaveUnwatched();
    calculate([&] {
        Berwin(*session, "Lesen", "");
        EXPECT_THAT(host.screen().row(10), HasSubstr("Aktion      Lesen"));
        for (int step = 1; step <= 400; ++step)
            Berwtx("Lastfall " + std::to_string(step), "Bemessung");
        // The texts of the last step need not have been painted, as nobody watches; the first one,
        // from Berwin, was.
        EXPECT_THAT(host.screen().row(10), Not(HasSubstr("Lastfall 400")));
        // One update from Berwin and 400 from Berwtx make 401.
        EXPECT_EQ(host.progressUpdates(), 401) << "the host is told of every step all the same";
    });
}

}
}
