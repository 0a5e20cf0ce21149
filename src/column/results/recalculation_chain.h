#pragma once

// A recalculation chain climbs from a position to those that it takes loads from, and comes back down. Each link is
// one start of a calculation program. The asking program leaves its `arbi` and its name with the next position, as
// that one's files of the kinds 30 and 31. While the chain runs, "Arb_LW" names the position at which it began.

#include "family/load_transfer/status.h"
#include "project/position/current_position.h"

#include <string_view>

namespace column {

/// Ends the program and has the position calculated to which the file `nextPath` belongs. The user is asked before
/// the first link; a refusal or a failure gives up the run.
[[noreturn]] void Prjket(project::Session& session, std::string_view nextPath);

/// For a position whose sources are up to date.
void endChainIfBegunHere(const project::CurrentPosition& position);

/// After the position's run: if another position asked for it, ends the program and starts that one again.
void handBack(project::Session& session);

/// After a run that was given up: removes every link that leads to the position, so that no later run takes the
/// chain up.
void abandonChain(const project::CurrentPosition& position);

/// Gives up the run, with the load-transfer check's error box, unless the status is `Ok`.
void requireSuccess(std::string_view step, family::TransferStatus status);

}
