#pragma once

// What the calculation of a column gives, in the axes of the stored model.
//
// A segment of m elements has m + 1 points, so a joint appears twice. N is negative in compression. A force
// (Hy, Hz) on the head of a cantilever gives Mz = -Hy x, My = +Hz x, Q = -H and a deflection along H at depth x.

#include "column/section/stiffness.h"

#include <optional>
#include <vector>

namespace column {

/// The outcome of a load case. The numbers are stored, and they select the text of the list.
enum class CaseResult {
    Converged = 0,
    UnstableZX = 1,          ///< in first order, or in second order although the steel can grow no further
    UnstableYX = 2,          ///< the same; also when both planes are unstable
    UncrackedUnstableZX = 3, ///< in second order, already with the stiffness of the gross sections
    UncrackedUnstableYX = 4,
    NoSolution = 5,          ///< no convergence and no usable pass, or a point for which no design was found
    BestPassTaken = 6,       ///< no convergence; the results are those of the pass with the least steel
    StabilityNotReached = 7, ///< still unstable at the last pass
    SectionOverloaded = 8,   ///< a point needs more than the maximum reinforcement
    NotCalculated = 9,       ///< a polygon cannot be read
    CreepUnstableZX = 10,    ///< under the permanent loads, with the stiffness that creep leaves
    CreepUnstableYX = 11,    ///< the same; also when both planes are unstable
};

/// Whether forces and reinforcement of the case may be relied on. A pass that the iteration has not confirmed is no
/// equilibrium, however little steel it needs.
constexpr bool isProved(CaseResult result) {
    return result == CaseResult::Converged;
}

/// The outcome at a point. The numbers are stored; the list prints them plus one.
enum class PointStatus {
    Designed = 0,
    MinimumGoverns = 1,
    Overloaded = 2, ///< the maximum reinforcement does not suffice, or the strain limits are passed
    NotSolved = 3,  ///< the design or the search for the strain state failed
    NoForces = 4,
    GrowthCapped = 101, ///< the iteration held the reinforcement below what the design asked for
};

/// The reinforcement of a point that was not designed.
inline constexpr float noDesign = -3.3e38f;

/// The results at a point by one theory. Second-order forces include the load factors.
struct OrderResult {
    float n = 0;  ///< kN
    float my = 0; ///< kNm, Z-X plane
    float mz = 0; ///< kNm, Y-X plane
    float qy = 0; ///< kN, Y-X plane
    float qz = 0; ///< kN, Z-X plane
    float wy = 0; ///< m; in second order with imperfection and creep
    float wz = 0;
    float reinf = noDesign; ///< percent of the gross section; negative: not designed
    PointStatus status = PointStatus::Designed;

    bool operator==(const OrderResult&) const = default;
};

/// The largest second-order reinforcement of a point over several load cases.
struct Envelope {
    float reinf = 0;
    int loadCaseNo = 0; ///< the first case that needs it; 0: none

    bool operator==(const Envelope&) const = default;
};

struct ResultPoint {
    int segmentNo = 0;
    int elementNo = 0;   ///< the element that begins here; the segment's last point repeats the last element
    bool isLast = false; ///< of its segment

    OrderResult firstOrder;
    OrderResult secondOrder;
    section::StrainState strains; ///< under the second-order forces
    float imperfY = 0;            ///< m, initial deflection from the imperfection
    float imperfZ = 0;
    float initialY = 0; ///< m, imperfection plus creep; 0 in a case without creep
    float initialZ = 0;
    Envelope envelopeBefore; ///< over the earlier load cases; empty unless the model asks for one reinforcement
};

/// The second-order moments at the foot, kNm, under the factored loads.
struct FootMoments {
    float my = 0;
    float mz = 0;

    bool operator==(const FootMoments&) const = default;
};

struct CaseResults {
    CaseResult result = CaseResult::NotCalculated;
    bool creep = false;              ///< creep was applied
    bool hasSecondOrder = false;     ///< false when the case ended in first order
    std::vector<ResultPoint> points; ///< from the head down; none when the case was not calculated
    /// What the foundation takes where the other sense of the imperfection, proven as well and solved with the listed
    /// steel, gives a foot moment of larger magnitude than the listed sense: in each plane the moment of larger
    /// magnitude, with its sign. Nothing where the listed sense's moments are the larger.
    std::optional<FootMoments> footEnvelope;

    /// The points of both orders together, as the data set counts them.
    int resultPointCount() const { return static_cast<int>(points.size()) * (hasSecondOrder ? 2 : 1); }
};

}
