#pragma once

// The equilibrium that a column with a given reinforcement reaches on its way from the unloaded, undeformed state.

#include "column/analysis/case_state.h"
#include "column/analysis/plane_solution.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace column {

struct StableEquilibrium {
    std::vector<OrderResult> points; ///< the second-order results; `reinf` is the given steel
};

/// Why a column has no stable equilibrium with its steel.
enum class Shortfall {
    Unstable,   ///< the deflection grows without bound, or the column buckles
    Overloaded, ///< a section cannot carry its forces before the equilibrium is reached
};

struct EquilibriumSearch {
    std::optional<StableEquilibrium> found;
    Shortfall shortfall = Shortfall::Unstable;
    CaseResult unstablePlane = CaseResult::UnstableZX;
};

/// Tells whether a settled state is worth proving stable: one that the caller would reject anyway needs no tangent.
using SettledFilter = std::function<bool(const StableEquilibrium&)>;

/// Finds the equilibrium under `loading` with `steel` percent at each point, an element taking that of its upper point.
///
/// The secant stiffness M/κ of a section falls as its moment grows, so the column's deflection w grows with the
/// deflection w' from which the stiffness was taken: w = S(w'). Beginning with the stiffer uncracked sections, the
/// sequence w ← S(w) therefore rises to the least w with w = S(w), which is the stable state; beyond the load of that
/// branch it grows without bound or leaves what the sections carry. Each element is cut into fields of at most a
/// thirty-second of its segment, whose curvature is the mean of those at their ends, so that a coarse division of the
/// column does not change the result; and the sections meet their moments more closely than in the iteration. A
/// settled state counts only where the tangent stiffness of its sections holds the column too. A settled state that
/// `worthProving` turns down is returned as found without that proof: the caller must not take it as stable.
[[nodiscard]] EquilibriumSearch findStableEquilibrium(const CaseState& state, const Loading& loading,
                                                      std::span<const float> steel,
                                                      const SettledFilter& worthProving = {});

}
