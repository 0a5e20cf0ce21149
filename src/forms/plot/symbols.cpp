/*
 * Builds ground hatching and dimension lines out of polylines and texts in world coordinates,
 * where y grows upward. Gragok spaces long strokes along the given line and lets drawCluster fill
 * in the cross strokes. Graktx makes a DimensionLine for the one call: its constructor fixes the
 * text and the mark size, and one of its two draw methods does the rest. Sizes follow the width of
 * the world but are bounded in pixels, so they also depend on the scale of the window.
 */
#include "forms/plot/symbols.h"

#include "base/numbers.h"
#include "base/text.h"
#include "forms/texts/text_table.h"

#include <algorithm>

namespace forms {
namespace {

// Subtracting the abscissa of pixel 0 takes out the window's origin and leaves a pure width.
float worldWidthOf(const Graphics& graphics, int pixels) {
    return graphics.Grafix(pixels) - graphics.Grafix(0);
}

/// Three strokes across the direction of the others.
void drawCluster(Graphics& graphics, Point start, float step, Pen pen) {
    // The starts lie at 0, 1/3 and 2/3 of the long stroke just drawn, which runs in the direction
    // (-1, -2); the offset (4/3, -2/3) is at right angles to it.
    for (int stroke = 0; stroke < 3; ++stroke) {
        graphics.polyline({start + Point{4 * step / 3, -2 * step / 3}, start}, pen);
        start = start - Point{step / 3, 2 * step / 3};
    }
}

class DimensionLine {
public:
    DimensionLine(Graphics& graphics, float position, std::string_view text, Pen pen)
        : graphics_(graphics), position_(position), text_(base::trimLeft(beforeEndMark(text))), pen_(pen),
          mark_(markSize(graphics)) {}

    void drawHorizontal(Dimension kind, Point left, Point right) {
        for (const Point end : {left, right}) {
            const bool onLine = end.y == position_;
            // An end line runs from its point to one mark past the dimension line: for `Above`
            // with position 10, mark 1 and a point at y 4, from 4 to 11. A point on the line
            // itself gets a short stroke from 11 to 9.
            const float reach = kind == Dimension::Below || onLine ? -mark_ : mark_;
            line({end.x, onLine ? position_ + mark_ : end.y}, {end.x, position_ + reach});
        }
        line({left.x - mark_, position_}, {right.x + mark_, position_});
        endMark({left.x, position_});
        endMark({right.x, position_});
        // Ends this close leave no room for a text, so only the lines appear.
        if (std::abs(right.x - left.x) <= mark_)
            return;

        // The half is an integer: 5 characters give 2, and the text starts 1.7 marks left of the
        // middle.
        const int halfLength = base::length(text_) / 2;
        const Point start{(left.x + right.x) / 2 - halfLength * mark_ * 0.85f, position_ + mark_};
        if (kind == Dimension::AboveTurned)
            graphics_.Gratxt(start + Point{2 * mark_, 0}, text_, pen_, Direction::Up);
        else
            graphics_.Gratxt(start, text_, pen_);
    }

    void drawVertical(Dimension kind, Point upper, Point lower) {
        // The upper point alone decides the side for both ends.
        const bool reachesLeft = kind == Dimension::Left || upper.x > position_;
        for (const Point end : {upper, lower}) {
            const bool onLine = end.x == position_;
            const float reach = reachesLeft || onLine ? -mark_ : mark_;
            line({onLine ? position_ + mark_ : end.x, end.y}, {position_ + reach, end.y});
        }
        line({position_, upper.y + mark_}, {position_, lower.y - mark_});
        endMark({position_, upper.y});
        endMark({position_, lower.y});

        // To the left, the text must start its whole length earlier: 4 characters with mark 2
        // start 8 - 1 = 7 units left of the line.
        const float shift = kind == Dimension::Left ? base::length(text_) * mark_ : 0;
        graphics_.Gratxt(Point{position_ - shift + mark_ / 2, (upper.y + lower.y) / 2 - mark_ / 2}, text_, pen_);
    }

private:
    /// About the width of a character.
    static float markSize(const Graphics& graphics) {
        constexpr int mostPixels = 8;
        const float size = graphics.world().width() / 40;
        const bool tooLarge = double{1} * graphics.Grafnx(size) - graphics.Grafnx(0) > mostPixels;
        return tooLarge ? worldWidthOf(graphics, mostPixels) : size;
    }

    void line(Point from, Point to) { graphics_.polyline({from, to}, pen_); }

    void endMark(Point at) {
        const Point half{mark_ / 2, mark_ / 2};
        line(at - half, at + half);
    }

    Graphics& graphics_;
    float position_;
    // A view into the caller's characters, which must outlive this object.
    std::string_view text_;
    Pen pen_;
    float mark_;
};

}

void Gragok(Graphics& graphics, Point left, Point right, Pen pen) {
    constexpr int mostStrokes = 1000;
    const Point line = right - left;
    // The last bound gives even a short line about eight strokes. It also makes the pitch zero or
    // negative when `right` is not to the right of `left`, and then nothing is drawn.
    const float pitch = std::min(std::max(graphics.world().width() / 80, worldWidthOf(graphics, 5)), line.x / 8);
    if (!(pitch > 0))
        return;
    // A length of 95 with pitch 10 gives 9 strokes, and the step is stretched to 95 / 9 so that
    // they divide the line evenly.
    const int strokes = std::clamp(base::truncated(line.x / pitch), 1, mostStrokes);
    const Point step{line.x / strokes, line.y / strokes};

    Point at{left.x + pitch, left.y};
    for (int stroke = 1; stroke <= strokes; ++stroke) {
        graphics.polyline({at, at - Point{step.x, 2 * step.x}}, pen);
        // The cluster reaches 4/3 of a step to the right, so the next long stroke moves on by an
        // extra step to stay clear of it.
        if (stroke % 3 == 0 && stroke != strokes) {
            drawCluster(graphics, at, step.x, pen);
            at = at + step;
        }
        at = at + step;
    }
}

void Graktx(Graphics& graphics, Dimension kind, Point first, Point second, float position, std::string_view text,
            Pen pen) {
    DimensionLine dimension(graphics, position, text, pen);
    if (kind == Dimension::Beside || kind == Dimension::Left)
        dimension.drawVertical(kind, first, second);
    else
        dimension.drawHorizontal(kind, first, second);
}

}
