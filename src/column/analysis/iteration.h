#pragma once

#include "column/analysis/mesh.h"
#include "column/analysis/results.h"

#include <functional>
#include <span>
#include <string_view>

namespace column {

/// Is told the name of each step before it begins.
using StepReport = std::function<void(std::string_view)>;

/// When the second-order iteration of a load case stops. Its pass k, of solution, design and new stiffness, has
/// converged where
///
///     |M_k − M_k−1| ≤ 0.1 · |M_k|        in each plane at every point where |M_k| > 1 kNm,
///     |ρ_k − ρ_k−1| ≤ 0.1                at every designed point from the second pass on,
///     ρ_k ≥ 0.97 · ρ_wanted              there too, unless ρ_k is at its section's maximum,
///     c_e ≤ 0.03 where EI_e fell,        in each plane at every designed element,
///     c_e ≤ 0.1 where it did not,
///     Σ c_e / (n_e · n_planes) ≤ 0.02    unless no EI_e fell below EI_e,k−1 / 1.005 and no ρ was held back,
///     ρ_k at its section's maximum       at every overloaded point,
///
/// with M the moments, ρ the levelled and damped steel in percent and ρ_wanted what the design asked for, EI_e the
/// stiffness that an element's cracked ends give and δ_e their curvature offset in 1/m, EI_e,k−1 and δ_e,k−1 what the
/// element has from the passes before, the sum over the designed elements of the calculated planes, n_e the number of
/// all elements, and
///
///     c_e = |EI_e − EI_e,k−1| / EI_e,k−1 + 10 · |δ_e − δ_e,k−1| / |δ_e,k−1|,
///
/// whose second term is nil while |δ_e − δ_e,k−1| < 5e-4 1/m, δ_e,k−1 being taken as 1e-10 1/m where it is smaller.
/// The iteration also stops where a section reached its strain limits in an earlier pass and now a point is overloaded
/// with its maximum steel while no element stiffened; and after 50 passes, where the safe pass with the least steel is
/// taken instead.
struct StoppingRule {
    static constexpr float momentShare = 0.1f;
    static constexpr float leastMoment = 1; ///< kNm
    static constexpr float steelChange = 0.1f;
    static constexpr float heldBackShare = 0.97f;
    static constexpr float fallingChange = 0.03f;
    static constexpr float risingChange = 0.1f;
    static constexpr float meanChange = 0.02f;
    static constexpr float fallenFactor = 1.005f;
    static constexpr float offsetWeight = 10;
    static constexpr float noticeableOffset = 5e-4f; ///< 1/m
    static constexpr float leastOffset = 1e-10f;     ///< 1/m
    static constexpr int passLimit = 50;
};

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
/// larger magnitude of the two, the other sense's solved with the listed steel (`CaseResults::footEnvelope`). A sum of
/// steel that is larger need not be larger at every point: where the other sense has no stable equilibrium with the
/// listed steel, the listed sense is designed again with at least the steel of both at each point, and where the other
/// sense still has none, the case is not proven, for the other sense's reason.
///
/// `envelope` holds, for each point, the least reinforcement of the second order. Throws `SingularSegment`.
[[nodiscard]] CaseResults Kvttue(const Mesh& mesh, const LoadCase& loadCase, std::span<const Envelope> envelope,
                                 const StepReport& report, Senses senses = Senses::WhereTheyCanMatter);

}
