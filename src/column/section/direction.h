#pragma once

namespace column::section {

/// Direction of the vector (x, y) in degrees, in (−180, 180]; 0 for the null vector.
[[nodiscard]] float Fnatan(float y, float x);

/// The turn from the direction `from` to the direction `to` the short way round, in degrees.
[[nodiscard]] float turnBetween(float from, float to);

/// Coordinates u along and v across a neutral axis. The strain grows with v.
struct AxisFrame {
    explicit AxisFrame(float angleInDegrees);

    [[nodiscard]] float along(float y, float z) const { return y * cosine + z * sine; }
    [[nodiscard]] float across(float y, float z) const { return z * cosine - y * sine; }

    float cosine;
    float sine;
};

}
