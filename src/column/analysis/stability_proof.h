#pragma once

#include "column/analysis/case_state.h"
#include "column/analysis/plane_solution.h"

#include <optional>

namespace column {

/// Proves the reinforcement that the iteration designed on the stable equilibrium of the column, and adjusts it: where
/// that equilibrium needs less steel, the steel is lowered, where it needs more, raised, by bisection of a factor on
/// the designed distribution within the section's limits. On success the points hold the proven state. Otherwise they
/// keep the iteration's results, and the outcome says why no reinforcement within the limits is proven.
[[nodiscard]] std::optional<CaseResult> proveOnStableBranch(CaseState& state, const Loading& loading);

}
