#pragma once

#include "column/drawing/drafting.h"
#include "column/model/polygon.h"

namespace column::drawing {

/// Draws every section that a segment uses at the right of the picture, and the two elevations at its left.
void Stmetg(WorldPlot& plot, const ColumnModel& model, const Polygons& polygons);

}
