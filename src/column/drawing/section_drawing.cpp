/*
 * Draws one section with its outline, bars, dimension chains and axes into a cell of the page.
 * Stmetq sets the scale, has the drawing function for the shape draw the figure, and gets back a
 * Figure that tells the later steps where the axes cross, what to dimension and where the concrete
 * ends. A TakenPlaces object, fresh for each cell, is handed from step to step, so the order
 * matters: outline first, then the chains, then the axes, whose letter y looks for a place among
 * what is already there.
 */
#include "column/drawing/section_drawing.h"

#include "base/format.h"
#include "mask/plot/world/dimension_chain.h"

#include <cmath>

namespace column::drawing {

namespace {

/// What the axes and the dimension chains need to know of a drawn section.
struct Figure {
    // In the coordinates of the section plane, like the other points here; they are turned into
    // page coordinates with Mwtran only where something of fixed size is drawn.
    PlotPoint axisOrigin;
    std::vector<PlotPoint> dimensionPoints; ///< the last is the upper right corner
    std::vector<PlotPoint> outline;         ///< the corners of the concrete's outer edge, a circle's as a polygon
};

// The corners run round the rectangle, because Stmetq joins neighbours in this list to edges.
// Listing them in another order would register diagonals.
std::vector<PlotPoint> cornersOf(PlotPoint low, PlotPoint high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

/// Close enough to the circle that a label which leaves it clear leaves the circle clear.
std::vector<PlotPoint> polygonOf(PlotPoint centre, float radius) {
    // The edges cut inside the circle by at most 1 - cos(7.5°), about 0.9 % of the radius: some 4
    // mm in the section for a radius of 0.5 m.
    constexpr int corners = 24;
    std::vector<PlotPoint> points;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = 2 * base::pi * static_cast<float>(corner) / corners;
        points.push_back(centre + PlotPoint{radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

void drawBar(WorldPlot& plot, PlotPoint centre) {
    constexpr float side = 0.015f;
    // Mwbox starts from the lower left corner, so half the side is taken off to centre the bar.
    // The symbol has the same size in the section whatever the bar's diameter.
    plot.Mwbox(fineLine, centre - PlotPoint{side / 2, side / 2}, side, side, 0);
}

/// Evenly spaced over `span`, from its middle. A single bar lies in the middle.
std::vector<float> barOffsets(int count, float span) {
    std::vector<float> offsets;
    // Three bars over 0.4 m lie at -0.2, 0 and 0.2. The single bar is a case of its own because
    // count - 1 would divide by zero; a count of zero gives an empty list.
    for (int bar = 0; bar < count; ++bar)
        offsets.push_back(count == 1 ? 0 : span * (static_cast<float>(bar) / static_cast<float>(count - 1) - 0.5f));
    return offsets;
}

Figure drawRectangle(WorldPlot& plot, const RectangleShape& rectangle, PlotPoint centre) {
    const PlotPoint toCorner{rectangle.width / 2, rectangle.depth / 2};
    const PlotPoint toBar{rectangle.barSpanY / 2, rectangle.barSpanZ / 2};
    plot.Mwbox(outline, centre - toCorner, rectangle.width, rectangle.depth, 0);
    // Each pass draws one row along y and one along z, on opposite sides of the centre. When both
    // counts are two or more, the rows share their end positions, so the corner bars are drawn
    // twice on the same spot.
    for (const float side : {-1.0f, 1.0f}) {
        for (const float y : barOffsets(rectangle.barsAlongY, rectangle.barSpanY))
            drawBar(plot, centre + PlotPoint{y, side * toBar.y});
        for (const float z : barOffsets(rectangle.barsAlongZ, rectangle.barSpanZ))
            drawBar(plot, centre + PlotPoint{side * toBar.x, z});
    }
    // The four dimension points run along the diagonal, so the same list serves both axes. A width
    // of 0.4 m with a bar span of 0.3 m gives x at -0.2, -0.15, 0.15 and 0.2, that is 50, 300 and
    // 50 mm.
    return {centre,
            {centre - toCorner, centre - toBar, centre + toBar, centre + toCorner},
            cornersOf(centre - toCorner, centre + toCorner)};
}

Figure drawCircle(WorldPlot& plot, const CircleShape& circle, PlotPoint centre) {
    const auto drawRing = [&](mask::LineStyle style, float radius) {
        plot.Mwcirc(style, {.centre = centre, .radiusX = radius, .radiusY = radius, .sweep = 2 * base::pi});
    };
    const float outer = circle.outerRadius;
    const float inner = circle.innerRadius;
    const float bars = circle.barRadius;
    // Each point pairs a value for one axis with one for the other, repeating an outer edge where
    // an axis has nothing new. With radii of 0.3 outside, 0.1 inside and 0.25 for the bars, x
    // takes -0.3, -0.1, 0.1 and 0.3, and y takes -0.3, -0.25, 0.25 and 0.3. The x values are
    // therefore neither ascending nor free of repeats.
    std::vector<PlotPoint> points{{-outer, -outer}, {outer, -bars}};
    drawRing(outline, outer);
    if (inner > 0) {
        drawRing(outline, inner);
        points.insert(points.end(), {{-inner, -outer}, {inner, -outer}});
    }
    drawRing(dottedLine, bars);
    // Appended last because drawAxes takes the final point as the upper right corner.
    points.insert(points.end(), {{outer, bars}, {outer, outer}});
    // Up to here the points are relative to the centre.
    for (PlotPoint& point : points)
        point = centre + point;
    return {centre, points, polygonOf(centre, outer)};
}

/// Its letter B is added to `taken`.
Figure drawPolygon(WorldPlot& plot, const PlacedSection& placed, mask::TakenPlaces& taken) {
    std::vector<PlotPoint> corners;
    for (const Corner& corner : placed.polygon->corners())
        corners.push_back(placed.placed(corner.y, corner.z));
    plot.Mwpoly(outline, corners);
    for (const Bar& bar : placed.polygon->bars())
        drawBar(plot, placed.placed(bar.y, bar.z));

    plot.use(fineLine);
    // The reference is the polygon's first corner, so the letter marks that corner. The shift is
    // added after Mwtran and so stays the same on the page at any scale.
    const PlotPoint letter = plot.Mwtran(placed.reference) + PlotPoint{1, 1};
    taken.take("B", plot.angle(), 0, std::span(&letter, 1));
    write(plot, letter, "B");
    const PlotPoint centroid = plot.Mwtran(placed.centroid());
    // A cross at the centroid, two page units long each way, whatever the scale of the section.
    drawBy(plot, centroid + PlotPoint{1, 0}, {{-2, 0}});
    drawBy(plot, centroid + PlotPoint{0, 1}, {{0, -2}});

    const PlotWindow box = placed.bounds();
    // The axes cross at the origin of the polygon's own coordinates, which is the same point as
    // centroid(). Only the overall width and height are dimensioned, from the two corners of the
    // box.
    return {placed.placed(0, 0), {{box.left, box.bottom}, {box.right, box.top}}, corners};
}

Figure drawFigure(WorldPlot& plot, const PlacedSection& placed, mask::TakenPlaces& taken) {
    if (placed.polygon)
        return drawPolygon(plot, placed, taken);
    if (const CircleShape* circle = placed.section.as<CircleShape>())
        return drawCircle(plot, *circle, placed.reference);
    // The pointer is dereferenced unchecked: callers must have made sure with hasOutline() that
    // the section is a readable polygon, a circle or a rectangle.
    return drawRectangle(plot, *placed.section.as<RectangleShape>(), placed.reference);
}

/// After the dimension chains, whose labels are in `taken`.
void drawAxes(WorldPlot& plot, const Figure& figure, mask::TakenPlaces& taken) {
    constexpr float overhang = 3;
    const PlotPoint origin = plot.Mwtran(figure.axisOrigin);
    const PlotPoint reach = plot.Mwtran(figure.dimensionPoints.back()) - origin;
    // The arrow starts one overhang below the origin, so twice the overhang is added to end it one
    // overhang beyond the upper edge.
    write(plot, drawArrow(plot, origin - PlotPoint{0, overhang}, reach.y + 2 * overhang, upward) + PlotPoint{1, -1},
          "z");
    // Below the arrow and ending at its tip, or above it, where a raised label of the chain beyond leaves room; else
    // a letter farther back along the arrow, first below it.
    const PlotPoint tipY = drawArrow(plot, origin - PlotPoint{overhang, 0}, reach.x + 2 * overhang, 0);
    const PlotPoint below = tipY - PlotPoint{widthOf("y"), 3.54f};
    const PlotPoint above = tipY + PlotPoint{-widthOf("y"), 1};
    std::vector<PlotPoint> tries{below, above};
    for (const float back : {1.5f, 3.0f, 4.5f})
        tries.insert(tries.end(), {below - PlotPoint{back * mask::characterPitch, 0},
                                   above - PlotPoint{back * mask::characterPitch, 0}});
    write(plot, taken.take("y", plot.angle(), 0, tries), "y");
}

}

void Stmetq(WorldPlot& plot, const PlotWindow& cell, const PlotWindow& world, const PlacedSection& placed) {
    // The margins keep space outside the viewport for the dimension chains, the arrow tips and the
    // heading, which stands 8 below the top of the cell.
    plot.Mwscal(world, {cell.left + 10, cell.right - 15, cell.bottom + 15, cell.top - 13}, mask::Scaling::Isotropic);
    if (placed.hasOutline()) {
        mask::TakenPlaces taken;
        const Figure figure = drawFigure(plot, placed, taken);
        constexpr auto labels = mask::DimensionLabels::RaisedMillimetres;
        // The remainder closes the outline: after the last corner comes the first again.
        for (std::size_t corner = 0; corner < figure.outline.size(); ++corner)
            taken.takeLine(plot.Mwtran(figure.outline[corner]),
                           plot.Mwtran(figure.outline[(corner + 1) % figure.outline.size()]));
        Mwmasl(plot, figure.dimensionPoints, {mask::DimensionAxis::X, -9, 7, labels, &taken});
        Mwmasl(plot, figure.dimensionPoints, {mask::DimensionAxis::Y, 9, 7, labels, &taken});
        drawAxes(plot, figure, taken);
    }
    // Written for sections without an outline too, so a polygon that cannot be read still shows
    // its number in its cell.
    write(plot, {cell.left + 10, cell.top - 8}, base::format("('SCHNITT',I2)", placed.sectionNo));
    if (placed.section.as<GivenValuesShape>())
        write(plot, {cell.left + 10, cell.top - 15}, "(beliebig)");
}

}
