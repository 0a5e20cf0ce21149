/*
 * Lays out and draws what surrounds the curves of a diagram. `drawDiagramFrame` first cuts the
 * band out of the plot window and writes the heading, then maps the world onto the band.
 * `LengthAxis` and `drawValueAxis` read that mapping back from the plot, so they must come after
 * it. Where a list of taken places is given, the heading, the dimension labels, the tick legends
 * and the value labels are entered in that order, and a legend looks for room among those entered
 * before it.
 */
#include "mask/plot/world/diagram_frame.h"

#include "base/format.h"
#include "mask/plot/world/dimension_chain.h"

#include <algorithm>
#include <numeric>

namespace mask {
namespace {

constexpr float tickLength = 3;
constexpr float segmentMarkLength = 5;

// The left margin grows with the widest value label. Each partial band is a third less 10 high,
// with 15 between neighbours: an area from 0 to 120 gives 90 to 120, 45 to 75 and 0 to 30.
PlotWindow bandOf(const PlotWindow& window, DiagramBand band, int labelWidth) {
    PlotWindow area{.left = window.left + characterPitch * static_cast<float>(labelWidth) + 7.5f,
                    .right = window.right - 8.5f,
                    .bottom = window.bottom + 15,
                    .top = window.top - 6.048f};
    const float third = area.height() / 3;
    switch (band) {
    case DiagramBand::Whole: break;
    case DiagramBand::UpperThird: area.bottom = area.top - third + 10; break;
    case DiagramBand::MiddleThird:
        // The top is set first because it is measured from the bottom that the next line moves.
        area.top = area.bottom + 2 * third - 5;
        area.bottom += third + 5;
        break;
    case DiagramBand::LowerThird: area.top = area.bottom + third - 10; break;
    }
    return area;
}

/// The bar's length: the base line, and the dimension line at the foot of the picture with the same marks.
class LengthAxis {
public:
    // `origin_` is fixed in page units here, so the world must already be mapped.
    LengthAxis(WorldPlot& plot, std::span<const float> segmentLengths, const DiagramFrame& frame)
        : plot_(plot), origin_(plot.Mwtran({0, 0})), dimensionY_(plot.window().bottom + 7), metres_(segmentLengths),
          dimensioned_(frame.dimensioned), taken_(frame.taken) {}

    void draw() {
        plot_.Mwline({.pen = 4, .lineType = 1}, {plot_.world().right, 0}, {0, 0});
        std::vector<float> lengths;
        float x = origin_.x;
        markBothLines(x, segmentMarkLength);
        for (const float metres : metres_) {
            // The chain takes page units and turns them back with `worldPerPage`: at 10 units per
            // metre, 4 m becomes 40 and is labelled from 40 * 0.1.
            lengths.push_back(metres * plot_.scale().x);
            x += lengths.back();
            markBothLines(x, segmentMarkLength);
        }
        plot_.Mpen(1);
        if (dimensioned_)
            Mmasli(plot_, lengths,
                   {.start = {origin_.x, dimensionY_}, .worldPerPage = 1 / plot_.scale().x, .taken = taken_});

        // The ticks take a second pass, after the chain has entered its labels in `taken_`, so
        // that a legend can keep clear of them.
        x = origin_.x;
        for (const float metres : metres_) {
            drawMetreTicks(x, metres);
            x += metres * plot_.scale().x;
        }
    }

private:
    void markBothLines(float x, float length) {
        const auto markAt = [&](float y) {
            plot_.Mmove({x, y - length / 2});
            plot_.Miplot({0, length});
        };
        markAt(origin_.y);
        if (dimensioned_)
            markAt(dimensionY_);
    }

    void drawMetreTicks(float segmentStart, float metres) {
        constexpr float shortSegment = 3;
        constexpr float mostTicks = 1000;
        const float step = metres < shortSegment ? 0.5f : 1.0f;
        // A segment of 2.4 m has 4.8 half-metre steps and so ticks 1 to 4, the last at 2 m. The
        // cap bounds the loop however long the segment is.
        const float ticks = std::min(metres / step, mostTicks);
        // `legendStep_` starts at 0, so the first segment gets a legend; a later one does only
        // when its step differs from the last. Lengths 5, 6 and 2 give legends at the first and
        // third.
        if (dimensioned_ && step != legendStep_)
            drawLegend(segmentStart, step, static_cast<int>(ticks));
        for (int tick = 1; static_cast<float>(tick) <= ticks; ++tick)
            markBothLines(segmentStart + static_cast<float>(tick) * step * plot_.scale().x, tickLength);
    }

    /// An arrow between two strokes that shows how far apart the ticks are, at the start of the segment or at the
    /// first of its `ticks` from which it leaves the labels and legends before it clear, as after a short segment.
    void drawLegend(float segmentStart, float step, int ticks) {
        legendStep_ = step;
        const float length = step * plot_.scale().x;
        const std::string label = base::format("(F4.2)", step) + 'm';
        // The box holds the arrow, the gap of 2 and the label. It serves both the search and the
        // entry, so it must match what is drawn below.
        const auto areaFrom = [&](float x) {
            const PlotPoint low{x, dimensionY_ - 4 - tickLength};
            return std::pair(low, low + PlotPoint{length + 2 + characterPitch * static_cast<float>(label.size()),
                                                  std::max(tickLength, characterPitch)});
        };
        // Without a list from the caller, legends still avoid each other, but not the labels of
        // the chain.
        TakenPlaces& places = taken_ ? *taken_ : legends_;
        // Remains the choice when no tick is clear, or when the segment is too short to have one.
        float x = segmentStart;
        for (int tick = 0; tick < ticks; ++tick) {
            const float at = segmentStart + static_cast<float>(tick) * length;
            if (const auto [low, high] = areaFrom(at); places.isClear(low, high)) {
                x = at;
                break;
            }
        }
        const auto [low, high] = areaFrom(x);
        places.take(low, high);
        plot_.Mmove({x, dimensionY_ - 4});
        plot_.Miplot({0, -tickLength});
        plot_.Mimove({0, tickLength / 2});
        // The shaft, then the head as a closed triangle: its three offsets add up to zero, so the
        // pen is back at the tip, where the relative moves for the second stroke begin.
        for (const PlotPoint offset : {PlotPoint{step * plot_.scale().x, 0}, {-2, 1}, {0, -2}, {2, 1}})
            plot_.Miplot(offset);
        plot_.Mimove({0, tickLength / 2});
        plot_.Miplot({0, -tickLength});
        // The stroke ended at its foot, so the label starts level with the lower edge of the box.
        plot_.Mimove({2, 0});
        plot_.Mcplot(label);
    }

    WorldPlot& plot_;
    PlotPoint origin_;
    float dimensionY_;
    std::span<const float> metres_;
    bool dimensioned_;
    TakenPlaces* taken_;
    TakenPlaces legends_; ///< where no places are given
    float legendStep_ = 0;
};

void drawValueAxis(WorldPlot& plot, const ValueAxis& axis, std::string_view unit, bool flipped, TakenPlaces* taken) {
    constexpr float gap = 5;
    const PlotWindow band = plot.viewport();
    // Labels that would touch each other stand at every second step only.
    const bool crowded = band.height() < 1.2f * characterPitch * static_cast<float>(axis.steps());
    for (int level = 0; level <= axis.steps(); ++level) {
        const float value = axis.valueAt(level);
        const float y = plot.Mwtran({0, value}).y;
        // Counting from the zero level keeps the zero labelled whichever levels are skipped.
        if (!crowded || (level - axis.zeroLevel()) % 2 == 0) {
            const PlotPoint start{plot.window().left, y - characterPitch / 2};
            // `value` is in the sign as drawn, so a flipped diagram needs it reversed to show the
            // true one.
            const std::string label = axis.label(flipped ? -value : value);
            if (taken)
                taken->take(label, plot.angle(), 0, std::span(&start, 1));
            plot.Mmove(start);
            plot.Mcplot(label);
        }
        for (const float x : {band.left - gap, band.right + gap}) {
            plot.Mmove({x - tickLength / 2, y});
            plot.Miplot({tickLength, 0});
        }
    }
    plot.Mmove({band.left - gap, band.bottom});
    plot.Miplot({0, band.height()});
    plot.Mmove({plot.window().left, band.bottom - 4 - characterPitch});
    plot.Mcplot(unit);
}

}

void drawDiagramFrame(WorldPlot& plot, const DiagramFrame& frame, std::span<const float> segmentLengths,
                      const ValueAxis& axis, bool flipped) {
    constexpr float headingSize = 1.2f;
    const PlotWindow band = bandOf(plot.window(), frame.band, axis.labelWidth());
    const PlotPoint headingStart{plot.window().left, band.top + 3};
    if (frame.taken)
        frame.taken->take(frame.heading, plot.angle(), 0, std::span(&headingStart, 1), headingSize);
    plot.Mpen(2);
    plot.Mcsize(headingSize, headingSize, 0);
    plot.Mmove(headingStart);
    plot.Mcplot(frame.heading);

    // The segments lie end to end, so the world runs from 0 to their sum.
    const float length = std::accumulate(segmentLengths.begin(), segmentLengths.end(), 0.0f);
    // Metres and values have nothing in common, so each axis gets its own scale.
    plot.Mwscal({0, length, axis.range().lowest, axis.range().highest}, band, Scaling::Anisotropic);
    // Ends the heading's larger size, which the axis labels would otherwise take over.
    plot.Mcsize(1, 1, 0);
    LengthAxis(plot, segmentLengths, frame).draw();
    // Sets no pen of its own and draws with pen 1, which `LengthAxis` selects after its base line
    // and segment marks.
    drawValueAxis(plot, axis, frame.unit, flipped, frame.taken);
}

}
