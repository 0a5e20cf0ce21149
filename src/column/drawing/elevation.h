#pragma once

#include "column/drawing/placed_sections.h"
#include "mask/plot/world/taken_places.h"

namespace column::drawing {

/// Draws the whole column upright into an area of the page, as it is seen in one plane. Its labels step aside from
/// those in `taken`, which the views beside it have taken, and are added to them.
void Stmets(WorldPlot& plot, const PlotWindow& area, const ColumnModel& model, std::span<const PlacedSection> sections,
            Plane plane, mask::TakenPlaces& taken);

}
