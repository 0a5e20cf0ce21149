#include "mask/plot/world/value_axis.h"

#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>

namespace mask {
namespace {

constexpr int narrowestLabel = 6;

/// A value that misses a bound only by the rounding of a float counts as on it.
constexpr double rounding = 1e-6;

struct RoundScale {
    double size = 10;
    int exponent = 0; ///< the size is at most 10^(exponent + 1)
};

RoundScale roundScaleFor(double range) {
    RoundScale scale;
    for (; scale.size * (1 + rounding) < range; ++scale.exponent)
        scale.size *= 10;
    for (; range < scale.size / 10 * (1 - rounding); --scale.exponent)
        scale.size /= 10;
    if (range < scale.size / 5 * (1 - rounding))
        scale.size /= 5;
    else if (range <= scale.size / 2 * (1 + rounding))
        scale.size /= 2;
    return scale;
}

/// Keeps the search for a scale and the width of the labels within bounds.
double bounded(float magnitude) {
    constexpr double largestValue = 1e15;
    return magnitude > 0 ? std::min<double>(magnitude, largestValue) : 0;
}

int stepsToReach(double magnitude, double step) {
    return static_cast<int>(std::ceil(magnitude / step * (1 - rounding)));
}

}

ValueAxis::ValueAxis(ValueRange values, int stepsPerScale) {
    constexpr double smallestRange = 1e-12;
    const double below = bounded(-values.lowest);
    double above = bounded(values.highest);
    if (below + above < smallestRange)
        above = 1;

    const RoundScale scale = roundScaleFor(below + above);
    const double step = scale.size / stepsPerScale;
    step_ = step;
    stepsBelow_ = stepsToReach(below, step);
    stepsAbove_ = stepsToReach(above, step);
    chooseLabels(scale.exponent, scale.size);
}

void ValueAxis::chooseLabels(int exponent, double scale) {
    labelWidth_ = std::abs(exponent) + 5;
    decimals_ = 2 - exponent;
    if (exponent == 1 && scale < 99) {
        ++labelWidth_;
        ++decimals_;
    }
    if (decimals_ < 1)
        labelWidth_ -= 2;
    labelWidth_ = std::max(labelWidth_, narrowestLabel);

    const std::string widest = label(-std::max(-range().lowest, range().highest));
    labelWidth_ = std::max(static_cast<int>(base::trim(widest).size()), narrowestLabel);
}

std::string ValueAxis::label(float value) const {
    if (decimals_ >= 1)
        return base::formatFixed(value, labelWidth_, decimals_);
    // A float holds only about seven digits; beyond them a level is shown as the multiple of the step it stands for.
    const double level = std::round(value / step_);
    const double shown = std::abs(value - level * step_) <= step_ * rounding ? level * step_ : value;
    return base::formatInteger(std::llround(shown), labelWidth_);
}

}
