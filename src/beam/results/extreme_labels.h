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

/// Adds the ends and the turning points of a curve to `peaks`. A step of no more than `threshold` in y is no turn.
void Ppbex1(std::vector<CurvePoint>& peaks, std::span<const CurvePoint> curve, float threshold);

/// The peaks that get a number, from left to right: on each side of the zero line the outermost at an x, and none
/// that is all but zero.
std::vector<CurvePoint> labelledPeaks(std::vector<CurvePoint> peaks);

/// Joins each of those to the zero line and writes its number beside it.
void Ppbex2(forms::Graphics& graphics, std::vector<CurvePoint> peaks, float zeroY,
            const std::function<std::string(float value)>& numberOf, forms::Pen pen);

}
