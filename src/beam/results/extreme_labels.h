#pragma once

// The numbers at the peaks of a diagram's curves.

#include "forms/plot/graphics.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace beam {

struct CurvePoint {
    float x = 0;
    float y = 0;     ///< world units
    float value = 0; ///< as drawn: positive above the zero line
};

using Curve = std::vector<CurvePoint>;

/// Adds the ends and the turning points of a curve to `peaks`. A step of no more than `threshold` in y is no turn.
void Ppbex1(std::vector<CurvePoint>& peaks, std::span<const CurvePoint> curve, float threshold);

/// The peaks that get a number, from left to right: on each side of the zero line the outermost at an x, and none
/// that is all but zero.
std::vector<CurvePoint> labelledPeaks(std::vector<CurvePoint> peaks);

/// The width of one character of a diagram's numbers, in world units.
float characterWidthIn(const forms::Window& world);

/// Joins those peaks of the curves to the zero line and writes their numbers beside them, clear of the texts that
/// already stand in `written`.
void Ppbex2(forms::Graphics& graphics, std::span<const Curve> curves, float threshold, float zeroY,
            const std::function<std::string(float value)>& numberOf, forms::Pen pen,
            std::span<const forms::Window> written = {});

}
