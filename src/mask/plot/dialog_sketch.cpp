#include "mask/plot/dialog_sketch.h"

#include "base/numbers.h"
#include "mask/plot/metafile.h"
#include "mask/screen/geometry.h"
#include "platform/drives.h"

#include <algorithm>

namespace mask {
namespace {

/// Turns one record after the other into the lines and texts of a picture.
class DialogRenderer {
public:
    explicit DialogRenderer(platform::Rect area)
        : area_{static_cast<float>(area.left), static_cast<float>(area.right), static_cast<float>(area.top),
                static_cast<float>(area.bottom)} {
        picture_.size = {area.right + 1, area.bottom + 1};
    }

    [[nodiscard]] std::optional<platform::Picture> result() && {
        return faulty_ ? std::nullopt : std::optional(std::move(picture_));
    }

    /// The drawing area stands for a screen of 4 by 3, whatever its pixels.
    void operator()(const meta::Size& size) {
        const float pixelShape = 0.75f * static_cast<float>(pixels()) / static_cast<float>(pixypix());
        if (size.width > 0 && size.height > 0)
            widthPerHeight_ = pixelShape * size.width / size.height;
    }

    void operator()(const meta::Window& window) {
        if (!(widthPerHeight_ > 0 && window.area.width() > 0 && window.area.height() > 0))
            return;
        const float height = std::min(area_.height(), area_.width() / widthPerHeight_);
        scale_ = {height * widthPerHeight_ / window.area.width(), height / window.area.height()};
        centre_ = window.area.centre();
    }

    void operator()(const meta::MoveTo& move) { at_ = move.point; }
    void operator()(const meta::MoveBy& move) { at_ = at_ + move.point; }
    void operator()(const meta::LineTo& line) { drawTo(line.point); }
    void operator()(const meta::LineBy& line) { drawTo(at_ + line.point); }
    void operator()(const meta::End& line) { drawTo(at_ + line.point); }
    void operator()(const meta::DotAt& dot) { drawTo(at_ = dot.point); }
    void operator()(const meta::DotBy& dot) { drawTo(at_ = at_ + dot.point); }

    void operator()(meta::Arc arc) {
        arc.chordDegrees = 0;
        const std::vector<PlotPoint> points = meta::chordPoints(arc);
        for (std::size_t next = 1; next < points.size(); ++next)
            draw(points[next - 1], points[next]);
    }

    void operator()(const meta::Text& text) {
        const PlotPoint start = inPixels(at_);
        if (scale_.y > 0 && area_.contains(start))
            picture_.texts.push_back({rounded(start), std::string(text.counted()), colour_, fontHeight_, textDegrees_});
    }

    void operator()(const meta::TextStyle& style) {
        const float height = style.height / (scaledTexts_ ? meta::unitFactor : 10) * scale_.y;
        fontHeight_ = std::clamp(base::nint(height), 1, picture_.size.height);
        textDegrees_ = base::degrees(style.angle);
    }

    void operator()(meta::Pen pen) {
        faulty_ |= pen.value == 0;
        if (pen.value >= 1 && pen.value <= 6)
            penWidth_ = pen.value == 6 ? 2 : pen.value >= 4 ? 1 : 0;
    }

    void operator()(meta::LineType type) {
        if (type.value >= 1 && type.value <= 5)
            dashes_ = meta::dashPattern(type.value);
    }

    void operator()(meta::ScaleMode mode) {
        faulty_ |= mode.value == 0;
        scaledTexts_ = mode.value == 1;
    }

    void operator()(meta::Colour colour) {
        faulty_ |= colour.value == 0;
        if (colour.value >= 1 && colour.value <= platform::white)
            colour_ = colour.value;
    }

    // Only the mask screen heeds these two.
    void operator()(const meta::Origin&) {}
    void operator()(const meta::FixedScale&) {}

private:
    static platform::Point rounded(PlotPoint pixel) { return {base::nint(pixel.x), base::nint(pixel.y)}; }

    [[nodiscard]] PlotPoint inPixels(PlotPoint point) const {
        return area_.centre() + PlotPoint{(point.x - centre_.x) * scale_.x, (centre_.y - point.y) * scale_.y};
    }

    void drawTo(PlotPoint point) {
        draw(at_, point);
        at_ = point;
    }

    void draw(PlotPoint from, PlotPoint to) {
        constexpr int widestLine = 16;
        const auto visible = Ochkvec({inPixels(from), inPixels(to)}, area_);
        if (scale_.x > 0 && visible) {
            const int width = std::clamp(base::nint(penWidth_ * scale_.x), 1, widestLine);
            picture_.lines.push_back({rounded(visible->from), rounded(visible->to), colour_, width, dashes_});
        }
    }

    PlotWindow area_; ///< in pixels; its `bottom` is the upper edge, as y grows downward
    float widthPerHeight_ = 0;
    PlotPoint centre_;
    PlotPoint scale_; ///< pixels per page unit; 0 until the window is known
    PlotPoint at_;
    float penWidth_ = 0; ///< page units
    platform::DashMask dashes_ = platform::solidLine;
    platform::Colour colour_ = platform::black;
    bool scaledTexts_ = true;
    int fontHeight_ = platform::PictureText().height;
    double textDegrees_ = 0;
    bool faulty_ = false;
    platform::Picture picture_;
};

}

std::optional<platform::Picture> metagdi(std::string_view name, platform::Rect area) {
    const std::optional<std::string> bytes = platform::readFile(name);
    if (!bytes)
        return std::nullopt;
    const meta::Metafile file = meta::parse(*bytes, meta::Reader::Device);
    if (file.damaged)
        return std::nullopt;
    DialogRenderer renderer(area);
    for (const meta::Record& record : file.records)
        std::visit(renderer, record);
    return std::move(renderer).result();
}

}
