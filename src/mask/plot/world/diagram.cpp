/*
 * Draws curves of values along a bar as straight parts in the plot's world. A framed call widens
 * the axis range to hold the curve, has the frame drawn, which sets the world mapping, and then
 * passes the curve to the frameless `Msskli`; a frameless call relies on a mapping set earlier.
 * Both `Msskfu` forms first turn their stations into jumps with equal sides. `CurvePen` keeps the
 * last point in world coordinates and decides for each part whether it is drawn.
 */
#include "mask/plot/world/diagram.h"

#include "mask/plot/world/diagram_frame.h"

#include <algorithm>
#include <cmath>

namespace mask {
namespace {

using Curve = std::span<const DiagramJump>;

/// Abscissae, values and slopes that differ by no more than this are the same.
constexpr float tolerance = 0.001f;

bool differ(float a, float b) {
    return std::abs(a - b) > tolerance;
}

// Abscissae 0, 2, 4, 0, 3 end segments at 4 and at the final 3, so `segmentLengths` gives {4, 3}.
bool endsSegment(Curve curve, std::size_t station) {
    return station + 1 == curve.size() || curve[station + 1].x == 0;
}

float slopeBetween(const DiagramJump& from, const DiagramJump& to) {
    // Stands in for the slope where the abscissae coincide, which avoids dividing by zero.
    constexpr float vertical = 1e38f;
    return differ(from.x, to.x) ? (to.left - from.right) / (to.x - from.x) : vertical;
}

bool isKink(Curve curve, std::size_t station) {
    const DiagramJump& here = curve[station];
    if (station == 0 || here.x == 0 || endsSegment(curve, station))
        return false;
    return differ(here.left, here.right) ||
           differ(slopeBetween(curve[station - 1], here), slopeBetween(here, curve[station + 1]));
}

/// Follows a curve in world coordinates and draws the parts that its style selects.
class CurvePen {
public:
    CurvePen(WorldPlot& plot, const CurveStyle& style)
        : plot_(plot), negativeOnly_(style.negativeOnly), lines_(style.lines) {
        plot.Mltype(1);
        plot.Mmove(plot.Mwtran(at_));
    }

    /// Returns whether the part that arrives at `point` was drawn.
    bool goTo(PlotPoint point) {
        // `at_` stays put, so the next finite point is joined straight to the last finite one.
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return false;
        // Splits a part that crosses the base line, so that only its negative piece is drawn: from
        // (2, -4) to (4, 4) the crossing is at 2 + 4 * 2 / 8 = 3. Opposite signs also keep the
        // divisor from being zero.
        if (negativeOnly_ && at_.y * point.y < 0)
            goStraightTo({at_.x - at_.y * (point.x - at_.x) / (point.y - at_.y), 0});
        return goStraightTo(point);
    }

    void dropToBase() { goStraightTo({at_.x, 0}); }

    void markDownToBase() {
        lineTo({at_.x, 0});
        // `at_` has not moved, so the pen must return to the curve before the next part.
        plot_.Mmove(plot_.Mwtran(at_));
    }

private:
    bool goStraightTo(PlotPoint point) {
        // After the split in `goTo` no part has ends on both sides of the base, so one negative
        // end means that the whole part lies below it.
        const bool drawn = !negativeOnly_ || at_.y < 0 || point.y < 0;
        if (drawn)
            lineTo(point);
        else
            plot_.Mmove(plot_.Mwtran(point));
        at_ = point;
        return drawn;
    }

    /// From where the pen stands, which is at `at_`.
    void lineTo(PlotPoint point) {
        if (lines_)
            lines_->takeLine(plot_.Mwtran(at_), plot_.Mwtran(point));
        plot_.Mplot(plot_.Mwtran(point));
    }

    WorldPlot& plot_;
    bool negativeOnly_;
    TakenPlaces* lines_;
    PlotPoint at_;
};

std::vector<DiagramJump> withoutJumps(std::span<const DiagramStation> curve) {
    std::vector<DiagramJump> stations;
    for (const auto [x, value] : curve)
        stations.push_back({x, value, value});
    return stations;
}

std::vector<float> segmentLengths(Curve curve) {
    std::vector<float> lengths;
    for (std::size_t station = 0; station < curve.size(); ++station) {
        if (endsSegment(curve, station))
            lengths.push_back(curve[station].x);
    }
    return lengths;
}

ValueRange widenedBy(Curve curve, ValueRange range) {
    for (const DiagramJump& station : curve) {
        for (const float value : {station.left, station.right}) {
            if (std::isfinite(value))
                range = {std::min(range.lowest, value), std::max(range.highest, value)};
        }
    }
    return range;
}

// The ends change places as well as sign: {-3, 5} becomes {-5, 3}.
ValueRange mirroredIf(bool flipped, ValueRange range) {
    return flipped ? ValueRange{-range.highest, -range.lowest} : range;
}

}

void Msskli(WorldPlot& plot, Curve curve, CurveStyle style) {
    const float sign = style.flipped ? -1 : 1;
    CurvePen pen(plot, style);
    float segmentStart = 0;
    for (std::size_t station = 0; station < curve.size(); ++station) {
        const auto [x, left, right] = curve[station];
        const bool drawn = pen.goTo({segmentStart + x, sign * left});
        if (drawn && style.markKinks && isKink(curve, station))
            pen.markDownToBase();
        if (differ(left, right))
            pen.goTo({segmentStart + x, sign * right});
        // The curve returns to the base here, so the next segment starts with an upright stroke
        // from the base to its first value.
        if (endsSegment(curve, station)) {
            pen.dropToBase();
            segmentStart += x;
        }
    }
}

ValueRange Msskli(WorldPlot& plot, Curve curve, const DiagramFrame& frame, CurveStyle style) {
    const int stepsPerScale = frame.band == DiagramBand::Whole ? 20 : 10;
    // The axis is built in the sign as drawn, hence the second mirroring of its range on return.
    const ValueAxis axis(mirroredIf(style.flipped, widenedBy(curve, frame.reach)), stepsPerScale);
    drawDiagramFrame(plot, frame, segmentLengths(curve), axis, style.flipped);
    Msskli(plot, curve, style);
    return mirroredIf(style.flipped, axis.range());
}

void Msskfu(WorldPlot& plot, std::span<const DiagramStation> curve, CurveStyle style) {
    Msskli(plot, withoutJumps(curve), style);
}

ValueRange Msskfu(WorldPlot& plot, std::span<const DiagramStation> curve, const DiagramFrame& frame, CurveStyle style) {
    return Msskli(plot, withoutJumps(curve), frame, style);
}

}
