/*
 * Draws diagrams that hang from the beam into the soil: the bedding moduli of both sets as curves,
 * or the layers as a section. Both public functions work alike: they find the largest value, build
 * a DepthAxis that fits it into the room below the beam, draw a scale if the value is large enough
 * for one, and then place each point of the diagram through the axis. The axis reads the graphics
 * window when it is built, so the window must be set before.
 */
#include "beam/sketch/soil_section.h"

#include "base/numbers.h"

#include <algorithm>

namespace beam {
namespace {

// Keeps the divisor in DepthAxis above zero when all values are zero or there are no profiles.
constexpr float leastMaximum = 0.00001f;

/// Maps a modulus or a depth to a height below the beam, so that the largest fills the room there.
class DepthAxis {
public:
    DepthAxis(Graphics& graphics, Storey storey, float largest, bool flat, Pen pen)
        : graphics_(graphics), largest_(largest), pen_(pen),
          halfTextHeight_(graphics.world().width() / 80 * symbolScale(storey)) {
        const float height = graphics.world().height();
        // In a window 6 high the diagram starts at 4 and may go down to 0.6; in the system sketch
        // it starts at 3.5 and ends at 1.75.
        top_ = height * (storey == Storey::System ? 3.5f : 4) / 6;
        const float room = storey == Storey::System ? top_ / 2 : top_ - height / 10;
        scale_ = flat ? 0 : room / largest;
    }

    Point at(float x, float value) const { return {x, top_ - scale_ * value}; }

    float halfTextHeight() const { return halfTextHeight_; }

    /// A line at `x` with a labelled tick at every `step`.
    void drawScale(float x, float step) const {
        const float tick = graphics_.world().width() / 80;
        // The tolerance keeps the last tick when rounding leaves the quotient just under a whole
        // number. A largest value of 35000 with step 10000 gives three ticks, so the scale ends at
        // 30000.
        const int steps = base::truncated(largest_ / step + samePosition);
        for (int done = 0; done < steps; ++done) {
            const float value = (done + 1) * step;
            graphics_.polyline({at(x, done * step), at(x, value), at(x - tick, value)}, pen_);
            const Point label = at(graphics_.world().left + tick, value);
            const bool clearsGroundHatching = top_ - label.y > tick + 2 * halfTextHeight_;
            if (clearsGroundHatching)
                graphics_.Gratxt(label, valueLabel(value), pen_);
        }
    }

private:
    Graphics& graphics_;
    float largest_;
    Pen pen_;
    float halfTextHeight_;
    float top_ = 0;
    float scale_ = 0;
};

/// Of the values that the diagram shows: nothing lies left of the first point or right of the last.
float largestModulus(const std::vector<Profile>& points) {
    if (points.size() == 1)
        return std::max(leastMaximum, points.front().modulusRight.back());
    float largest = leastMaximum;
    for (std::size_t end = 1; end < points.size(); ++end)
        largest = std::max(
            {largest, std::ranges::max(points[end - 1].modulusRight), std::ranges::max(points[end].modulusLeft)});
    return largest;
}

/// The outline of one set's moduli, interval by interval.
std::vector<std::vector<Point>> outlines(const std::vector<Profile>& points, int set, const DepthAxis& axis) {
    if (points.size() == 1)
        return {{axis.at(points[0].x, 0), axis.at(points[0].x, points[0].modulusRight[set])}};
    std::vector<std::vector<Point>> intervals;
    for (std::size_t end = 1; end < points.size(); ++end) {
        const Profile& left = points[end - 1];
        const Profile& right = points[end];
        // The modulus may jump at a profile, so the interval takes the right value of its left end
        // and the left value of its right end. Starting and ending at 0 makes the jump visible as
        // a vertical line.
        intervals.push_back({axis.at(left.x, 0), axis.at(left.x, left.modulusRight[set]),
                             axis.at(right.x, right.modulusLeft[set]), axis.at(right.x, 0)});
    }
    return intervals;
}

float topOf(const Profile& profile, int layer) {
    return layer == 0 ? 0 : profile.layerDepth[layer - 1];
}

/// Writes the layer's number where the layer is thickest.
void numberLayer(Graphics& graphics, const std::vector<Profile>& profiles, int layer, const DepthAxis& axis, Pen pen) {
    const auto thickness = [layer](const Profile& profile) {
        return profile.layerDepth[layer] - topOf(profile, layer);
    };
    // The first of equally thick places wins. The range must not be empty, which Ppschg ensures by
    // returning early.
    const Profile& thickest = *std::ranges::max_element(profiles, {}, thickness);
    const float gap = graphics.world().width() / 80;
    const Point middle = axis.at(thickest.x, topOf(thickest, layer) + thickness(thickest) / 2);
    // At the last profile the number goes to the left, since to the right it would leave the
    // section.
    const Point offset{&thickest == &profiles.back() ? -2 * gap : gap, -axis.halfTextHeight()};
    graphics.Gratxt(middle + offset, std::to_string(layer + 1), pen);
}

}

void Ppbett(Graphics& graphics, const Model& model, Storey storey, Pen pen) {
    const float largest = largestModulus(model.profiles);
    // Up to noBedding the axis is flat, so that negligible moduli are not stretched over the whole
    // room.
    const DepthAxis axis(graphics, storey, largest, largest <= noBedding, pen);
    if (decimalExponent(largest) > 0)
        axis.drawScale(-graphics.world().width() / 80, powerOfTen(decimalExponent(largest)));

    for (const int set : {1, 0}) {
        for (const std::vector<Point>& outline : outlines(model.profiles, set, axis)) {
            graphics.Gramov(outline.front());
            for (const Point& corner : std::span(outline).subspan(1)) {
                if (set == 0)
                    graphics.Grapss(corner, forms::LineStyle::Dashed, pen);
                else
                    graphics.Graplt(corner, pen);
            }
        }
    }
}

void Ppschg(Graphics& graphics, const Model& model, Storey storey, Pen pen) {
    const std::vector<Profile>& profiles = model.profiles;
    const int layers = std::min(static_cast<int>(model.layers.size()), maxLayers);
    if (profiles.empty() || layers == 0)
        return;
    float deepest = leastMaximum;
    for (const Profile& profile : profiles)
        deepest = std::max(deepest, std::ranges::max(std::span(profile.layerDepth).first(layers)));

    const DepthAxis axis(graphics, storey, deepest, false, pen);
    if (decimalExponent(deepest) >= 0) {
        const float step = powerOfTen(decimalExponent(deepest) - 1);
        // A deepest bottom of 10 gives step 1 and ten ticks; one of 25 would need 25 steps of 1,
        // so the step becomes 10 with two ticks.
        axis.drawScale(graphics.world().left / 2, deepest / step > 10 ? 10 * step : step);
    }

    for (std::size_t end = 1; end < profiles.size(); ++end) {
        const Profile& left = profiles[end - 1];
        const Profile& right = profiles[end];
        for (int layer = 0; layer < layers; ++layer)
            graphics.polyline({axis.at(left.x, left.layerDepth[layer]), axis.at(right.x, right.layerDepth[layer])},
                              pen);
    }
    for (const Profile& profile : profiles) {
        graphics.Gramov(axis.at(profile.x, 0));
        graphics.Grapss(axis.at(profile.x, profile.layerDepth[layers - 1]), forms::LineStyle::Dashed, pen);
    }
    for (int layer = 0; layer < layers; ++layer)
        numberLayer(graphics, profiles, layer, axis, pen);
}

}
