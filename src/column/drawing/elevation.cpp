#include "column/drawing/elevation.h"

#include "base/format.h"
#include "base/text.h"
#include "mask/plot/world/dimension_chain.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace column::drawing {

namespace {

using mask::characterPitch;
using mask::TakenPlaces;

/// Writes `text` at the first of `tries` that leaves the places taken so far clear.
void writeClear(WorldPlot& plot, TakenPlaces& taken, std::string_view text, std::span<const PlotPoint> tries) {
    write(plot, taken.take(text, plot.angle(), 0, tries), text);
}

/// A segment as the elevation shows it. x runs across the column and y up from its foot, in m.
struct SegmentView {
    int sectionNo = 0;
    bool hasOutline = false;
    bool isPolygon = false;
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    float axis = 0; ///< through the section's reference point
    float centroid = 0;
    float boreRadius = 0;
    /// The place of the face towards the reader along the line of sight. Where it jumps, the joint shows as an edge.
    float nearFace = 0;
};

float nearFaceOf(const PlacedSection& placed, Plane plane) {
    if (!placed.hasOutline())
        return plane == Plane::YX ? placed.reference.y : -placed.reference.x;
    return plane == Plane::YX ? placed.bounds().bottom : -placed.bounds().right;
}

/// The hollow of a ring, drawn in the elevation.
float boreRadiusOf(const Section& section) {
    const CircleShape* circle = section.as<CircleShape>();
    return circle ? circle->innerRadius : 0;
}

SegmentView viewOf(const PlacedSection& placed, Plane plane, float top, float bottom) {
    const bool yx = plane == Plane::YX;
    const PlotWindow box = placed.bounds();
    const float axis = yx ? placed.reference.x : placed.reference.y;
    const bool solid = placed.hasOutline();
    return {.sectionNo = placed.sectionNo,
            .hasOutline = solid,
            .isPolygon = placed.polygon.has_value(),
            .top = top,
            .bottom = bottom,
            .left = solid ? (yx ? box.left : box.bottom) : axis,
            .right = solid ? (yx ? box.right : box.top) : axis,
            .axis = axis,
            .centroid = yx ? placed.centroid().x : placed.centroid().y,
            .boreRadius = boreRadiusOf(placed.section),
            .nearFace = nearFaceOf(placed, plane)};
}

void dimensionOffsets(WorldPlot& plot, TakenPlaces& taken, const SegmentView& above, const SegmentView& view) {
    const auto dimension = [&](float from, float to, float distance) {
        const PlotPoint ends[] = {{from, view.top}, {to, view.top}};
        if (from != to)
            Mwmasl(plot, ends, {.distance = distance, .taken = &taken});
    };
    dimension(above.axis, view.axis, -5);
    if (above.isPolygon || view.isPolygon)
        dimension(above.centroid, view.centroid, -11);
}

struct Edge {
    PlotPoint from;
    PlotPoint to;
};

/// The edges of the concrete that a segment adds below the one above it, in m.
std::vector<Edge> outlineEdges(const SegmentView& above, const SegmentView& view) {
    std::vector<Edge> edges;
    const auto atTop = [&](float from, float to) {
        if (from != to)
            edges.push_back({{from, view.top}, {to, view.top}});
    };
    atTop(view.left, above.left);
    atTop(above.right, view.right);
    if (view.nearFace != above.nearFace)
        atTop(above.left, above.right);
    for (const float edge : {view.left, view.right})
        edges.push_back({{edge, view.top}, {edge, view.bottom}});
    return edges;
}

/// The edges of every segment and the foot, taken before any label, so that labels are written across none of them
/// where they can.
void takeOutline(const WorldPlot& plot, TakenPlaces& taken, std::span<const SegmentView> views) {
    const auto takeEdge = [&](const Edge& edge) { taken.takeLine(plot.Mwtran(edge.from), plot.Mwtran(edge.to)); };
    for (std::size_t index = 0; index < views.size(); ++index) {
        if (!views[index].hasOutline)
            continue;
        for (const Edge& edge : outlineEdges(index == 0 ? SegmentView{} : views[index - 1], views[index]))
            takeEdge(edge);
    }
    takeEdge({{views.back().right, 0}, {views.back().left, 0}});
}

void drawOutline(WorldPlot& plot, const SegmentView& above, const SegmentView& view) {
    for (const Edge& edge : outlineEdges(above, view))
        plot.Mwline(outline, edge.from, edge.to);
    plot.Mwline(dottedLine, {view.right, view.bottom}, {view.left, view.bottom});
    if (view.boreRadius > 0) {
        for (const float edge : {view.axis - view.boreRadius, view.axis + view.boreRadius})
            plot.Mwline(dashedLine, {edge, view.top}, {edge, view.bottom});
    }
}

void drawAxisLines(WorldPlot& plot, TakenPlaces& taken, const SegmentView& view) {
    const auto drawAlong = [&](mask::LineStyle style, float x) {
        constexpr float overhang = 0.05f;
        plot.Mwline(style, {x, view.top + overhang}, {x, view.bottom - overhang});
    };
    drawAlong(centreLine, view.centroid);
    if (view.isPolygon) {
        drawAlong(dashedLine, view.axis);
        // Right of the axis, else left of it, else one or two lines higher or lower.
        const PlotPoint middle = plot.Mwtran({view.axis, (view.top + view.bottom) / 2});
        const PlotPoint right = middle + PlotPoint{0.5f, -characterPitch / 2};
        const PlotPoint left = middle - PlotPoint{0.5f + characterPitch, characterPitch / 2};
        const PlotPoint line{0, 1.5f * characterPitch};
        const PlotPoint tries[] = {right,
                                   left,
                                   right + line,
                                   left + line,
                                   right - line,
                                   left - line,
                                   right + line + line,
                                   left + line + line,
                                   right - line - line,
                                   left - line - line};
        writeClear(plot, taken, "B", tries);
    }
}

/// The line of the section, with the direction of view and the section's number at both ends.
void drawCut(WorldPlot& plot, TakenPlaces& taken, const SegmentView& view) {
    constexpr float markWidth = 3;
    constexpr float clearance = 0.5f;
    // The numbers at the ends stand beside the letter of the axis along the foot, so a cut stays a line above it
    // wherever its segment is high enough.
    const float clearOfFoot = plot.Mwtran({0, 0}).y + characterPitch + clearance;
    const float y = std::max(plot.Mwtran({0, view.bottom + (view.top - view.bottom) / 5}).y,
                             std::min(clearOfFoot, plot.Mwtran({0, view.top}).y));
    const float left = plot.viewport().left - markWidth;
    const float right = plot.viewport().right;
    plot.use(centreLine);
    drawBy(plot, {left, y}, {{right - left, 0}});
    plot.use(fineLine);
    for (const float x : {left, right - markWidth})
        drawBy(plot, {x, y - 1}, {{markWidth, 0}, {-markWidth / 2, -2}, {-markWidth / 2, 2}});
    // Below the line at its ends, else above it, else farther out: close cuts of short segments keep theirs apart, and
    // a cut across the labels of a dimension chain takes its number out past them.
    const std::string number = base::format("(I2)", view.sectionNo);
    for (const float outward : {-1.0f, 1.0f}) {
        const float x = outward < 0 ? left - 2 * characterPitch : right + 1;
        std::vector<PlotPoint> tries;
        for (const float away : {0.0f, 2.0f, 4.0f, 6.0f}) {
            const float shifted = x + outward * away * characterPitch;
            tries.insert(tries.end(), {{shifted, y - 1 - characterPitch}, {shifted, y + 1}});
        }
        writeClear(plot, taken, number, tries);
    }
}

/// Before every other label but the title, which steps aside from these letters.
void drawFootAxes(WorldPlot& plot, TakenPlaces& taken, const SegmentView& lowest, Plane plane) {
    const PlotPoint origin = plot.Mwtran({lowest.centroid, lowest.bottom});
    const float left = plot.viewport().left;
    const float right = plot.viewport().right + 3;
    const PlotPoint inPlane = drawArrow(plot, {left, origin.y}, right - left, 0) - PlotPoint{0, 1 + characterPitch};
    writeClear(plot, taken, axisIn(plane), std::span(&inPlane, 1));
    const PlotPoint tip =
        drawArrow(plot, origin, 0.4f * (right - origin.x), base::radians(plane == Plane::YX ? 60 : 240));
    // Right of the tip, else over, left of or under it, where an edge of the lowest segment runs past the tip.
    const PlotPoint outOfPlane[] = {tip + PlotPoint{2, -characterPitch / 2}, tip + PlotPoint{-characterPitch / 2, 1},
                                    tip - PlotPoint{2 + characterPitch, characterPitch / 2},
                                    tip - PlotPoint{characterPitch / 2, 1 + characterPitch}};
    writeClear(plot, taken, axisOutOf(plane), outOfPlane);
}

void drawDimensions(WorldPlot& plot, TakenPlaces& taken, std::span<const SegmentView> views) {
    constexpr auto labels = mask::DimensionLabels::RaisedMillimetres;
    std::vector<PlotPoint> corners;
    for (const SegmentView& view : views)
        corners.insert(corners.end(), {{view.left, view.top}, {view.right, view.bottom}});
    Mwmasl(plot, corners, {mask::DimensionAxis::Y, -7, 7, labels, &taken});
    const PlotPoint footCorners[] = {{views.back().left, 0}, {views.back().right, 0}};
    Mwmasl(plot, footCorners, {mask::DimensionAxis::X, -7, 7, labels, &taken});
}

}

void Stmets(WorldPlot& plot, const PlotWindow& area, const ColumnModel& model, std::span<const PlacedSection> sections,
            Plane plane, TakenPlaces& taken) {
    const std::vector<float> depths = nodeDepths(model);
    const float length = depths.back();
    const PlotWindow box = boundsOf(sections);
    plot.Mwscal(plane == Plane::YX ? PlotWindow{box.left, box.right, 0, length}
                                   : PlotWindow{box.bottom, box.top, 0, length},
                {area.left + 15, area.right - 10, area.bottom + 15, area.top - 10}, mask::Scaling::Isotropic);

    std::vector<SegmentView> views;
    for (std::size_t index = 0; index < sections.size(); ++index)
        views.push_back(viewOf(sections[index], plane, length - depths[index], length - depths[index + 1]));
    const SegmentView& lowest = views.back();
    takeOutline(plot, taken, views);
    // The title keeps its place, and the labels of a short head keep clear of it.
    const PlotPoint titleAt{plot.Mwtran({lowest.left, 0}).x, area.top - 5};
    const std::string title = base::concat("ANSICHT ", nameOf(plane), "-Ebene");
    plot.use(fineLine);
    writeClear(plot, taken, title, std::span(&titleAt, 1));
    drawFootAxes(plot, taken, lowest, plane);
    drawDimensions(plot, taken, views);

    for (std::size_t index = 0; index < views.size(); ++index) {
        const SegmentView& view = views[index];
        // Above the head there is only a point on the axis, from which the top edge spreads.
        const SegmentView above = index == 0 ? SegmentView{} : views[index - 1];
        if (index > 0)
            dimensionOffsets(plot, taken, above, view);
        if (view.hasOutline)
            drawOutline(plot, above, view);
        drawAxisLines(plot, taken, view);
        drawCut(plot, taken, view);
    }

    plot.Mwline(outline, {lowest.right, 0}, {lowest.left, 0});
}

}
