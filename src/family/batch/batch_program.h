#pragma once

#include <string_view>

namespace project {
class Session;
}

namespace family::batch {

/// The batch program: hands the first waiting entry of STAP that can be calculated to its calculation program, which
/// chains back here. Returns only when no entry is waiting. An entry that is in hand is never started again.
void Revade(project::Session& session);

/// Marks a position of the current project as not calculated, so that only a new list makes it calculated again.
/// False when another user holds it, or, after a message, when the plan list cannot be written.
bool withdrawList(std::string_view positionName);

/// Removes what a recalculation chain has left that did not come back to its start.
void clearBrokenChain();

}
