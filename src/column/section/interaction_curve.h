#pragma once

// The curve of all ultimate moments at one axial force. Asking whether a load lies inside it takes bisections alone,
// so it cannot go astray as the secant searches can on unsymmetric sections; but it is far slower.

#include "column/section/polygon_resultants.h"

namespace column::section {

/// Whether the moments of `load` lie inside the curve at its axial force.
[[nodiscard]] bool carries(const ReinforcedPolygon& section, const Forces& load);

/// The factor by which a compressive load that the section carries can grow before it exhausts it.
[[nodiscard]] float loadReserve(const ReinforcedPolygon& section, const Forces& load);

}
