#pragma once

namespace beam {

/// What `Linint` gives for two points at the same x.
inline constexpr float noInterpolation = -1.0e11f;

/// The value at `x` of the straight line through (x1, y1) and (x2, y2), also outside the two points.
constexpr float Linint(float y1, float y2, float x1, float x2, float x) {
    return x2 - x1 == 0 ? noInterpolation : y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

}
