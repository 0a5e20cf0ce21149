/*
 * Drpoly draws a polygon into a cell area: it clears the area, converts it to a pixel frame and
 * sets a smaller box inside it for the shape. A Projection built from all corners and bars then
 * fixes one scale and offset, and the axes, outline and inserts all go through it, so they stay
 * aligned. Below two corners only the axes appear, in the middle of the box. No state is kept
 * between calls, so each call draws the whole picture anew.
 */
#include "column/input/polygon/polygon_drawing.h"

#include "base/numbers.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"

#include <algorithm>

namespace column::input {
namespace {

using base::nint;
using mask::Pixel;
using mask::PixelBox;

enum class LineStyle { Solid, Dashed };

int distance(Pixel from, Pixel to) {
    return nint(std::hypot(to.x - from.x, to.y - from.y));
}

// Must not be called for points whose rounded distance is 0, because the share is divided by it.
// Drawln ensures this by comparing the distance with the dash or the gap first.
Pixel towards(Pixel from, Pixel to, int pixels) {
    const double share = static_cast<double>(pixels) / distance(from, to);
    return {from.x + nint(share * (to.x - from.x)), from.y + nint(share * (to.y - from.y))};
}

/// Draws a line in the colour of the mask's text.
void Drawln(Pixel from, Pixel to, LineStyle style = LineStyle::Solid) {
    constexpr int dash = 10;
    constexpr int gap = 5;
    while (style == LineStyle::Dashed && distance(from, to) >= dash) {
        const Pixel dashEnd = towards(from, to, dash);
        mask::Lmline(from, dashEnd, mask::Setting::Text);
        // With less than a gap left, the next start would lie beyond the end of the line, and the
        // closing stroke would run backwards.
        if (distance(dashEnd, to) < gap)
            return;
        from = towards(dashEnd, to, gap);
    }
    mask::Lmline(from, to, mask::Setting::Text);
}

/// A line of a symbol, in pixels from the symbol's point.
struct Stroke {
    Pixel from;
    Pixel to;
};

void drawSymbol(Pixel at, std::initializer_list<Stroke> strokes) {
    for (const auto& [from, to] : strokes)
        Drawln({at.x + from.x, at.y + from.y}, {at.x + to.x, at.y + to.y});
}

void label(Pixel corner, std::string_view text) {
    mask::tcolor(mask::colourOf(mask::Setting::Text));
    mask::outte68x(corner, text);
}

/// The arrowhead and the letter of the y axis.
void Ypfeil(Pixel tip) {
    // Five strokes fan out from the tip to 7 pixels left of it. Just the middle one starts on the
    // tip itself; the others start one pixel behind it.
    for (int side = -2; side <= 2; ++side)
        drawSymbol(tip, {{{side == 0 ? 0 : -1, 0}, {-7, side}}});
    label({tip.x - mask::pixcelw(), tip.y - mask::pixcelh() + 6}, "y");
}

/// The arrowhead and the letter of the z axis.
void Zpfeil(Pixel tip) {
    for (int side = -2; side <= 2; ++side)
        drawSymbol(tip, {{{0, 0}, {side, 6}}});
    label({tip.x + 6, tip.y}, "z");
}

/// Writes the number of a point beside it.
void Number(Pixel point, int number) {
    label({point.x + 2, point.y + 2}, std::to_string(number));
}

void drawAxes(PixelBox frame, Pixel origin) {
    Drawln({frame.left, origin.y}, {frame.right, origin.y}, LineStyle::Dashed);
    Drawln({origin.x, frame.top}, {origin.x, frame.bottom}, LineStyle::Dashed);
    Zpfeil({origin.x, frame.top});
    Ypfeil({frame.right, origin.y});
}

/// Maps the section onto a box so that all its points and its origin fit, centred. The pixels are square, so both
/// directions have the same scale.
class Projection {
public:
    // Corners from y 0 to 4 and z 0 to 2 in a box of 200 by 200 pixels allow scales of 50 and 100,
    // so 50 is used. The height then needs 100 pixels, and centring leaves 50 free above and
    // below.
    Projection(const PolygonRecord& polygon, PixelBox box) : corner_{box.left, box.top} {
        for (const Corner& corner : polygon.corners())
            include(corner.y, corner.z);
        for (const Bar& bar : polygon.bars())
            include(bar.y, bar.z);
        const auto width = static_cast<float>(box.right - box.left);
        const auto height = static_cast<float>(box.bottom - box.top);
        scale_ = std::min(across_.scaleTo(width), down_.scaleTo(height));
        // Centring needs the final scale, since it works in units of the section: the box is first
        // converted to the room it offers at that scale.
        across_.centreIn(width / scale_);
        down_.centreIn(height / scale_);
    }

    [[nodiscard]] Pixel operator()(float y, float z) const {
        return {corner_.x + nint((y - across_.low) * scale_), corner_.y + nint((-z - down_.low) * scale_)};
    }

private:
    // Both limits start at 0, which is what keeps the origin inside the picture even when all
    // points lie to one side of it.
    struct Extent {
        float low = 0;
        float high = 0;

        void include(float value) { *this = {std::min(low, value), std::max(high, value)}; }
        // An extent without width, as when all points have the same coordinate 0, is treated as
        // one unit wide, which avoids a division by zero.
        [[nodiscard]] float scaleTo(float pixels) const { return high > low ? pixels / (high - low) : pixels; }
        void centreIn(float room) { low -= (room - (high - low)) / 2; }
    };

    void include(float y, float z) {
        across_.include(y);
        // Pixel rows count downwards while z points up, so z is negated here and in the call
        // operator; the two must agree.
        down_.include(-z);
    }

    Pixel corner_;
    Extent across_;
    Extent down_;
    float scale_ = 1;
};

// Needs at least one corner. The number goes to the start of each edge, so the last corner gets
// none: a closed square of five rows shows 1 to 4. A small cross marks the last corner, where the
// entry has got to.
void drawOutline(const PolygonRecord& polygon, const Projection& project, bool numbered) {
    Pixel from = project(polygon.corners().front().y, polygon.corners().front().z);
    int number = 0;
    for (const Corner& corner : polygon.corners().subspan(1)) {
        const Pixel to = project(corner.y, corner.z);
        if (numbered)
            Number(from, ++number);
        Drawln(from, to);
        from = to;
    }
    drawSymbol(from, {{{-3, -2}, {3, 2}}, {{3, -2}, {-3, 2}}});
}

void drawInserts(const PolygonRecord& polygon, const Projection& project, bool numbered) {
    int number = 0;
    for (const Bar& bar : polygon.bars()) {
        const Pixel at = project(bar.y, bar.z);
        if (numbered)
            Number(at, ++number);
        mask::drawOutline(mask::grown({at.x, at.y, at.x, at.y}, 1), mask::Setting::Text);
    }
}

}

void Drpoly(mask::CellArea area, const PolygonRecord& polygon, Numbered numbered) {
    mask::Lmfill({area.row, area.column, area.rows, area.columns + 1});
    const PixelBox frame = mask::Lmxypi(area);
    // The axes run to the frame, the shape only to this inner box.
    const PixelBox box{frame.left + 14, frame.top + 10, frame.right - 14, frame.bottom - 10};
    if (polygon.cornerCount <= 1)
        return drawAxes(frame, {nint((box.left + box.right) / 2.0), nint((box.top + box.bottom) / 2.0)});

    const Projection project(polygon, box);
    drawAxes(frame, project(0, 0));
    drawOutline(polygon, project, numbered == Numbered::Corners);
    drawInserts(polygon, project, numbered == Numbered::Inserts);
}

}
