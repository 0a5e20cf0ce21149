#pragma once

// Whether a settled state of the stable path is stable, judged by the tangent stiffness of its sections.

#include "column/analysis/case_state.h"
#include "column/analysis/plane_solution.h"
#include "column/section/stiffness.h"

#include <optional>
#include <span>
#include <vector>

namespace column {

/// Rounds of secants that barely move may also come from a column that creeps slowly past its limit, or that has
/// stopped on the far side of it, where its secants change less than they are searched anew. The state is stable
/// only where the chain with the tangent stiffness dM/dκ of its sections and its axial forces is positive definite:
/// in each plane, and where both bend, also in the plane that bends further with the stiffness of the direction in
/// which each section is softest, into which a mode of the two planes together would turn.
///
/// `fields` and `solutions` belong to the planes of `state` in turn, each element being cut into `fieldsPerElement`
/// fields; `steel` is the percentage of each point and `rules` are those of the secants. `secants` holds the secant
/// stiffness that each field end of each element had in the last round, in the order of the ends along the elements,
/// or nothing where none was searched. Returns the plane in which the chain is not positive definite.
[[nodiscard]] std::optional<std::size_t>
planeUnstableByTangent(const CaseState& state, const Loading& loading, std::span<const float> steel,
                       const std::vector<std::vector<ElementState>>& fields, int fieldsPerElement,
                       const std::vector<PlaneSolution>& solutions, const section::StiffnessRules& rules,
                       std::span<const std::optional<section::Stiffness>> secants);

}
