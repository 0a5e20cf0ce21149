#pragma once

#include "mask/plot/world/diagram.h"
#include "mask/plot/world/value_axis.h"

#include <span>

namespace mask {

/// Maps the plot's world onto the diagram's band and draws everything but the curves: heading, base line, the chain of
/// the segment lengths with its metre ticks, and the value axis. `flipped` reverses the sign of the labels.
void drawDiagramFrame(WorldPlot& plot, const DiagramFrame& frame, std::span<const float> segmentLengths,
                      const ValueAxis& axis, bool flipped);

}
