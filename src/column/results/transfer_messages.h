#pragma once

// How the load-transfer check talks to the user.

#include "family/load_transfer/status.h"
#include "family/load_transfer/tree_check.h"

#include <string_view>

namespace column {

/// Beside the statuses of the load-transfer library: a project cannot be made the current one.
inline constexpr family::TransferStatus projectNotOpened{-15};

/// Shows which step has failed and why; nothing for `Ok`.
void Prjmsg(std::string_view step, family::TransferStatus status);

/// Warns of a source that is missing, lies in a cycle or is unavailable; nothing for any other status.
void Prjmsg(family::TreeStatus status, std::string_view source, std::string_view dependent);

/// Asks whether the positions above this one are to be calculated first. Where nobody can answer, they are.
[[nodiscard]] bool Prjask();

}
