#pragma once

#include "column/section/polygon_resultants.h"

namespace column::section {

/// Whether the moments of `load` lie inside the curve of all ultimate moments at its axial force. The curve is drawn
/// through points 10° apart, which errs on the safe side. It costs as much as some ten designs.
[[nodiscard]] bool carries(const ReinforcedPolygon& section, const Forces& load);

}
