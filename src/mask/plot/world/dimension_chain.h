#pragma once

#include "mask/plot/world/taken_places.h"
#include "mask/plot/world/world_plot.h"

#include <span>

namespace mask {

/// Lengths in metres are written with two decimals, and in centimetres when below one metre.
enum class DimensionLabels {
    Centimetres,      ///< 1.25
    RaisedMillimetres ///< 1.25 followed by a raised third decimal, unless that is 0
};

/// Where a chain lies on the page, and how its pieces are labelled.
struct DimensionChain {
    PlotPoint start;
    float direction = 0;    ///< radians from the current angle
    float worldPerPage = 1; ///< turns a piece's length into the value of its label
    DimensionLabels labels = DimensionLabels::Centimetres;
    float totalOffset = 0;        ///< of the line for the total, to the left of the direction; 0: no such line
    TakenPlaces* taken = nullptr; ///< where given, the places of the labels are added to it
};

/// Draws a chain of dimensions whose pieces have these lengths in page units.
void Mmasli(WorldPlot& plot, std::span<const float> lengths, const DimensionChain& chain);

enum class DimensionAxis { X, Y };

/// Where a figure's chain goes. Gaps are in page units.
struct DimensionPlacement {
    DimensionAxis axis = DimensionAxis::X;
    float distance = 0; ///< from the figure; negative: below or left of it
    float totalGap = 0; ///< from the chain outward to the line for the total (its sign is ignored); 0: no such line
    DimensionLabels labels = DimensionLabels::Centimetres;
    TakenPlaces* taken = nullptr; ///< where given, the places of the labels are added to it
};

/// Dimensions the distinct x or y coordinates of world points.
void Mwmasl(WorldPlot& plot, std::span<const PlotPoint> points, const DimensionPlacement& placement);

}
