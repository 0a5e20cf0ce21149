#pragma once

// What all pictures of a column have in common. Lengths are page units.

#include "base/numbers.h"
#include "column/model/model.h"
#include "mask/plot/world/taken_places.h"
#include "mask/plot/world/world_plot.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace column::drawing {

using mask::PlotPoint;
using mask::PlotWindow;
using mask::WorldPlot;

enum class Plane { YX, ZX };

/// The axis that lies in the plane besides x, and the one that stands on it.
constexpr std::string_view axisIn(Plane plane) {
    return plane == Plane::YX ? "y" : "z";
}

constexpr std::string_view axisOutOf(Plane plane) {
    return plane == Plane::YX ? "z" : "y";
}

/// "Y-X" or "Z-X".
constexpr std::string_view nameOf(Plane plane) {
    return plane == Plane::YX ? "Y-X" : "Z-X";
}

/// The planes that are calculated, Y-X first.
std::vector<Plane> planesOf(const ColumnModel& model);

/// The distance of every node from the head, in m.
std::vector<float> nodeDepths(const ColumnModel& model);

inline constexpr mask::LineStyle fineLine{.pen = 1, .lineType = 1};
inline constexpr mask::LineStyle outline{.pen = 4, .lineType = 1};
inline constexpr mask::LineStyle dottedLine{.pen = 1, .lineType = 2};
inline constexpr mask::LineStyle dashedLine{.pen = 1, .lineType = 4};
inline constexpr mask::LineStyle centreLine{.pen = 1, .lineType = 5};

inline constexpr float upward = base::pi / 2;

/// In the normal size.
float widthOf(std::string_view text);

/// Writes in the normal size; `direction` in radians.
void write(WorldPlot& plot, PlotPoint at, std::string_view text, float direction = 0);

/// Writes a title at the left edge of the picture, below `top`.
void writeTitle(WorldPlot& plot, float top, std::string_view title);

/// Names the end of the column that lies at the right.
void markFoot(WorldPlot& plot, PlotPoint at);
/// The same beside the latest diagram.
void markFootOfDiagram(WorldPlot& plot, mask::TakenPlaces* taken = nullptr);

/// Draws from `start` by one offset after the other.
void drawBy(WorldPlot& plot, PlotPoint start, std::initializer_list<PlotPoint> offsets);

/// Draws an arrow and returns its tip; `direction` in radians.
PlotPoint drawArrow(WorldPlot& plot, PlotPoint tail, float length, float direction);

/// The symbol of the three axes, for a column that lies along the page with its head at the left.
void Stachs(WorldPlot& plot, PlotPoint origin, Plane plane);

/// That symbol at the head end of the latest diagram: above its base line, clear of its axis and heading, and as far
/// towards the foot as it takes to leave `labels` clear.
void drawDiagramAxes(WorldPlot& plot, Plane plane, const mask::TakenPlaces* labels = nullptr);

/// All that a picture shows when it has nothing to draw.
void drawNotice(WorldPlot& plot, std::string_view title, std::string_view notice);

}
