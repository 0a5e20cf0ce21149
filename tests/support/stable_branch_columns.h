#pragma once

// Seeded random columns of the kinds that decide whether a second-order result is on the stable branch. All are
// designed with BSt 500, a steel strain of 5 per mille at which the steel yields, 0.4 % to 9 % without the minimum
// of the statically required section, the load factor 1.75 and their own weight.

#include "support/column_models.h"

#include <cstdint>
#include <string_view>

namespace support::columns {

enum class StableBranchKind {
    Rectangle,         ///< a cantilever of slenderness 70 to 140, bent in one plane and imperfect in both at times
    SlenderCantilever, ///< slenderness 140 to 180
    LPolygon,          ///< bending in both planes
    TPolygon,
    Circle,      ///< solid or a ring, bending in both planes
    TwoSegments, ///< a thinner upper segment on a lower one
    FootSpring,  ///< a rotational spring under the foot
    Creep,
    HeldHead,        ///< propped, sprung, swaying or pinned; a force half-way down, an eccentric head load, creep
    Storeys,         ///< three sections, forces on each, a floor held rigidly or by a spring, creep
    HeadMoments,     ///< moments on the head besides the forces, in one plane or in both
    CreepBothPlanes, ///< a circle or a polygon that creeps under forces in both planes
    LineLoads,       ///< wind along the column or a part of it, and at times a load along its axis
};
inline constexpr int stableBranchKinds = 13;

std::string_view nameOf(StableBranchKind kind);

/// The same seed gives the same column.
ColumnPosition stableBranchColumn(StableBranchKind kind, std::uint32_t seed);

}
