/*
 * Sends each drawing call one of two ways: to a `ScreenPlot` while `screen_` is set, otherwise
 * into `records_`. A start call comes first; it clears the last picture, lays the window out on
 * the page and gives the defaults through the public setters. `Metend` drops the screen and, where
 * a path was given, writes the records as one file.
 */
#include "mask/plot/plot.h"

#include "base/format.h"
#include "base/numbers.h"
#include "files/file.h"
#include "mask/plot/screen_plot.h"
#include "mask/screen/configuration.h"
#include "platform/drives.h"

#include <utility>

namespace mask {
namespace {

int configuredRows() {
    return Uwbcx(Parameter::Rows) > 0 ? Uwbcx(Parameter::Rows) : screenRows;
}

int configuredColumns() {
    return Uwbcx(Parameter::Columns) > 0 ? Uwbcx(Parameter::Columns) : screenColumns;
}

}

void saveSketchArea(PlotMargins margins) {
    Lbconf();
    // Cells count from 1 at the top left. With 80 columns, margins of 10 on both sides give
    // columns 11 to 70.
    saveSketchArea(SketchArea{.leftColumn = base::nint(margins.left) + 1,
                              .bottomRow = configuredRows() - base::nint(margins.bottom),
                              .rightColumn = configuredColumns() - base::nint(margins.right),
                              .topRow = base::nint(margins.top) + 1});
}

// Defined here, where `ScreenPlot` is complete, as `std::unique_ptr` needs to destroy it.
Plot::Plot() = default;
Plot::~Plot() = default;

void Plot::Metini(std::string_view path, PlotMargins margins) {
    saveSketchArea(margins);
    startInMemory(margins, configuredRows(), configuredColumns());
    // Set last, since laying out clears the path.
    path_ = path;
}

void Plot::Metini(PlotMargins margins) {
    Lbconf();
    layOut(margins, configuredRows(), configuredColumns());
    screen_ = std::make_unique<ScreenPlot>(configuredScreen(), realParameter(Parameter::PixelFactor));
    // The screen shows the whole page; margins only narrow `window()`.
    screen_->Oscale(plotPage);
    setDefaults();
}

void Plot::startInMemory(PlotMargins margins, int rows, int columns) {
    layOut(margins, rows, columns);
    record(meta::Size{window_.width() / meta::unitFactor, window_.height() / meta::unitFactor});
    setDefaults();
}

void Plot::layOut(PlotMargins margins, int rows, int columns) {
    path_.clear();
    records_.clear();
    screen_.reset();
    angle_ = 0;
    // With 80 columns a cell is 240 / 80 = 3 units wide, so a left margin of 10 puts the window's
    // edge at 30.
    const auto across = [&](float cells) { return cells * plotPage.width() / static_cast<float>(columns); };
    const auto up = [&](float cells) { return cells * plotPage.height() / static_cast<float>(rows); };
    window_ = {across(margins.left), plotPage.right - across(margins.right), up(margins.bottom),
               plotPage.top - up(margins.top)};
}

// The scale mode must come before the size, which is multiplied by its factor.
void Plot::setDefaults() {
    Mscale(window_);
    Mcmasz(true);
    Mcsize(1, 1, 0);
    Mpen(1);
    Mltype(1);
}

void Plot::Metend() {
    screen_.reset();
    // Emptied before writing, so that a second call writes nothing. The records stay until the
    // next start.
    const std::string path = std::exchange(path_, {});
    if (path.empty())
        return;
    if (const auto error = platform::replaceFile(path, meta::encode(records_), platform::Durability::Scratch))
        files::failOnFile(path, error);
}

void Plot::record(meta::Record entry) {
    if (!screen_)
        records_.push_back(std::move(entry));
}

void Plot::Mscale(const PlotWindow& shown) {
    record(meta::Window{shown});
}

void Plot::Mcmasz(bool scaled) {
    constexpr float onScreen = 2.6f;
    constexpr float millimetresPerInch = 25.4f;
    // The full page of 240 by 180 gives 240 / 25.4, about 9.45. A size already given keeps the old
    // factor until the next `Mcsize`.
    if (screen_)
        characterScale_ = onScreen;
    else
        characterScale_ = scaled ? std::max(window_.width(), window_.height()) / millimetresPerInch : 1;
    record(meta::ScaleMode{scaled ? 1 : 0});
}

void Plot::Mcsize(float width, float height, float direction) {
    // Kept unscaled, so that `repeatCharacterSize` does not apply the factor twice.
    characterWidth_ = width;
    characterHeight_ = height;
    const meta::TextStyle style{width * characterScale_, height * characterScale_, direction + angle_};
    if (screen_)
        screen_->Ocsize(style);
    record(style);
}

void Plot::repeatCharacterSize() {
    Mcsize(characterWidth_, characterHeight_, 0);
}

void Plot::Mpen(int pen) {
    if (screen_)
        screen_->setPen(pen);
    // Recorded only on a change. This holds across pictures too: a pen 1 left out is what a reader
    // starts with, and after any other pen the defaults do record it.
    if (std::exchange(pen_, pen) != pen)
        record(meta::Pen{pen});
}

void Plot::Mltype(int lineType) {
    if (screen_)
        screen_->Mlstyl(lineType);
    if (std::exchange(lineType_, lineType) != lineType)
        record(meta::LineType{lineType});
}

void Plot::Msetco(int colour) {
    if (screen_)
        screen_->setColour(colour);
}

void Plot::Mmove(PlotPoint point) {
    drawOrRecord<meta::MoveTo>(&ScreenPlot::Omove, point);
}

void Plot::Mplot(PlotPoint point) {
    drawOrRecord<meta::LineTo>(&ScreenPlot::Oplot, point);
}

void Plot::Miplot(PlotPoint offset) {
    drawOrRecord<meta::LineBy>(&ScreenPlot::Oiplot, offset);
}

void Plot::Mdot(PlotPoint point) {
    drawOrRecord<meta::DotAt>(&ScreenPlot::Odot, point);
}

template <typename Record>
void Plot::drawOrRecord(void (ScreenPlot::*draw)(PlotPoint), PlotPoint point) {
    point = turned(point, angle_);
    if (screen_)
        (*screen_.*draw)(point);
    record(Record{point});
}

void Plot::Mline(std::span<const PlotPoint> points) {
    if (points.empty())
        return;
    Mmove(points.front());
    for (const PlotPoint point : points.subspan(1))
        Mplot(point);
}

void Plot::Mbox(PlotPoint corner, float width, float height, float turn) {
    Mmove(corner);
    // The corner is placed under the old angle; turned with the sides it would swing about the
    // page's origin. The four offsets add up to zero, so the box closes.
    const TurnedFrame frame(*this, angle_ + turn);
    for (const PlotPoint side : {PlotPoint{width, 0}, {0, height}, {-width, 0}, {0, -height}})
        Miplot(side);
}

void Plot::Mcplot(std::string_view text) {
    using namespace std::string_view_literals;
    if (text.empty())
        return;
    Mltype(1);
    // The view literal keeps both characters of the set, blank and NUL, where a plain string would
    // end at the NUL. A text of these alone is not recorded, but the line type is solid by then.
    if (screen_)
        screen_->Ocplot(text);
    else if (text.find_first_not_of(" \0"sv) != std::string_view::npos)
        record(meta::Text{base::length(text), std::string(text)});
}

void Plot::Mcplot(float value, std::string_view descriptor, int count) {
    if (count > 0)
        Mcplot(base::padded(base::format(descriptor, value), count));
}

}
