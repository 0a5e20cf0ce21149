#pragma once

#include <array>
#include <optional>
#include <vector>

namespace beam {

/// One equation over the four constants of a segment and the four of the next one.
struct Equation {
    std::array<double, 8> factors{};
    double rightSide = 0;
};

/// Two equations for the left end, on the first segment; four for each inner node, on the segments to its left and
/// right; two for the right end, on the last segment.
using EquationSystem = std::vector<Equation>;

/// Gaussian elimination along the band, in a window of six rows that advances by one node.
/// Gives the four constants of every segment, or nothing for a singular system.
[[nodiscard]] std::optional<std::vector<std::array<double, 4>>> Reglsy(EquationSystem equations);

}
