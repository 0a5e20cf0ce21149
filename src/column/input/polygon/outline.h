#pragma once

// The geometry of a polygon's outline, with y to the right and z upwards.

#include "column/model/polygon.h"

namespace column::input {

/// Whether the edge from `a` to `b` crosses that from `c` to `d`. Edges that only touch or overlap do not.
[[nodiscard]] bool Kreuzt(Corner a, Corner b, Corner c, Corner d);

/// The angle at `corner`, counter-clockwise from the way to `from` to the way to `to`: 0 to below 2 pi.
[[nodiscard]] float Winkel(Corner from, Corner corner, Corner to);

/// Where the first corner of a closed outline lies, seen from its centroid.
[[nodiscard]] Corner firstCornerOffset(std::span<const Corner> corners);

}
