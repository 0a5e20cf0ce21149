#pragma once

#include "mask/plot/world/diagram.h"

#include <string>

namespace mask {

/// A diagram's scale of values: even steps to both sides of 0, and labels of one width.
class ValueAxis {
public:
    /// The axis that covers 0 and `values` with steps of a round scale (2, 5 or 10 times a power of ten) divided by
    /// `stepsPerScale`.
    ValueAxis(ValueRange values, int stepsPerScale);

    [[nodiscard]] int steps() const { return stepsBelow_ + stepsAbove_; }
    /// Levels count from 0 at the bottom to `steps()` at the top.
    [[nodiscard]] float valueAt(int level) const {
        return static_cast<float>(level - stepsBelow_) * static_cast<float>(step_);
    }
    [[nodiscard]] int zeroLevel() const { return stepsBelow_; }
    [[nodiscard]] ValueRange range() const { return {valueAt(0), valueAt(steps())}; }

    [[nodiscard]] int labelWidth() const { return labelWidth_; }
    [[nodiscard]] std::string label(float value) const;

private:
    void chooseLabels(int exponent, double scale);

    double step_ = 1; ///< exact, so that labels of large steps show the round values and not their floats
    int stepsBelow_ = 0;
    int stepsAbove_ = 0;
    int labelWidth_ = 0;
    int decimals_ = 0;
};

}
