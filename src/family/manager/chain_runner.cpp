#include "family/manager/chain_runner.h"

#include "family/batch/batch_program.h"
#include "family/services/messages.h"
#include "family/services/position_lock.h"
#include "files/path_table.h"
#include "project/position/current_position.h"

#include <cstdlib>

namespace family::manager {
namespace {

constexpr const char* waitingVariable = "TESSORA_MANAGER_WAITS";

/// A program that is killed cannot release its position.
void releaseLastPosition() {
    const std::optional<project::CurrentPosition> last = project::readArbi();
    if (last && last->number > 0)
        UnLockPosition(last->number, last->directory);
}

/// A chain that ends on a failure, or is killed before it names its position in `arbi`, leaves its lock behind. Its
/// processes have ended, so the locks that name them are released, in the project where the chain ended and in the
/// one that it worked on last.
void releaseLocksOfTheChain() {
    const std::optional<project::CurrentPosition> last = project::readArbi();
    if (last && !last->directory.empty())
        releaseEndedLocks(last->directory);
    const std::string current = files::Pfadget(files::Directory::Project);
    if (!current.empty() && (!last || current != last->directory))
        releaseEndedLocks(current);
}

}

ChainRunner::ChainRunner() {
    if (isReady()) {
        files::Pfadx();
        // Chains of this host that ended before the manager could clear up after them.
        releaseLocksOfTheChain();
    } else {
        Error_Message(platform::whyNotHeld(lock_.state()));
    }
}

bool ChainRunner::run(const platform::ProgramCall& call) const {
    ::setenv(waitingVariable, "1", true);
    const std::optional<int> status = platform::runAndWait(call, whileWaiting_);
    ::unsetenv(waitingVariable);

    // The user may have changed the project meanwhile.
    files::Pfadx();
    batch::clearBrokenChain();
    if (status != 0)
        releaseLocksOfTheChain();
    if (!status) {
        Error_Message(platform::cannotStart(call));
    } else if (*status != 0 && *status != platform::failureStatus) {
        releaseLastPosition();
        Error_Message("Das Programm wurde unerwartet beendet (Status " + std::to_string(*status) + ").");
    }
    return status == 0;
}

bool managerIsWaiting() {
    return platform::environmentValue(waitingVariable).has_value();
}

}
