/*
 * Draws plot calls on the screen at once. A point goes from page units to the viewport by one
 * scale about the two centres, is clipped there, and only then becomes a device column and row.
 * `Oviewp` must come before `Oscale`, because it clears the scale. The current point `at_` stays
 * in page units and links one call to the next.
 */
#include "mask/plot/screen_plot.h"

#include "base/numbers.h"
#include "files/opener.h"
#include "mask/screen/configuration.h"
#include "platform/host.h"

#include <algorithm>

namespace mask {
namespace {

/// Reads the stroke font.
StrokeFont Oinioli() {
    const files::File file = files::Openan(files::Directory::Current, StrokeFont::fileName, files::Open::Existing);
    const std::optional<StrokeFont> font = StrokeFont::decode(file.bytes());
    if (!font)
        files::failOnDamagedFile(file);
    return *font;
}

}

PixelBox configuredScreen() {
    return {.left = Uwbcx(Parameter::ScreenLeft),
            .top = Uwbcx(Parameter::ScreenTop),
            .right = Uwbcx(Parameter::ScreenRight),
            .bottom = Uwbcx(Parameter::ScreenBottom)};
}

void drawPlotLine(Pixel from, Pixel to, Colour colour, std::uint16_t dashes) {
    const auto inWindow = [](Pixel pixel) { return Pixel{pixel.x + pixmarl(), pixel.y + pixmart()}; };
    platform::host().line(inWindow(from), inWindow(to), static_cast<platform::Colour>(colour), dashes);
}

ScreenPlot::ScreenPlot(PixelBox area, float pixelFactor)
    : area_(area), deviceFactor_(pixelFactor > 0 ? 1 / pixelFactor : 1), font_(Oinioli()),
      colour_(colourOf(Setting::Plot)) {
    // Columns are stretched here and shrunk again on drawing: with a pixel factor of 2, column 639
    // becomes 1278, and 1278 * 0.5 is 639 again.
    const auto alongX = [&](int column) { return std::round(static_cast<float>(column) / deviceFactor_); };
    Oviewp({.left = alongX(area.left),
            .right = alongX(area.right),
            .bottom = static_cast<float>(std::min(area.top, area.bottom)),
            .top = static_cast<float>(std::max(area.top, area.bottom))});
}

void ScreenPlot::Oviewp(const PlotWindow& viewport) {
    viewport_ = viewport;
    at_ = windowCentre_ = {};
    // Until `Oscale` sets a scale, every point falls on the viewport's centre.
    scale_ = 0;
}

void ScreenPlot::Oscale(const PlotWindow& window) {
    constexpr float smallestExtent = 1e-6f;
    if (std::abs(window.width()) < smallestExtent || std::abs(window.height()) < smallestExtent)
        return;
    windowCentre_ = window.centre();
    // The smaller ratio fits the whole window in and keeps its proportions: 240 by 180 in a
    // viewport of 640 by 350 gives 350 / 180, about 1.94, not 2.67.
    scale_ = std::min(viewport_.width() / window.width(), viewport_.height() / window.height());
}

void ScreenPlot::Oplot(PlotPoint point) {
    drawClipped({inViewport(at_), inViewport(point)});
    // The point is kept unclipped, so that the next line starts in the right direction even from
    // outside the viewport.
    at_ = point;
}

void ScreenPlot::Odot(PlotPoint point) {
    at_ = point;
    if (viewport_.contains(inViewport(point)))
        Msdot(inViewport(point));
}

void ScreenPlot::Ocplot(std::string_view text) const {
    const auto place = [&](PlotPoint cells) {
        return inViewport(at_ + turned({cells.x * textStyle_.width, cells.y * textStyle_.height}, textStyle_.angle));
    };
    const auto length = static_cast<float>(text.size());
    // A text is drawn only if all four corners of its box are in view, trailing blanks included.
    // It leaves the current point alone.
    for (const PlotPoint corner : {PlotPoint{0, 0}, {0, 1}, {length, 0}, {length, 1}}) {
        if (!viewport_.contains(place(corner)))
            return;
    }
    for (const PlotSegment& stroke : font_.strokesOf(text).strokes)
        drawClipped({place(stroke.from), place(stroke.to)});
}

void ScreenPlot::setColour(int setting) {
    const Colour wanted = colourOf(static_cast<Setting>(setting));
    // A setting out of range, or one with the background's colour, falls back to the plot colour,
    // so that lines stay visible.
    const bool shows = setting >= 1 && setting <= settingCount && wanted != colourOf(Setting::Background);
    colour_ = shows ? wanted : colourOf(Setting::Plot);
}

PlotPoint ScreenPlot::inViewport(PlotPoint point) const {
    const PlotPoint fromCentre = point - windowCentre_;
    return viewport_.centre() + PlotPoint{fromCentre.x * scale_, fromCentre.y * scale_};
}

int ScreenPlot::deviceRow(float y) const {
    // Viewport heights grow upwards; where device rows grow downwards, they are counted back from
    // the bottom row.
    return area_.top < area_.bottom ? area_.bottom - base::nint(y) : base::nint(y);
}

void ScreenPlot::drawClipped(PlotSegment segment) const {
    if (const auto visible = Ochkvec(segment, viewport_))
        Mdrwvec(*visible);
}

void ScreenPlot::Mdrwvec(PlotSegment vector) const {
    const PlotPoint run = vector.to - vector.from;
    // Extra strokes lie beside the line: a row away for a flat one, a column away for a steep one
    // or one at 45 degrees. Pens 1 and 2 take one stroke, 3 and 4 two, 5 and 6 three.
    const bool flat = std::abs(run.x) > std::abs(run.y);
    const auto drawStroke = [&](int aside) {
        const auto onDevice = [&](PlotPoint point) {
            return platform::Point{base::nint(std::round(point.x) * deviceFactor_) + (flat ? 0 : aside),
                                   deviceRow(point.y) + (flat ? aside : 0)};
        };
        drawPlotLine(onDevice(vector.from), onDevice(vector.to), colour_, dashes_);
    };
    drawStroke(0);
    if (pen_ >= 3)
        drawStroke(-1);
    if (pen_ >= 5)
        drawStroke(+1);
}

void ScreenPlot::Msdot(PlotPoint point) const {
    // A dot is a line from a pixel to itself, without the pen or the line type. Its column is cut,
    // not rounded: 7 * 0.5 gives 3.
    const platform::Point pixel{base::truncated(std::round(point.x) * deviceFactor_), deviceRow(point.y)};
    drawPlotLine(pixel, pixel, colour_);
}

}
