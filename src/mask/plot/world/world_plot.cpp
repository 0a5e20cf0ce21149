/*
 * Draws figures given in world coordinates by converting them to page units and passing them to
 * the plot's own drawing calls. `Mwscal` fixes the window, the viewport and the scale that the
 * world drawing methods then share. Points are turned back by the current angle in `Mwtran`, which
 * cancels the turn applied when they are drawn.
 */
#include "mask/plot/world/world_plot.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>

namespace mask {
namespace {

/// A world window without extent would make the scale infinite.
float usableExtent(float extent) {
    // NaN and infinite extents are replaced by 1 as well; a negative extent keeps its sign.
    constexpr float smallestExtent = 1e-12f;
    return std::isfinite(extent) && std::abs(extent) >= smallestExtent ? extent : 1;
}

}

PlotPoint Mtrwin(PlotPoint point, float angle) {
    return turned(point, -angle);
}

void WorldPlot::Mwscal(const PlotWindow& world, const PlotWindow& viewport, Scaling scaling) {
    world_ = world;
    viewport_ = {.left = std::max(viewport.left, window().left),
                 .right = std::min(viewport.right, window().right),
                 .bottom = std::max(viewport.bottom, window().bottom),
                 .top = std::min(viewport.top, window().top)};
    // A world of 20 by 5 in a viewport of 100 by 50 gives scales of 5 and 10; isotropic scaling
    // takes 5 for both, so the whole world still fits.
    scale_ = {viewport_.width() / usableExtent(world.width()), viewport_.height() / usableExtent(world.height())};
    if (scaling == Scaling::Isotropic)
        scale_.x = scale_.y = std::min(scale_.x, scale_.y);
}

PlotPoint WorldPlot::Mwtran(PlotPoint point) const {
    // The centre of the world window lands on the centre of the cut viewport, which keeps the
    // picture in the middle when isotropic scaling leaves room on one axis.
    const PlotPoint fromCentre = point - world_.centre();
    return Mtrwin(PlotPoint{fromCentre.x * scale_.x, fromCentre.y * scale_.y} + viewport_.centre(), angle());
}

void WorldPlot::Msetwi(float angle) {
    setAngle(angle);
    repeatCharacterSize();
}

void WorldPlot::use(LineStyle style) {
    Mpen(style.pen);
    Mltype(style.lineType);
}

void WorldPlot::Mwline(LineStyle style, PlotPoint from, PlotPoint to) {
    const PlotPoint ends[] = {from, to};
    Mwpoly(style, ends);
}

void WorldPlot::Mwpoly(LineStyle style, std::span<const PlotPoint> points) {
    use(style);
    std::vector<PlotPoint> onPage;
    for (const PlotPoint point : points)
        onPage.push_back(Mwtran(point));
    Mline(onPage);
}

void WorldPlot::Mwbox(LineStyle style, PlotPoint corner, float width, float height, float turn) {
    use(style);
    // The sides are scaled before the turn, so a turned box stays a rectangle even with unequal
    // scales.
    Mbox(Mwtran(corner), width * scale_.x, height * scale_.y, turn);
}

void WorldPlot::Mwcirc(LineStyle style, EllipseArc arc) {
    use(style);
    arc.centre = Mwtran(arc.centre);
    arc.radiusX *= scale_.x;
    arc.radiusY *= scale_.y;
    Mcirc(arc);
}

void WorldPlot::Mimove(PlotPoint offset) {
    record(meta::MoveBy{turned(offset, angle())});
}

void WorldPlot::Mcirc(const EllipseArc& arc) {
    // Start and sweep count from the ellipse's own axis, so only the rotation takes up the plot's
    // angle: a rotation of 30 degrees under an angle of 90 is recorded as 120.
    record(meta::Arc{.chordDegrees = arc.chordDegrees,
                     .centre = turned(arc.centre, angle()),
                     .radiusX = arc.radiusX,
                     .radiusY = arc.radiusY,
                     .start = arc.start,
                     .sweep = arc.sweep,
                     .rotationDegrees = base::degrees(arc.rotation) + base::degrees(angle())});
}

}
