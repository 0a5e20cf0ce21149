#include "column/drawing/load_picture.h"

#include "base/format.h"
#include "base/text.h"
#include "mask/plot/world/diagram.h"
#include "mask/plot/world/taken_places.h"

#include <algorithm>
#include <cmath>

namespace column::drawing {

namespace {

using mask::TakenPlaces;
using mask::ValueRange;
using Loads = std::span<const SegmentLoad>;

/// A smaller force or moment would be labelled as next to nothing.
constexpr float smallestDrawn = 0.09f;
constexpr float arrowLength = 8;

/// Page units from one row of labels to the next.
constexpr float rowStep = mask::characterPitch + 1;

/// Writes `text` at `at` or, where a label of a close node, the axes or the heading already stand, as many rows lower
/// as it takes to leave them clear; where none of those is, as many rows higher, though not out of the picture.
void writeClear(WorldPlot& plot, TakenPlaces& places, PlotPoint at, std::string_view text, float direction = 0) {
    constexpr int rows = 8;
    const float height = direction == 0 ? mask::characterPitch : widthOf(text);
    std::vector<PlotPoint> tries;
    for (int row = 0; row < rows; ++row)
        tries.push_back(at - PlotPoint{0, rowStep * static_cast<float>(row)});
    for (int row = 1; row < rows && at.y + rowStep * static_cast<float>(row) + height <= plot.window().top; ++row)
        tries.push_back(at + PlotPoint{0, rowStep * static_cast<float>(row)});
    write(plot, places.take(text, plot.angle(), direction, tries), text, direction);
}

/// The leftmost start of a label in the diagram, right of the ticks of the value axis.
float clearOfValueAxis(const WorldPlot& plot) {
    return plot.viewport().left - 3;
}

std::string quantityText(float value, std::string_view unit) {
    return base::concat(base::trim(base::format("(F7.1)", value)), unit);
}

std::string forceText(float force) {
    return quantityText(std::abs(force), " kN");
}

/// Covers 0 and the values, with room above them for the arrows.
ValueRange rangeOf(Loads loads, std::initializer_list<float SegmentLoad::*> values) {
    ValueRange range;
    for (const SegmentLoad& load : loads) {
        for (const auto value : values)
            range = {std::min(range.lowest, load.*value), std::max(range.highest, load.*value)};
    }
    return {range.lowest, 1.5f * range.highest};
}

/// Sets the picture's world, and returns the ends of the value axis.
ValueRange drawLineLoads(WorldPlot& plot, TakenPlaces& places, const ColumnModel& model, Loads loads,
                         std::string_view title) {
    constexpr float emptyAxisTop = 2;
    std::vector<mask::DiagramJump> curve;
    for (std::size_t index = 0; index < loads.size(); ++index) {
        curve.push_back({0, 0, loads[index].lineAtTop});
        curve.push_back({model.segments[index].length, loads[index].lineAtBottom, 0});
    }
    ValueRange reach = rangeOf(loads, {&SegmentLoad::lineAtTop, &SegmentLoad::lineAtBottom});
    if (reach.highest == 0)
        reach.highest = emptyAxisTop;

    const ValueRange axis = Msskli(
        plot, curve, {.heading = title, .unit = "p [kN/m]", .reach = reach, .taken = &places}, {.negativeOnly = true});
    markFootOfDiagram(plot, &places);
    Msskli(plot, curve, {.markKinks = true});
    return axis;
}

/// The arrow ends at the node. At the head, where the value axis takes that room, it begins there.
void drawAxialForce(WorldPlot& plot, TakenPlaces& places, float nodeX, float force) {
    const float y = plot.viewport().top - 5;
    writeClear(plot, places, {nodeX, y - 4.64f}, forceText(force));
    if (force >= 0)
        drawArrow(plot, {std::max(nodeX - arrowLength, plot.viewport().left), y}, arrowLength, 0);
    else
        drawArrow(plot, {nodeX + arrowLength, y}, arrowLength, base::pi);
}

void drawTransverseForce(WorldPlot& plot, TakenPlaces& places, PlotPoint foot, float force) {
    writeClear(plot, places, foot + PlotPoint{6.54f, 0}, forceText(force), upward);
    if (force > 0)
        drawArrow(plot, foot, arrowLength, upward);
    else
        drawArrow(plot, foot + PlotPoint{0, arrowLength}, arrowLength, -upward);
}

/// An arc of five eighths of a circle, with its head at the upper end.
void drawMoment(WorldPlot& plot, TakenPlaces& places, PlotPoint foot, float moment, Direction direction) {
    constexpr float radius = 4;
    constexpr float eighth = base::pi / 4;
    writeClear(plot, places, {std::max(foot.x - 5.08f, clearOfValueAxis(plot)), foot.y - 4.04f},
               quantityText(std::abs(moment), "kNm"));

    // A positive Mz bends the head towards y, a positive My away from z.
    const bool counterClockwise = (direction == Direction::Y) != (moment > 0);
    const PlotPoint centre = foot + PlotPoint{0, radius};
    // The arc with its head; a later label, as a temperature's, keeps clear of it.
    const PlotPoint corner{radius + 1, radius + 1};
    places.take(centre - corner, centre + corner);
    plot.use(fineLine);
    drawBy(plot, centre + PlotPoint{0, 0.5f}, {{0, -1}});
    drawBy(plot, centre - PlotPoint{0.5f, 0}, {{1, 0}});
    plot.Mcirc({.chordDegrees = 2,
                .centre = centre,
                .radiusX = radius,
                .radiusY = radius,
                .start = counterClockwise ? 6 * eighth : eighth,
                .sweep = 5 * eighth});

    const float headAngle = counterClockwise ? 3 * eighth : eighth;
    const float ahead = counterClockwise ? 1.5f : -1.5f;
    const mask::TurnedFrame alongRadius(plot, headAngle);
    drawBy(plot, mask::Mtrwin(centre, headAngle) + PlotPoint{radius, 0}, {{1, 0}, {-1, ahead}, {-1, -ahead}, {1, 0}});
}

/// How far below the diagram's top the transverse loads stand, so that no upright label reaches the heading.
float dropOf(Loads loads) {
    float drop = 15;
    for (const SegmentLoad& load : loads) {
        if (std::abs(load.force) >= smallestDrawn)
            drop = std::max(drop, widthOf(forceText(load.force)) - 1);
    }
    return drop;
}

void drawConcentratedLoads(WorldPlot& plot, TakenPlaces& places, std::span<const float> depths, Loads loads,
                           Direction direction) {
    const float level = plot.viewport().top - dropOf(loads);
    for (std::size_t index = 0; index < loads.size(); ++index) {
        const SegmentLoad& load = loads[index];
        const PlotPoint foot{plot.Mwtran({depths[index], 0}).x, level};
        if (std::abs(load.force) >= smallestDrawn) {
            if (direction == Direction::X)
                drawAxialForce(plot, places, foot.x, load.force);
            else
                drawTransverseForce(plot, places, foot, load.force);
        }
        if (std::abs(load.moment) >= smallestDrawn)
            drawMoment(plot, places, foot, load.moment, direction);
    }
}

/// Temperatures have no axis of their own: they are fitted into that of the line loads.
struct TemperatureScale {
    float base = 0;
    float factor = 1;
};

TemperatureScale temperatureScale(ValueRange temperatures, ValueRange axis) {
    constexpr float share = 0.7f;
    constexpr float tiny = 0.0001f;
    const float above = share * axis.highest;
    const float below = share * axis.lowest;
    const float highest = temperatures.highest == 0 ? tiny : temperatures.highest;
    const float lowest = temperatures.lowest == 0 ? -tiny : temperatures.lowest;
    if (below != 0)
        return {.factor = std::min(above / highest, below / lowest)};
    if (lowest >= -tiny)
        return {.factor = above / highest};
    const float factor = 0.9f * above / (highest - lowest);
    return {0.1f * above - factor * lowest, factor};
}

void drawTemperatures(WorldPlot& plot, TakenPlaces& places, std::span<const float> depths, Loads loads,
                      ValueRange axis) {
    const ValueRange temperatures = rangeOf(loads, {&SegmentLoad::temperature});
    if (temperatures.lowest == temperatures.highest)
        return;
    const auto [base, factor] = temperatureScale(temperatures, axis);
    for (std::size_t index = 0; index < loads.size(); ++index) {
        const float temperature = loads[index].temperature;
        if (temperature == 0)
            continue;
        const float top = depths[index];
        const float bottom = depths[index + 1];
        const float level = base + factor * temperature;
        // 0xBA is the plot font's degree sign.
        const std::string text = "dT " + quantityText(temperature, "\xBA"
                                                                   "C");
        // Over the middle of its segment, but clear of the labels of the value axis, as a moment's is.
        const PlotPoint middle = plot.Mwtran({(top + bottom) / 2, level});
        const PlotPoint start{std::max(middle.x - widthOf(text) / 2, clearOfValueAxis(plot)),
                              middle.y + (temperature > 0 ? 1 : -3.54f)};
        writeClear(plot, places, start, text);
        const PlotPoint block[] = {{top, base}, {top, level}, {bottom, level}, {bottom, base}};
        plot.Mwpoly(dashedLine, block);
    }
    plot.Mwline(centreLine, {0, base}, {depths.back(), base});
}

}

std::string loadTitle(Direction direction, int loadCaseNo) {
    return base::concat("Belastung ", static_cast<char>(direction),
                        base::format("('-Richtung LF Nr.',I2)", loadCaseNo));
}

void Stmetl(WorldPlot& plot, const ColumnModel& model, Loads loads, Direction direction, std::string_view title) {
    const std::vector<float> depths = nodeDepths(model);
    TakenPlaces places;
    const ValueRange axis = drawLineLoads(plot, places, model, loads, title);
    drawConcentratedLoads(plot, places, depths, loads, direction);
    drawTemperatures(plot, places, depths, loads, axis);
    drawDiagramAxes(plot, direction == Direction::Y ? Plane::YX : Plane::ZX, &places);
}

}
