#pragma once

// The list from which the user picks a position after typing a name with a wildcard.
//
// A selection list holds all of its entries, so there is no scratch file, and no `Possrd` or `Posswr`.

#include "project/plan/plan_list.h"

#include <optional>
#include <string_view>
#include <vector>

namespace project {

/// The names of the running program's positions that match the pattern and have data.
std::vector<PositionName> Posss(const PlanList& list, std::string_view pattern, Wanted wanted);

/// Lets the user pick one of the names. None when the user leaves the dialogue; blank when nothing was picked.
std::optional<PositionName> Possdl(const std::vector<PositionName>& names);

/// Builds the list and shows it. When nothing matches, the pattern itself comes back.
std::optional<PositionName> Posspk(std::string_view pattern, Wanted wanted);

}
