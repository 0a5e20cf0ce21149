/*
 * Draws a plot file's records into a frame on the page. The records are visited strictly in order,
 * since moves, pens, line types and text styles act on what follows them; a tracer keeps this
 * state and collects strokes and labels in the picture's own units. While collecting, it clips
 * lines to a margin around the window and widens the extent to what is really drawn. Only then is
 * the scale known, so points are converted to page coordinates in a second pass. A picture without
 * a usable window draws nothing.
 */
#include "family/list_output/page_picture.h"

#include "base/code_page.h"
#include "family/list_output/print_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace family::list_output {

namespace {

namespace meta = mask::meta;
using mask::PlotPoint;
using mask::PlotWindow;

/// Page units around the window within which a picture is still shown.
constexpr float overhang = 15;

/// Points of the drawing's `points` from `first` on; the strokes of a picture share one vector.
struct Stroke {
    // An index and not a pointer, because the shared vector moves its points as it grows.
    std::size_t first = 0;
    // Counts points, not lines: two joined lines make 3.
    std::size_t count = 0;
    int pen = 1;
    int lineType = 1;
};

struct Label {
    PlotPoint start;
    std::string text;
    PlotPoint cell; ///< a character's width and height, in page units
    float angle = 0;
};

struct Drawing {
    std::vector<PlotPoint> points;
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
    // Begins as the window and only grows, so its sides do not fall below the window's.
    PlotWindow extent;
};

/// Follows the records and collects what they draw, in page units.
class Tracer {
public:
    explicit Tracer(const PlotWindow& window)
        : window_(window), limits_{window.left - overhang, window.right + overhang, window.bottom - overhang,
                                   window.top + overhang},
          drawing_{.extent = window} {}

    // Moves the drawing out, so the tracer is finished after this call.
    Drawing result() && { return std::move(drawing_); }

    void operator()(const meta::MoveTo& move) { at_ = move.point; }
    void operator()(const meta::MoveBy& move) { at_ = at_ + move.point; }
    // The position becomes the line's full end point even if the line is clipped, so that the next
    // line starts where the record says and not at the margin.
    void operator()(const meta::LineTo& line) { draw(std::exchange(at_, line.point), line.point); }
    void operator()(const meta::LineBy& line) { (*this)(meta::LineTo{at_ + line.point}); }
    // A dot is a line of no length, and so runs through the same clipping and joining as the
    // others.
    void operator()(const meta::DotAt& dot) { draw(at_ = dot.point, dot.point); }
    void operator()(const meta::DotBy& dot) { (*this)(meta::DotAt{at_ + dot.point}); }
    void operator()(meta::Pen pen) { pen_ = pen.value; }
    void operator()(meta::LineType type) { lineType_ = type.value; }

    void operator()(meta::Arc arc) {
        constexpr float smoothChordDegrees = 6;
        // The record's own chord length is overruled for paper. The arc is a copy, so the record
        // keeps its value.
        arc.chordDegrees = smoothChordDegrees;
        const std::vector<PlotPoint> points = meta::chordPoints(arc);
        // Fewer than two points draw nothing, and the current position is left alone.
        for (std::size_t next = 1; next < points.size(); ++next)
            draw(points[next - 1], points[next]);
    }

    void operator()(meta::ScaleMode mode) {
        constexpr float millimetresPerInch = 25.4f;
        // In a mode other than 0 text sizes depend on the window: with a longer side of 254 the
        // factor is 10, and a size of 20 counts as 2. The factor works only on text styles that
        // come after this record.
        sizeFactor_ = mode.value != 0 ? std::max(window_.width(), window_.height()) / millimetresPerInch : 1;
    }

    void operator()(const meta::TextStyle& style) {
        const auto extentOf = [this](float size) {
            // The lower bound also keeps a character's width above zero, by which drawPicture
            // divides.
            return std::clamp(size / sizeFactor_, 0.1f, 10.0f) * meta::unitFactor;
        };
        cell_ = {extentOf(style.width), extentOf(style.height)};
        angle_ = style.angle;
    }

    void operator()(const meta::Text& record) {
        std::string text = printable(record.counted());
        // A text is kept or dropped as a whole, judged by its starting point alone; it is not
        // clipped like a line.
        if (text.empty() || !limits_.contains(at_))
            return;
        // The plot font has its degree sign at this code.
        std::ranges::replace(text, '\xBA', "°"_cp.front());
        include(at_);
        // The far corner of the text's box, turned with it. Five characters of 2 by 3 that start
        // at (10, 10) without an angle reach to (20, 13).
        include(at_ + mask::turned({cell_.x * static_cast<float>(text.size()), cell_.y}, angle_));
        drawing_.labels.push_back({at_, std::move(text), cell_, angle_});
    }

    /// Sizes, colours and the screen's own settings mean nothing on paper.
    void operator()(const auto&) {}

private:
    void draw(PlotPoint from, PlotPoint to) {
        if (!limits_.contains(from) || !limits_.contains(to)) {
            const std::optional<mask::PlotSegment> visible = mask::Ochkvec({from, to}, limits_);
            // One sum tests all four coordinates: an infinity or a NaN survives the addition, and
            // opposite infinities give NaN.
            if (!visible || !std::isfinite(visible->from.x + visible->from.y + visible->to.x + visible->to.y))
                return;
            from = visible->from;
            to = visible->to;
        }
        // Compared after clipping, so a line that re-enters the margin elsewhere begins a new
        // stroke. Joined lines matter for dashes, whose pattern then runs on across the corners.
        if (continuesStroke(from)) {
            ++drawing_.strokes.back().count;
        } else {
            // Counts both points at once, though they are added only below; `first` has to be read
            // before that.
            drawing_.strokes.push_back({drawing_.points.size(), 2, pen_, lineType_});
            drawing_.points.push_back(from);
        }
        drawing_.points.push_back(to);
        include(from);
        include(to);
    }

    [[nodiscard]] bool continuesStroke(PlotPoint from) const {
        if (drawing_.strokes.empty())
            return false;
        const Stroke& last = drawing_.strokes.back();
        // The last point of the vector is also the last of this stroke, since points are added
        // only together with a stroke.
        return drawing_.points.back() == from && last.pen == pen_ && last.lineType == lineType_;
    }

    void include(PlotPoint point) {
        PlotWindow& extent = drawing_.extent;
        extent = {std::min(extent.left, point.x), std::max(extent.right, point.x), std::min(extent.bottom, point.y),
                  std::max(extent.top, point.y)};
    }

    PlotWindow window_;
    PlotWindow limits_;
    Drawing drawing_;
    PlotPoint at_;
    int pen_ = 1;
    int lineType_ = 1;
    float sizeFactor_ = 1;
    // Holds for texts that come before any text style.
    PlotPoint cell_{meta::unitFactor, meta::unitFactor};
    float angle_ = 0;
};

/// Room for `more` elements, grown as adding them would grow it, so that the pictures of a page are copied seldom.
template <typename Element>
void makeRoom(std::vector<Element>& elements, std::size_t more) {
    // With 100 elements in a full capacity of 100, room for 10 more reserves 200 and not 110;
    // exact steps would copy everything again for each further picture.
    if (elements.capacity() - elements.size() < more)
        elements.reserve(std::max(elements.size() + more, 2 * elements.capacity()));
}

/// The runs of a line type's pattern, which begins drawn.
std::vector<float> dashesOf(int lineType) {
    constexpr float stepLength = 0.75f;
    constexpr int steps = 16;
    std::vector<float> dashes;
    std::uint16_t pattern = meta::dashPattern(lineType);
    if (pattern == meta::solidPattern)
        return dashes;
    for (int left = steps; left > 0;) {
        // Even entries are drawn runs, odd ones gaps. Sixteen steps of four set and four clear
        // bits in turn give four runs of 3. The limit `left` keeps the zeros that the shift brings
        // in from lengthening the last gap.
        const int run = std::min(left, dashes.size() % 2 == 0 ? std::countl_one(pattern) : std::countl_zero(pattern));
        dashes.push_back(static_cast<float>(run) * stepLength);
        // The shift is computed as an int; cutting it back to 16 bits drops the runs already
        // counted.
        pattern = static_cast<std::uint16_t>(pattern << run);
        left -= run;
    }
    return dashes;
}

}

std::optional<PlotWindow> pictureWindow(std::span<const meta::Record> records) {
    constexpr float smallestExtent = 1e-3f;
    constexpr float largestExtent = 1e6f;
    // A NaN fails both comparisons and is refused too. The bounds keep the later division by the
    // extent away from zero.
    const auto isSound = [&](float extent) { return extent >= smallestExtent && extent <= largestExtent; };
    for (const meta::Record& record : records) {
        const auto* window = std::get_if<meta::Window>(&record);
        // An unusable window is passed over, and the first usable one counts.
        if (window && isSound(window->area.width()) && isSound(window->area.height()))
            return window->area;
    }
    return std::nullopt;
}

void drawPicture(platform::Page& page, std::span<const meta::Record> records, const Area& frame) {
    const std::optional<PlotWindow> window = pictureWindow(records);
    if (!window)
        return;
    Tracer tracer(*window);
    for (const meta::Record& record : records)
        std::visit(tracer, record);
    const Drawing drawing = std::move(tracer).result();

    // One scale for both directions keeps the proportions. An extent of 200 by 100 in a frame of
    // 100 by 100 gives 0.5, and the picture stands 50 high in the middle.
    const float scale = std::min(frame.width / drawing.extent.width(), frame.height / drawing.extent.height());
    const auto onPage = [&](PlotPoint point) {
        // Measured from the centre of the extent, which falls on the centre of the frame. The
        // vertical part is subtracted because plots count upwards and pages downwards.
        const PlotPoint fromCentre = point - drawing.extent.centre();
        return platform::PagePoint{frame.left + frame.width / 2 + fromCentre.x * scale,
                                   frame.top + frame.height / 2 - fromCentre.y * scale};
    };
    makeRoom(page.paths, drawing.strokes.size());
    makeRoom(page.texts, drawing.labels.size());
    for (const Stroke& stroke : drawing.strokes) {
        // Pen widths and dashes are real lengths on paper and do not shrink with the picture.
        platform::PagePath path{.width = millimetres(meta::penWidth(stroke.pen)), .dashes = dashesOf(stroke.lineType)};
        const std::span<const PlotPoint> points = std::span(drawing.points).subspan(stroke.first, stroke.count);
        path.points.reserve(points.size());
        std::ranges::transform(points, std::back_inserter(path.points), onPage);
        page.paths.push_back(std::move(path));
    }
    // At a label's size the plain face would be fainter than the finest pen.
    for (const Label& label : drawing.labels) {
        // The size comes from the cell's width, so that the letters keep their spacing, and the
        // stretch makes up the height: a cell of 2 by 3 is stretched by 1.5.
        page.texts.push_back({.start = onPage(label.start),
                              .text = label.text,
                              .size = label.cell.x * scale / platform::characterAdvance,
                              .bold = true,
                              .angle = label.angle,
                              .stretch = label.cell.y / label.cell.x});
    }
}

}
