#pragma once

#include "mask/plot/geometry.h"

#include <span>
#include <vector>

namespace forms {

/// A point and a rectangle in world units; y grows upward.
using Point = mask::PlotPoint;
using Window = mask::PlotWindow;

/// A stretch of a horizontal line.
struct Stretch {
    float left = 0;
    float right = 0;
};

/// `wanted`, grown to the left or upward until height / width = `aspect`, with a margin of a tenth on each side.
Window fittedToAspect(Window wanted, float aspect);

/// The stretches of the line at height `y` that lie inside the closed polygon, from left to right.
std::vector<Stretch> stretchesInside(std::span<const Point> polygon, float y);

}
