#pragma once

#include "mask/plot/plot.h"

#include <span>

namespace mask {

/// The pen and the line type of a figure: see `Plot::Mpen` and `Plot::Mltype`.
struct LineStyle {
    int pen = 1;
    int lineType = 1;
};

/// An arc of an ellipse. Angles are radians, counter-clockwise.
struct EllipseArc {
    float chordDegrees = 0; ///< how finely a reader draws it; 0 leaves that to the reader
    PlotPoint centre;
    float radiusX = 0;
    float radiusY = 0;
    float start = 0; ///< from the ellipse's own x axis
    float sweep = 0;
    float rotation = 0; ///< of the ellipse's x axis
};

enum class Scaling { Isotropic, Anisotropic };

/// `point` turned back by `angle`: where to aim so that a plot turned by `angle` arrives at `point`.
[[nodiscard]] PlotPoint Mtrwin(PlotPoint point, float angle);

/// A plot that also draws in the coordinates of the structure, for pictures that are recorded.
///
/// A world point lands on the same place of the page whatever the angle; offsets, box sides, ellipse axes and texts
/// turn with it. To draw a turned figure, set the angle, move to the point and go on by offsets.
class WorldPlot : public Plot {
public:
    /// Maps `world` onto the middle of `viewport` (page units, cut to the plot window) until the next call.
    void Mwscal(const PlotWindow& world, const PlotWindow& viewport, Scaling scaling);
    /// The page point to hand to `Mmove` or `Mplot` for a world point.
    [[nodiscard]] PlotPoint Mwtran(PlotPoint point) const;
    /// Sets the angle, for texts as well.
    void Msetwi(float angle);

    /// Draws a line between world points.
    void Mwline(LineStyle style, PlotPoint from, PlotPoint to);
    /// Draws an open polyline through world points.
    void Mwpoly(LineStyle style, std::span<const PlotPoint> points);
    /// Draws a rectangle in world units, turned about `corner` by `turn`.
    void Mwbox(LineStyle style, PlotPoint corner, float width, float height, float turn);
    /// Draws an arc whose centre and radii are in world units.
    void Mwcirc(LineStyle style, EllipseArc arc);

    /// Moves the current point by an offset in page units.
    void Mimove(PlotPoint offset);
    /// Draws an arc in page units. The current point stays.
    void Mcirc(const EllipseArc& arc);

    /// Chooses pen and line type.
    void use(LineStyle style);

    [[nodiscard]] const PlotWindow& world() const { return world_; }
    /// The viewport as cut to the plot window.
    [[nodiscard]] const PlotWindow& viewport() const { return viewport_; }
    /// Page units per world unit along x and y.
    [[nodiscard]] PlotPoint scale() const { return scale_; }

private:
    PlotWindow world_ = plotPage;
    PlotWindow viewport_ = plotPage;
    PlotPoint scale_{1, 1};
};

}
