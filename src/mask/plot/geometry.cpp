#include "mask/plot/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mask {
namespace {

/// Ends that differ by no more than this along an axis make the segment parallel to the other axis.
constexpr float parallelTolerance = 0.01f;

/// The middle pair of points on one line. Of a segment's ends and its line's crossings with a window's edges, these
/// two bound the visible part.
template <std::size_t count>
PlotSegment Osorpoi(std::array<PlotPoint, count> points, float PlotPoint::*along) {
    std::ranges::sort(points, {}, along);
    return {points[count / 2 - 1], points[count / 2]};
}

bool liesBeside(PlotSegment segment, const PlotWindow& window) {
    const auto [from, to] = segment;
    return std::max(from.x, to.x) < window.left || std::min(from.x, to.x) > window.right ||
           std::max(from.y, to.y) < window.bottom || std::min(from.y, to.y) > window.top;
}

bool isFinite(PlotPoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

PlotPoint keptInside(PlotPoint point, const PlotWindow& window) {
    return {std::min(std::max(point.x, window.left), window.right),
            std::min(std::max(point.y, window.bottom), window.top)};
}

std::optional<PlotSegment> clipOblique(PlotSegment segment, const PlotWindow& window) {
    const auto [from, to] = segment;
    const double slope = (double{to.y} - from.y) / (double{to.x} - from.x);
    const auto atX = [&](float x) {
        return PlotPoint{x, static_cast<float>(segment.from.y + slope * (x - segment.from.x))};
    };
    const auto atY = [&](float y) {
        return PlotPoint{static_cast<float>(segment.from.x + (y - segment.from.y) / slope), y};
    };

    const PlotSegment acrossWindow{atX(window.left), atX(window.right)};
    if (liesBeside(acrossWindow, window))
        return std::nullopt;
    const PlotSegment visible = Osorpoi(
        std::array{from, to, atY(window.bottom), atY(window.top), acrossWindow.from, acrossWindow.to}, &PlotPoint::x);
    if (liesBeside(visible, window))
        return std::nullopt;
    // Rounding on a very long or very steep segment must not carry an end past the edge.
    return PlotSegment{keptInside(visible.from, window), keptInside(visible.to, window)};
}

}

PlotPoint turned(PlotPoint point, float angle) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

std::optional<PlotSegment> Ochkvec(PlotSegment segment, const PlotWindow& window) {
    const auto [from, to] = segment;
    if (!isFinite(from) || !isFinite(to) || liesBeside(segment, window))
        return std::nullopt;
    if (std::abs(to.x - from.x) <= parallelTolerance)
        return Osorpoi(std::array{from, to, PlotPoint{from.x, window.bottom}, PlotPoint{from.x, window.top}},
                       &PlotPoint::y);
    if (std::abs(to.y - from.y) <= parallelTolerance)
        return Osorpoi(std::array{from, to, PlotPoint{window.left, from.y}, PlotPoint{window.right, from.y}},
                       &PlotPoint::x);
    return clipOblique(segment, window);
}

}
