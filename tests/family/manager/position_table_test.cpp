/*
 * Checks the last column of the position table, which names who holds the lock of a position. One
 * position is added for each case with its owner entered in the plan list, and the table is then
 * built from the whole list.
 */
#include "family/manager/position_table.h"

#include "platform/holder.h"
#include "project/installation/program_pairs.h"
#include "support/project.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace family::manager {
namespace {

using namespace project;

using PositionTableTest = support::ProjectTest;

/// Nobody works on a position whose lock a process left that has ended on this host. A process of another host may
/// run still.
TEST_F(PositionTableTest, NamesTheHolderOfALockAndSaysWhenItsProcessHasEnded) {
    // Waiting for the child makes sure that its process number is no longer in use when the table
    // looks for it.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const platform::Holder self = platform::thisHolder();
    // The test's own process still runs, so its name stands alone. The ended child is marked even
    // under another installation, since the host decides whether its process can be looked up. A
    // name without a holder says nothing about a process and stays unmarked.
    const std::pair<std::string, std::string> cases[] = {
        {base::concat("anna", '\0', platform::encode(self)), "anna"},
        {base::concat("anna", '\0', platform::encode({self.host, self.installation, child})), "anna (beendet)"},
        {base::concat("anna", '\0', platform::encode({self.host, "0000ff", child})), "anna (beendet)"},
        {base::concat("bert", '\0', platform::encode({"0000ff", self.installation, child})), "bert"},
        {"bert", "bert"},
        {"", ""},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const int number = addPosition("S" + std::to_string(row), columnPair.code, "data");
        PlanEntry entry = planEntry(number);
        entry.authorship.owner = cases[row].first;
        setPlanEntry(number, entry);
    }

    const platform::DialogTable table = positionTable(plannh().positions());
    ASSERT_EQ(table.rows.size(), std::size(cases));
    // The positions were added in the order of the cases, so a row and its case have the same
    // index.
    for (std::size_t row = 0; row < table.rows.size(); ++row)
        EXPECT_EQ(table.rows[row].back(), cases[row].second) << row;
}

}
}
