#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace base {

inline constexpr float pi = std::numbers::pi_v<float>;

/// The whole part of a real. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
constexpr int truncated(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max())
        return Limits::max();
    if (value <= Limits::min())
        return Limits::min();
    return value == value ? static_cast<int>(value) : 0;
}

/// The nearest integer, halves away from zero; saturates like `truncated`.
inline int nint(double value) {
    return truncated(std::round(value));
}

template <typename Number>
constexpr Number square(Number value) {
    return value * value;
}

template <typename Number>
constexpr Number cube(Number value) {
    return value * value * value;
}

constexpr float radians(float degrees) {
    return degrees * pi / 180;
}

constexpr float degrees(float radians) {
    return radians * 180 / pi;
}

}
