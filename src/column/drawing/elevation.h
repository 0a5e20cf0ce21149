#pragma once

#include "column/drawing/placed_sections.h"

namespace column::drawing {

/// Draws the whole column upright into an area of the page, as it is seen in one plane.
void Stmets(WorldPlot& plot, const PlotWindow& area, const ColumnModel& model, std::span<const PlacedSection> sections,
            Plane plane);

}
