#include "column/drawing/drafting.h"

#include "base/code_page.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace column::drawing {

namespace {

/// Of the axis symbol.
constexpr float armLength = 10;

}

std::vector<Plane> planesOf(const ColumnModel& model) {
    std::vector<Plane> planes;
    if (model.bendsInYX())
        planes.push_back(Plane::YX);
    if (model.bendsInZX())
        planes.push_back(Plane::ZX);
    return planes;
}

std::vector<float> nodeDepths(const ColumnModel& model) {
    std::vector<float> depths{0};
    for (const Segment& segment : model.segments)
        depths.push_back(depths.back() + segment.length);
    return depths;
}

float widthOf(std::string_view text) {
    return mask::characterPitch * static_cast<float>(text.size());
}

void write(WorldPlot& plot, PlotPoint at, std::string_view text, float direction) {
    plot.Mcsize(1, 1, direction);
    plot.Mmove(at);
    plot.Mcplot(text);
}

void writeTitle(WorldPlot& plot, float top, std::string_view title) {
    constexpr float titleSize = 1.2f;
    constexpr int titlePen = 2;
    plot.Mpen(titlePen);
    plot.Mcsize(titleSize, titleSize, 0);
    plot.Mmove({plot.window().left, top - 5});
    plot.Mcplot(title);
    plot.Mpen(fineLine.pen);
}

void markFoot(WorldPlot& plot, PlotPoint at) {
    write(plot, at, "Stützenfuß"_cp, upward);
}

void markFootOfDiagram(WorldPlot& plot, mask::TakenPlaces* taken) {
    const PlotPoint at{plot.window().right - 5.75f, plot.viewport().bottom + 4};
    if (taken)
        taken->take("Stützenfuß"_cp, plot.angle(), upward, std::span(&at, 1));
    markFoot(plot, at);
}

void drawBy(WorldPlot& plot, PlotPoint start, std::initializer_list<PlotPoint> offsets) {
    plot.Mmove(start);
    for (const PlotPoint offset : offsets)
        plot.Miplot(offset);
}

PlotPoint drawArrow(WorldPlot& plot, PlotPoint tail, float length, float direction) {
    plot.use(fineLine);
    plot.Mmove(tail);
    for (const PlotPoint offset : {PlotPoint{length, 0}, {-2, -1}, {0, 2}, {2, -1}})
        plot.Miplot(mask::turned(offset, direction));
    return tail + mask::turned({length, 0}, direction);
}

void Stachs(WorldPlot& plot, PlotPoint origin, Plane plane) {
    write(plot, drawArrow(plot, origin, armLength, 0) + PlotPoint{2.032f, 1}, "x", upward);
    write(plot, drawArrow(plot, origin, armLength, upward) + PlotPoint{mask::characterPitch, 0}, axisIn(plane), upward);

    const bool yx = plane == Plane::YX;
    const PlotPoint obliqueTip = drawArrow(plot, origin, armLength / 2, base::radians(yx ? 150 : 330));
    write(plot, obliqueTip + PlotPoint{1.27f, yx ? 1 : -mask::characterPitch}, axisOutOf(plane), upward);
}

void drawDiagramAxes(WorldPlot& plot, Plane plane, const mask::TakenPlaces* labels) {
    // The heading stands on a line 3 over the diagram; the letter at the upper arm stays a unit below it.
    constexpr float belowHeading = 1;
    const PlotPoint head = plot.Mwtran({0, 0});
    const PlotPoint first{head.x + 0.7f * armLength,
                          std::min(head.y + 6.5f, plot.viewport().top - armLength - belowHeading)};
    // The arrows with their letters, from the origin: the oblique one reaches left and down, x right, the other up.
    const PlotPoint reachLow{-6, -5.5f};
    const PlotPoint reachHigh{armLength + 2.5f, armLength + 3};
    // Rightward along its row, then along the rows below, as far down as the diagram reaches.
    const float step = armLength / 2;
    // Where no place is clear, the one that meets the fewest lines, clear of the labels if one is.
    std::optional<PlotPoint> best;
    std::pair<bool, int> fewest;
    for (PlotPoint row = first; labels && row.y + reachLow.y >= plot.viewport().bottom; row.y -= step) {
        for (PlotPoint origin = row; origin.x + reachHigh.x < plot.viewport().right; origin.x += step) {
            const PlotPoint low = origin + reachLow;
            const PlotPoint high = origin + reachHigh;
            const bool labelsMet = !labels->isClearOfLabels(low, high);
            // A place is clear, or better than the best so far, only with fewer lines than that: more are not counted.
            if (best && labelsMet > fewest.first)
                continue;
            const int most = best && labelsMet == fewest.first ? fewest.second : std::numeric_limits<int>::max();
            const std::pair met{labelsMet, labels->linesMet(low, high, most)};
            if (met == std::pair{false, 0}) {
                Stachs(plot, origin, plane);
                return;
            }
            if (!best || met < fewest) {
                best = origin;
                fewest = met;
            }
        }
    }
    Stachs(plot, best.value_or(first), plane);
}

void drawNotice(WorldPlot& plot, std::string_view title, std::string_view notice) {
    writeTitle(plot, plot.window().top, title);
    plot.Mmove(plot.window().centre() - PlotPoint{12, 0});
    plot.Mcplot(notice);
}

}
