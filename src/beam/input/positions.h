#pragma once

#include <cmath>

namespace beam {

/// Two places along the beam that differ by no more than this are the same, m.
inline constexpr float positionTolerance = 0.0001f;

inline bool coincide(float x, float otherX) {
    return std::abs(x - otherX) <= positionTolerance;
}

}
