#pragma once

#include <cmath>
#include <optional>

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

    /// Halves the interval, at whose upper end `holds` is true, down to a width of `share` of that end plus `margin`.
    [[nodiscard]] Bracket narrowedTo(auto holds, float share, float margin) const {
        Bracket rest = *this;
        while (rest.high - rest.low > share * rest.high + margin) {
            const float x = rest.middle();
            (holds(x) ? rest.high : rest.low) = x;
        }
        return rest;
    }

    /// Where a rising function passes zero, to within `tolerance` of x; nothing when it does not in this interval.
    /// Secants that never leave the interval; an end that stays has its value halved, so that both ends close in.
    [[nodiscard]] std::optional<float> root(auto function, float tolerance) const {
        Trial kept{low, function(low)};
        Trial last{high, function(high)};
        if (!(kept.value <= 0 && last.value >= 0))
            return {};
        constexpr int maxSteps = 60;
        for (int step = 0; step < maxSteps && last.value != 0 && std::abs(last.x - kept.x) > tolerance; ++step) {
            const float x = std::lerp(last.x, kept.x, last.value / (last.value - kept.value));
            const Trial trial{x, function(x)};
            if ((trial.value > 0) == (last.value > 0))
                kept.value /= 2;
            else
                kept = last;
            last = trial;
        }
        return last.x;
    }
};

}
