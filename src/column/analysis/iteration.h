#pragma once

#include "column/analysis/mesh.h"
#include "column/analysis/results.h"

#include <functional>
#include <span>
#include <string_view>

namespace column {

/// Is told the name of each step before it begins.
using StepReport = std::function<void(std::string_view)>;

/// Calculates one load case of a column with exchanged axes: first order and its design, imperfection and creep, and
/// then the second order, in passes of solution, design and new stiffness until the three agree.
///
/// `envelope` holds, for each point, the least reinforcement of the second order. Throws `SingularSegment`.
[[nodiscard]] CaseResults Kvttue(const Mesh& mesh, const LoadCase& loadCase, std::span<const Envelope> envelope,
                                 const StepReport& report);

}
