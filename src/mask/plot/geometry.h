#pragma once

#include <optional>

namespace mask {

/// A point or an offset of a drawing. y grows upward; angles are radians, counter-clockwise.
struct PlotPoint {
    float x = 0;
    float y = 0;

    friend bool operator==(PlotPoint, PlotPoint) = default;
    friend PlotPoint operator+(PlotPoint a, PlotPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend PlotPoint operator-(PlotPoint a, PlotPoint b) { return {a.x - b.x, a.y - b.y}; }
};

/// A rectangle along the axes, with left < right and bottom < top.
struct PlotWindow {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    [[nodiscard]] float width() const { return right - left; }
    [[nodiscard]] float height() const { return top - bottom; }
    [[nodiscard]] PlotPoint centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    [[nodiscard]] bool contains(PlotPoint p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }

    friend bool operator==(const PlotWindow&, const PlotWindow&) = default;
};

struct PlotSegment {
    PlotPoint from;
    PlotPoint to;

    friend bool operator==(const PlotSegment&, const PlotSegment&) = default;
};

/// `point` turned about the origin.
[[nodiscard]] PlotPoint turned(PlotPoint point, float angle);

/// The part of `segment` inside `window`, from left to right (a vertical one from bottom to top).
[[nodiscard]] std::optional<PlotSegment> Ochkvec(PlotSegment segment, const PlotWindow& window);

}
