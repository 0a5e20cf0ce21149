#pragma once

#include "mask/plot/metafile.h"
#include "mask/plot/stroke_font.h"
#include "mask/screen/colours.h"
#include "mask/screen/geometry.h"

namespace mask {

/// The mask area as the screen configuration gives it, in pixels from its own top left corner.
[[nodiscard]] PixelBox configuredScreen();

/// Draws a line between two pixels of `configuredScreen()`, which lies inside the window's margins.
void drawPlotLine(Pixel from, Pixel to, Colour colour, std::uint16_t dashes = meta::solidPattern);

/// Draws the plot layer's operations at once on the screen (`olicom`, `ogracom`).
///
/// It works in viewport pixels: the device's, with x multiplied by `pixelFactor` so that both axes have one unit.
class ScreenPlot {
public:
    /// The viewport is all of `area`. A missing or damaged stroke font ends the program.
    ScreenPlot(PixelBox area, float pixelFactor);

    /// Sets the viewport and forgets the window.
    void Oviewp(const PlotWindow& viewport);
    /// Sets the window, widened about its centre to the viewport's shape. One without extent is ignored.
    void Oscale(const PlotWindow& window);

    /// Makes `point` the current point.
    void Omove(PlotPoint point) { at_ = point; }
    /// Draws from the current point to `point`, as far as the viewport goes.
    void Oplot(PlotPoint point);
    /// Draws from the current point by `offset`.
    void Oiplot(PlotPoint offset) { Oplot(at_ + offset); }
    /// Sets one pixel.
    void Odot(PlotPoint point);
    /// Sets the size and direction of texts.
    void Ocsize(const meta::TextStyle& style) { textStyle_ = style; }
    /// Writes a text at the current point, unless its box leaves the viewport.
    void Ocplot(std::string_view text) const;

    void setPen(int pen) { pen_ = pen; }
    /// Chooses the dash pattern.
    void Mlstyl(int lineType) { dashes_ = meta::dashPattern(lineType); }
    /// Takes the colour of a screen setting; where that is none or would not show, the plot's own.
    void setColour(int setting);

private:
    [[nodiscard]] PlotPoint inViewport(PlotPoint point) const;
    [[nodiscard]] int deviceRow(float y) const;
    void drawClipped(PlotSegment segment) const;
    /// Draws a vector of the viewport with up to three strokes, as the pen demands.
    void Mdrwvec(PlotSegment vector) const;
    /// Sets a pixel of the viewport.
    void Msdot(PlotPoint point) const;

    PixelBox area_;
    float deviceFactor_; ///< device pixels per viewport pixel along x
    StrokeFont font_;
    PlotWindow viewport_;
    PlotPoint windowCentre_;
    float scale_ = 0;
    PlotPoint at_;
    meta::TextStyle textStyle_;
    int pen_ = 1;
    std::uint16_t dashes_ = meta::solidPattern;
    Colour colour_;
};

}
