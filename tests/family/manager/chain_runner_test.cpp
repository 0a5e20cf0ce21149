/*
 * Checks that a ChainRunner releases positions still locked by a chain whose process has ended. It
 * does so when it is constructed and again after a chain that fails, so the test enters one such
 * lock before each of these moments.
 */
#include "family/manager/chain_runner.h"

#include "family/services/position_lock.h"
#include "platform/holder.h"
#include "project/installation/program_pairs.h"
#include "support/project.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace family::manager {
namespace {

using namespace project;

class ChainRunnerTest : public support::ProjectTest {
protected:
    /// Enters the lock of a process of this installation that has ended, as a killed chain leaves it.
    void lockByEndedChain(int number) {
        // The child ends at once and is waited for, so its number belongs to no running process.
        // _exit keeps it from running the exit handlers copied from the test.
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        platform::Holder holder = platform::thisHolder();
        holder.process = child;
        PlanEntry entry = planEntry(number);
        // The owner field holds the user's name, a zero character and the encoded holder.
        entry.authorship.owner = base::concat("anna", '\0', platform::encode(holder));
        setPlanEntry(number, entry);
    }
};

TEST_F(ChainRunnerTest, ReleasesWhatEndedChainsLeftLockedAtItsStartAndAfterAFailedChain) {
    const int first = addPosition("S 1", columnPair.code, "data");
    const int second = addPosition("S 2", columnPair.code, "data");
    lockByEndedChain(first);
    const ChainRunner runner;
    ASSERT_TRUE(runner.isReady());
    EXPECT_TRUE(planEntry(first).authorship.owner.isBlank());

    // Entered after the runner was constructed, so only the failed run can release it.
    lockByEndedChain(second);
    EXPECT_FALSE(runner.run({"fehlt"}));
    EXPECT_TRUE(planEntry(second).authorship.owner.isBlank());
    EXPECT_THAT(messageTexts(), testing::HasSubstr("fehlt"));
}

}
}
