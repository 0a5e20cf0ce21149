/*
 * Turns a parsed sketch into lines on the screen, one record at a time. A size record fixes the
 * reduction, a window record then derives scale and origin from it, and until both have come
 * nothing is drawn. Points become pixels counted upward from the screen's last row; lines, dots,
 * arcs and texts all end in `metaline`, which widens them by the pen, turns them over to device
 * rows, clips them and hands them to `drawPlotLine`. Position, pen, colour and text style carry
 * over from record to record, so their order matters.
 */
#include "mask/plot/screen_sketch.h"

#include "base/numbers.h"
#include "mask/plot/screen_plot.h"

#include <algorithm>

namespace mask {
namespace {

constexpr float millimetresPerCm = 10;

PlotWindow windowOf(PixelBox box) {
    return {static_cast<float>(box.left), static_cast<float>(box.right), static_cast<float>(box.top),
            static_cast<float>(box.bottom)};
}

PlotPoint scaled(PlotPoint point, PlotPoint factors) {
    return {point.x * factors.x, point.y * factors.y};
}

Pixel wholePixel(PlotPoint point) {
    return {base::truncated(point.x), base::truncated(point.y)};
}

/// Draws one record after the other. Its points are pixels with y upward; `metaline` turns them over.
class ScreenRenderer {
public:
    // `areaCm_` is computed from `whole_` and `area_` and must stay declared after them. `right`
    // and `top` are last pixels, hence the + 1: 25.6 cm over pixels 0 to 1023 make 0.025 cm each,
    // so an area with a `width()` of 512 gets 12.8 cm.
    ScreenRenderer(const SketchScreen& screen, const StrokeFont& font, SketchMemory& memory)
        : screen_(screen), whole_(windowOf(screen.whole)), area_(windowOf(screen.area)), font_(font),
          memory_(memory), areaCm_{screen.widthCm / (whole_.right + 1) * area_.width(),
                                   screen.heightCm / (whole_.top + 1) * area_.height()} {}

    void operator()(const meta::Size& size) {
        constexpr float stepsPerUnit = 20;
        if (!(size.width > 0 && size.height > 0 && areaCm_.x > 0 && areaCm_.y > 0))
            return;
        size_ = {meta::unitFactor * size.width, meta::unitFactor * size.height};
        const float fit = std::min(areaCm_.x / size_.x, areaCm_.y / size_.y);
        // The + 1 takes the next step above the exact ratio: a sketch twice as large as the area
        // has a fit of 0.5, and (40 + 1) / 20 reduces it by 2.05. A small sketch gets a value
        // below 1 and is enlarged, unless the fixed scale, a lower bound here, is greater.
        reduction_ = std::max((std::floor(stepsPerUnit / fit) + 1) / stepsPerUnit, memory_.fixedScale);
    }

    void operator()(const meta::Window& record) {
        const PlotWindow& window = record.area;
        if (reduction_ == 0 || window.width() == 0 || window.height() == 0)
            return;
        const PlotPoint extent{size_.x / reduction_ * area_.width() / areaCm_.x,
                               size_.y / reduction_ * area_.height() / areaCm_.y};
        const auto gap = [](float spare) { return std::max(std::floor(spare / 2), 0.0f); };
        // With y upward the area's lower edge lies at `whole_.top - area_.top`: 167 for the last
        // rows 767 and 600. Half of the spare pixels on either side centres the sketch.
        const PlotPoint corner{area_.left - whole_.left + gap(area_.width() - extent.x),
                               whole_.top - area_.top + gap(area_.height() - extent.y)};
        scale_ = {extent.x / window.width(), extent.y / window.height()};
        // Puts the window's lower left corner on `corner`, whatever coordinates the window starts
        // from.
        origin_ = corner - scaled({window.left, window.bottom}, scale_);
        placed_ = true;
    }

    // Kept in pixels of the scale now in force, so the window record has to come first.
    void operator()(const meta::Origin& origin) { shift_ = scaled(origin.point, scale_); }
    void operator()(const meta::MoveTo& move) { at_ = inPixels(move.point); }
    void operator()(const meta::MoveBy& move) { at_ = movedBy(move.point); }
    void operator()(const meta::LineTo& line) { drawTo(inPixels(line.point)); }
    void operator()(const meta::LineBy& line) { drawTo(movedBy(line.point)); }
    // Setting `at_` before the call makes a line of no length, which `metaline` draws as one pixel
    // per stroke, one above the other.
    void operator()(const meta::DotAt& dot) { drawTo(at_ = inPixels(dot.point)); }
    void operator()(const meta::DotBy& dot) { drawTo(at_ = movedBy(dot.point)); }
    void operator()(const meta::End&) {}
    void operator()(const meta::Arc& arc) { metaarc(arc); }
    void operator()(const meta::Text& text) { metatext(text.line); }
    void operator()(const meta::TextStyle& style) { textStyle_ = style; }
    void operator()(meta::LineType type) { cgraftof(meta::dashPattern(type.value)); }
    void operator()(meta::ScaleMode mode) { scaledTexts_ = mode.value == 1; }
    void operator()(meta::FixedScale fixed) { memory_.fixedScale = fixed.scale; }

    void operator()(meta::Pen pen) {
        constexpr int mostStrokes = 16;
        const float pixelMillimetres = millimetresPerCm * screen_.widthCm / ((placed_ ? area_.right : 0) + 1);
        // One stroke more than the whole pixels in the pen's width: 2.5 pixels give 3 strokes.
        strokes_ = std::clamp(base::truncated(meta::penWidth(pen.value) / pixelMillimetres + 1), 1, mostStrokes);
    }

    /// Light grey would vanish in the mask's background.
    void operator()(meta::Colour colour) {
        // A value outside the range leaves the earlier colour in force.
        if (colour.value >= 0 && colour.value <= platform::white)
            cgraftof_2(colour.value == platform::lightGrey ? Colour::Black : Colour{colour.value});
    }

private:
    [[nodiscard]] PlotPoint inPixels(PlotPoint point) const { return scaled(point, scale_) + shift_ + origin_; }
    // `at_` already contains shift and origin, so an offset is only scaled.
    [[nodiscard]] PlotPoint movedBy(PlotPoint offset) const { return at_ + scaled(offset, scale_); }

    void drawTo(PlotPoint point) {
        metaline(at_, point);
        at_ = point;
    }

    /// Draws an arc as chords.
    void metaarc(const meta::Arc& arc) {
        // Fewer than two points draw nothing. The current point stays where it was, unlike after a
        // line or a text.
        const std::vector<PlotPoint> points = meta::chordPoints(arc);
        for (std::size_t next = 1; next < points.size(); ++next)
            metaline(inPixels(points[next - 1]), inPixels(points[next]));
    }

    /// Writes a text in the stroke font; the current point follows it.
    void metatext(std::string_view text) {
        // Once placed, `reduction_` and `scale_.x` are not zero, and the text can be divided by
        // them below.
        if (!placed_)
            return;
        const float pixelsPerMillimetre = (whole_.width() + 1) / (millimetresPerCm * screen_.widthCm);
        const float factor = meta::unitFactor * pixelsPerMillimetre / (scaledTexts_ ? reduction_ : 1);
        const PlotPoint cell{textStyle_.width * factor, textStyle_.height * factor};
        // Turning comes before the stretch of y, which makes up for pixels that are not square;
        // the other way round, slanted texts would be skewed.
        const auto place = [&, start = at_](PlotPoint point) {
            return start + scaled(turned(scaled(point, cell), textStyle_.angle), {1, scale_.y / scale_.x});
        };
        const StrokedText stroked = font_.strokesOf(text);
        for (const PlotSegment& stroke : stroked.strokes)
            metaline(place(stroke.from), place(stroke.to));
        at_ = place(stroked.end);
    }

    /// Draws a line as parallel strokes at 0, -1, +1, -2, +2 ... pixels from it.
    void metaline(PlotPoint from, PlotPoint to) {
        if (!placed_)
            return;
        // Rounding comes before the strokes are set aside, so that they lie exactly one pixel
        // apart.
        const PlotSegment line{onDevice(from), onDevice(to)};
        const bool steep = std::abs(line.to.y - line.from.y) > std::abs(line.to.x - line.from.x);
        for (int stroke = 0; stroke < strokes_ && (steep || !isThinnedOut(stroke)); ++stroke) {
            const auto distance = static_cast<float>(stroke % 2 == 0 ? stroke / 2 : -(stroke + 1) / 2);
            const PlotPoint aside = steep ? PlotPoint{distance, 0} : PlotPoint{0, distance};
            // Strokes are clipped one by one, so a thick line along the area's edge loses only
            // those outside.
            if (const auto visible = metaclip({line.from + aside, line.to + aside})) {
                cgmove(visible->from);
                cgline(visible->to);
            }
        }
    }

    // Asked for flat lines only. With 4 strokes and a ratio of 2 / 1, stroke 2 gives 4 and is
    // drawn, stroke 3 gives 6 and ends the line. A ratio of 1 / 1 drops none, and neither does a
    // denominator of 0.
    [[nodiscard]] bool isThinnedOut(long long stroke) const {
        return screen_.thinningDenominator > 0 &&
               strokes_ < stroke * screen_.thinningNumerator / screen_.thinningDenominator;
    }

    [[nodiscard]] PlotPoint onDevice(PlotPoint point) const {
        const PlotPoint pixel{std::trunc(point.x + 0.5f), std::trunc(point.y + 0.5f)};
        // Where rows count downward, y = 0 becomes the last row.
        return screen_.whole.bottom > screen_.whole.top ? PlotPoint{pixel.x, whole_.top - pixel.y} : pixel;
    }

    /// The part of a stroke inside the sketch area.
    [[nodiscard]] std::optional<PlotSegment> metaclip(PlotSegment stroke) const {
        return area_.contains(stroke.from) && area_.contains(stroke.to) ? stroke : Ochkvec(stroke, area_);
    }

    /// Chooses the dashes of later strokes.
    void cgraftof(platform::DashMask dashes) { dashes_ = dashes; }

    /// Chooses the colour of later strokes.
    void cgraftof_2(Colour colour) { colour_ = colour; }

    /// Starts a stroke at a pixel of the device.
    void cgmove(PlotPoint pixel) { strokeStart_ = wholePixel(pixel); }

    /// Draws the stroke up to a pixel of the device.
    void cgline(PlotPoint pixel) const { drawPlotLine(strokeStart_, wholePixel(pixel), colour_, dashes_); }

    const SketchScreen& screen_;
    PlotWindow whole_; ///< as windows of device pixels, so `top` is the larger row number
    PlotWindow area_;
    const StrokeFont& font_;
    SketchMemory& memory_;
    PlotPoint areaCm_;

    PlotPoint size_;
    float reduction_ = 0; ///< the sketch's own size by its size on the screen in cm; 0 until the size is known
    bool placed_ = false;
    PlotPoint scale_;
    PlotPoint origin_;
    // In pixels like `origin_`, but set by origin records.
    PlotPoint shift_;
    // In pixels with y upward, shift and origin included.
    PlotPoint at_;

    meta::TextStyle textStyle_;
    bool scaledTexts_ = true;
    int strokes_ = 1;
    Pixel strokeStart_;
    Colour colour_ = Colour::Black;
    platform::DashMask dashes_ = platform::solidLine;
};

}

void metascreen(std::span<const meta::Record> records, const SketchScreen& screen, const StrokeFont& font,
                SketchMemory& memory) {
    // Negated as a whole so that a width or height that is not a number ends here too.
    if (!(screen.widthCm > 0 && screen.heightCm > 0 && screen.whole.right > 0 && screen.whole.bottom > 0))
        return;
    ScreenRenderer renderer(screen, font, memory);
    for (const meta::Record& record : records)
        std::visit(renderer, record);
}

}
