#pragma once

#include "column/analysis/mesh.h"
#include "column/analysis/results.h"

#include <functional>
#include <span>
#include <string_view>

namespace column {

/// Is told the name of each step before it begins.
using StepReport = std::function<void(std::string_view)>;

/// Which senses the imperfection of the plane that bends less takes, where both planes are calculated.
enum class Senses {
    WhereTheyCanMatter, ///< the reversed one unless it is the mirror image of the first
    Both,
};

/// Calculates one load case of a column with exchanged axes: first order and its design, imperfection and creep, and
/// then the second order, in passes of solution, design and new stiffness until the three agree.
///
/// The imperfection of the plane that bends less acts in the sense that needs more steel: for a section that is
/// symmetric across that plane its first-order deflection's, for an L or a T possibly the other one. Where the other
/// sense bends the column further, it is listed instead, calculated with at least the steel of the first, so that the
/// steel carries both senses. Where both senses are proven, the foundation takes in each plane the foot moment of
/// larger magnitude of the two, the other sense's solved with the listed steel (`CaseResults::footEnvelope`).
///
/// `envelope` holds, for each point, the least reinforcement of the second order. Throws `SingularSegment`.
[[nodiscard]] CaseResults Kvttue(const Mesh& mesh, const LoadCase& loadCase, std::span<const Envelope> envelope,
                                 const StepReport& report, Senses senses = Senses::WhereTheyCanMatter);

}
