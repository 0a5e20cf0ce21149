#pragma once

#include "column/section/strain_response.h"

namespace column::section {

/// Finds the strain state under a load where the search along the scaled limit planes has gone astray. It needs no
/// direction of the moment and cannot lose its way, but takes about a hundred times as long.
[[nodiscard]] Response bracketedResponse(const ReinforcedPolygon& section, const Forces& load);

}
