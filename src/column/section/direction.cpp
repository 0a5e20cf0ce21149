/*
 * Converts between vectors, directions in degrees and the rotated axes of a neutral axis.
 */
#include "column/section/direction.h"

#include "base/numbers.h"

#include <cmath>

namespace column::section {

float Fnatan(float y, float x) {
    if (std::abs(x) < 1e-8f)
        return y == 0 ? 0 : std::copysign(90.0f, y);
    const float angle = base::degrees(std::atan(y / x));
    if (x > 0)
        return angle;
    // The arc tangent covers only the right half-plane: (-1, 1) gives -45, corrected to 135.
    return y >= 0 ? angle + 180 : angle - 180;
}

float turnBetween(float from, float to) {
    const float turn = to - from;
    // From 170 to -170, -340 becomes 20.
    return std::abs(turn) < 180 ? turn : turn - std::copysign(360.0f, turn);
}

AxisFrame::AxisFrame(float angleInDegrees)
    : cosine(std::cos(base::radians(angleInDegrees))), sine(std::sin(base::radians(angleInDegrees))) {}

}
