#pragma once

#include "column/drawing/drafting.h"
#include "column/drawing/segment_loads.h"

#include <span>
#include <string>

namespace column::drawing {

std::string loadTitle(Direction direction, int loadCaseNo);

/// Draws the loads of one direction: the line loads as a diagram, and all others over it.
void Stmetl(WorldPlot& plot, const ColumnModel& model, std::span<const SegmentLoad> loads, Direction direction,
            std::string_view title);

}
