#pragma once

#include "column/model/model.h"
#include "column/model/polygon.h"

namespace column {

/// Exchanges y and z in the whole model and in its polygons; the calculation works on the exchanged model. Applied
/// twice it restores every value. Returns false, and changes nothing, when a section's polygon cannot be read.
[[nodiscard]] bool Tauyzp(ColumnModel& model, Polygons& polygons);

}
