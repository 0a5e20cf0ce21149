#pragma once

// The elastic solution of a chain of segments on supports in one plane. It knows nothing of concrete or load cases.

#include "column/analysis/transfer_matrix.h"

#include <stdexcept>
#include <vector>

namespace column {

struct Restraint {
    float support = 0;   ///< as in `Supports`
    Real prescribed = 0; ///< where the support is rigid; the negative of w or φ
};

struct ChainNode {
    Restraint displacement;
    Restraint rotation;
};

struct ChainSegment {
    std::vector<Field> fields;
    SegmentEnds ends;
};

struct BarChain {
    std::vector<ChainNode> nodes;       ///< one more than segments
    std::vector<ChainSegment> segments; ///< from the head down
};

struct ChainPoint {
    Vector4 state{};         ///< its displacement is measured from the pre-deformed axis
    Real preDeformation = 0; ///< from the inclinations; 0 at the foot
};

struct ChainSolution {
    std::vector<ChainPoint> points; ///< every segment has both its ends
    bool stable = true;             ///< otherwise the points hold an equilibrium that the column cannot keep
};

/// A segment has no stiffness relation. Nothing can be calculated any further.
struct SingularSegment : std::runtime_error {
    SingularSegment() : std::runtime_error("singular segment relation") {}
};

/// Solves the chain for its nodes and carries the state through its elements. Throws `SingularSegment`.
[[nodiscard]] ChainSolution Schnlo(const BarChain& chain);

}
