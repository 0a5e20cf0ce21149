#pragma once

#include <cmath>

namespace column::section {

/// One trial of a search for the x at which a function reaches a target.
struct Trial {
    float x = 0;
    float value = 0;

    [[nodiscard]] bool isAtLeastAsClose(const Trial& other, float target) const {
        return std::abs(value - target) <= std::abs(other.value - target);
    }

    /// dx/dvalue of the secant through both trials, whose values must differ.
    [[nodiscard]] float slopeFrom(const Trial& other) const { return (x - other.x) / (value - other.value); }

    [[nodiscard]] bool hasValueOf(const Trial& other) const { return std::abs(value - other.value) < 1e-8f; }

    /// Where a line of this slope through the trial reaches `target`.
    [[nodiscard]] float extrapolate(float slope, float target) const { return x + (target - value) * slope; }
};

/// The interval known to hold the solution.
struct Bracket {
    float low = 0;
    float high = 0;

    [[nodiscard]] float middle() const { return (low + high) / 2; }

    /// `x`, or the middle when `x` lies outside or is no number.
    [[nodiscard]] float confine(float x) const { return x >= low && x <= high ? x : middle(); }

    /// Narrows the interval by a trial of a function that grows with x.
    void narrowRising(const Trial& trial, float target) {
        if (trial.value < target)
            low = trial.x;
        if (trial.value > target)
            high = trial.x;
    }
};

}
