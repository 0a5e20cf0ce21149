#pragma once

#include "column/drawing/placed_sections.h"

namespace column::drawing {

/// Draws one section into a cell of the page. The cell shows `world`, so sections that share it share their scale.
void Stmetq(WorldPlot& plot, const PlotWindow& cell, const PlotWindow& world, const PlacedSection& placed);

}
