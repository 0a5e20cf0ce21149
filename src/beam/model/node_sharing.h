#pragma once

// What may come to stand on one node of the computation model.
//
// The calculation takes every position within `snapDistance` of a node as that node. Elastic supports there act side
// by side and each carries its spring times the node's displacement; a rigid support carries what is left. Two rigid
// supports on one node would leave their shares undetermined. A hinge stands alone: no other support could tell on
// which of its sides it acts, and two hinges a little apart leave a link between them that carries no shear, which
// one node cannot be.

#include "beam/model/model.h"
#include "beam/model/nodes.h"

#include <cmath>
#include <optional>

namespace beam {

/// A position this near to a node is that node, m.
inline constexpr float snapDistance = 0.001f;

/// A moment this near to a hinge stands on it, m.
inline constexpr float onHinge = 0.0001f;

inline bool isRigid(const Support& support) {
    return support.holdsDeflection() || support.holdsSlope();
}

inline bool mayShareNode(const Support& one, const Support& other) {
    if (one.type == SupportType::Hinge || other.type == SupportType::Hinge)
        return false;
    return !(isRigid(one) && isRigid(other));
}

inline bool sharePlace(float x, float otherX) {
    return std::abs(x - otherX) < snapDistance;
}

/// The side of a hinge at `hingeX` on which a moment at `x` acts; none when it stands on the hinge.
inline std::optional<Side> sideOfHinge(float x, float hingeX) {
    if (std::abs(x - hingeX) <= onHinge)
        return std::nullopt;
    return x < hingeX ? Side::Left : Side::Right;
}

}
