#pragma once

// The list from which the user picks a position after typing a name with a wildcard.

#include "project/plan/plan_list.h"

#include <optional>
#include <string_view>

namespace project {

struct ProgramState;

/// Lets the user pick one of the program's positions that match the pattern and have data.
/// None when the user leaves the dialogue; blank when nothing was picked; the pattern itself when nothing matches.
std::optional<PositionName> Posspk(const ProgramState& program, std::string_view pattern, Wanted wanted);

}
