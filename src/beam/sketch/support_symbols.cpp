/*
 * Draws the supports of the beam as symbols, and columns as two lines with a symbol at the far
 * end. Ppaufl walks the supports, turns each into zero or more symbols with symbolsOf, and hands
 * columns to Ppstie. Both go through Pausym, which makes a new SymbolDrawing for every symbol. Its
 * routines count from the symbol's point in fractions of the window, so the window must be set
 * first. The symbol's height carries a sign, which lets the same routines draw feet and heads.
 */
#include "beam/sketch/support_symbols.h"

#include <algorithm>
#include <cmath>

namespace beam {
namespace {

/// Draws in coordinates counted from the symbol's point.
class SymbolDrawing {
public:
    // In a window 12 wide and 6 high a Full symbol has a width of 0.2 and a height of 0.3, Flat
    // 0.2 and 0.15, Small 0.1 and 0.15.
    SymbolDrawing(Graphics& graphics, SymbolSize size, Point at, float length, Pen pen)
        : graphics_(graphics), at_(at), length_(length), pen_(pen),
          width_(graphics.world().width() / (size == SymbolSize::Small ? 120 : 60)),
          height_(graphics.world().height() / (size == SymbolSize::Full ? 20 : 40)) {}

    void draw(Symbol symbol) {
        // A negative height turns the foot upside down. The sign stays changed, so an object is
        // good for one draw.
        if (symbol == Symbol::FixedHead || symbol == Symbol::HingedHead)
            height_ = -height_;
        switch (symbol) {
        case Symbol::Fixed: return drawFixed();
        case Symbol::Pinned: return drawPinned();
        case Symbol::Guided: return drawGuided();
        case Symbol::VerticalSpring: return drawVerticalSpring();
        case Symbol::RotationalSpring: return drawRotationalSpring();
        case Symbol::Hinge: return drawHinge();
        case Symbol::FixedFoot:
        case Symbol::FixedHead: return drawBase(0);
        case Symbol::HingedFoot:
        case Symbol::HingedHead: line({{-width_, 0}, {width_, 0}}); return drawPinned();
        }
    }

private:
    float beamThickness() const { return height_ / 2; }

    /// -1 at the left end, 1 at the right end, 0 inside the beam.
    float outward() const { return at_.x == 0 ? -1.0f : at_.x >= length_ - samePosition ? 1.0f : 0.0f; }

    void line(std::initializer_list<Point> points) {
        graphics_.Gramov(at_ + *points.begin());
        for (const Point& point : std::span(points).subspan(1))
            graphics_.Graplt(at_ + point, pen_);
    }

    /// Slanted strokes along the symbol's whole width, rising by `rise` from the height `y`.
    void hatchAcross(float y, float rise) {
        for (int stroke = -4; stroke <= 4; ++stroke) {
            // Nine strokes, half a width apart, start up to two widths to either side. The
            // sideways shift takes the sign of the rise, so strokes above and below the beam keep
            // one slant.
            const float x = stroke * width_ / 2;
            line({{x, y}, {x + std::copysign(width_ / 2, rise), y + rise}});
        }
    }

    void drawBase(float y) {
        line({{-2 * width_, y}, {2 * width_, y}});
        hatchAcross(y, -height_ / 2);
    }

    /// A wall of `halves` half heights from `bottom` up, hatched towards `side`.
    void drawWall(Point bottom, int halves, float side) {
        line({bottom, bottom + Point{0, halves * height_ / 2}});
        for (int stroke = 0; stroke <= halves; ++stroke) {
            const Point start = bottom + Point{0, stroke * height_ / 2};
            line({start, start + Point{side * width_, -height_ / 2}});
        }
    }

    /// Two heights below the beam and two above it.
    static constexpr int halvesOfEndWall = 9;

    void drawFixed() {
        // Nine halves from -2 heights end at 2.5, that is 2 above the beam, which is half a height
        // thick.
        if (outward() != 0)
            return drawWall({0, -2 * height_}, halvesOfEndWall, outward());
        hatchAcross(beamThickness(), height_);
        hatchAcross(0, -height_);
    }

    void drawPinned() {
        const float halfBase = 2 * width_ / 3;
        line({{0, 0}, {-halfBase, -height_}, {halfBase, -height_}, {0, 0}});
        drawBase(-height_);
    }

    void drawGuided() {
        const auto guide = [this](float x) { line({{x, -2 * height_}, {x, 2 * height_ + beamThickness()}}); };
        // At an end the wall stands half a width outside the single guide, leaving a gap between
        // them; inside the beam two guides stand half a width apart.
        if (outward() != 0) {
            guide(0);
            drawWall({outward() * width_ / 2, -2 * height_}, halvesOfEndWall, outward());
        } else {
            guide(-width_ / 4);
            guide(width_ / 4);
        }
    }

    void drawVerticalSpring() {
        const float side = width_ / 2;
        // Negative, so that multiples count downwards: the spring is twelve quarters, or three
        // heights, long.
        const float quarter = -height_ / 4;
        line({{0, 0},
              {0, 2 * quarter},
              {side, 3 * quarter},
              {-side, 5 * quarter},
              {side, 7 * quarter},
              {-side, 9 * quarter},
              {0, 10 * quarter},
              {0, 12 * quarter}});
        line({{-side, 12 * quarter}, {width_, 12 * quarter}});
    }

    void drawRotationalSpring() {
        // Leans towards the middle of the beam, so that the spring does not run out of the picture
        // at the right end.
        const float side = at_.x > length_ / 2 ? -1 : 1;
        const float top = beamThickness();
        line({{0, top}, {0, top + height_}, {side * width_, top + 2 * height_}, {0, top + 3 * height_}});
        drawWall({0, top + 3 * height_}, 4, -side);
    }

    void drawHinge() {
        line({{0, 0}, {0, beamThickness()}});
        graphics_.Gracrc(at_ - Point{0, height_}, height_, pen_);
    }

    Graphics& graphics_;
    Point at_;
    float length_;
    Pen pen_;
    float width_;
    float height_;
};

std::vector<Symbol> symbolsOf(const Support& support) {
    std::vector<Symbol> symbols;
    switch (support.type) {
    case SupportType::Fixed: return {Symbol::Fixed};
    case SupportType::Hinge: return {Symbol::Hinge};
    case SupportType::Pinned: symbols = {Symbol::Pinned}; break;
    case SupportType::Guided: symbols = {Symbol::Guided}; break;
    case SupportType::Springs: break;
    // Types not named above, ColumnAbove among them, get no symbol here; Ppaufl passes columns to
    // Ppstie.
    default: return {};
    }
    // A spring appears only for a movement that the support does not already hold, so a stiffness
    // entered for a held one stays invisible.
    if (support.verticalSpring != 0 && !support.holdsDeflection())
        symbols.push_back(Symbol::VerticalSpring);
    if (support.rotationalSpring != 0 && !support.holdsSlope())
        symbols.push_back(Symbol::RotationalSpring);
    return symbols;
}

SymbolSize sizeIn(Storey storey) {
    return storey == Storey::System ? SymbolSize::Flat : SymbolSize::Full;
}

/// Draws the column of a support; its far end is left open while its data are missing.
void Ppstie(Graphics& graphics, const Model& model, int supportNumber, Storey storey, Pen pen) {
    const Support& support = model.supports[supportNumber - 1];
    const bool above = support.type == SupportType::ColumnAbove;
    const float level = beamLevel(graphics, storey);
    const float height = level / 4 * symbolScale(storey);
    // The beam is a fortieth of the window thick beside Full symbols, so a column above starts
    // from its top side.
    const float start = above ? level + graphics.world().height() / 40 * symbolScale(storey) : level;
    const float end = above ? start + height : start - height;

    // At the beam's ends the column is flush with it.
    const float length = model.length();
    const float width = graphics.world().width() / 120;
    // With a length of 12 and a width of 0.11 the columns at the ends cover 0 to 0.11 and 11.89 to
    // 12; one at 6 covers 5.945 to 6.055.
    const float left = support.x == 0                                ? 0
                       : std::abs(support.x - length) < samePosition ? length - width
                                                                     : support.x - width / 2;
    for (const float x : {left, left + width})
        graphics.polyline({{x, start}, {x, end}}, pen);

    const auto column = std::ranges::find(model.columns, supportNumber, &Column::supportNumber);
    if (column == model.columns.end() || column->farEnd == ColumnEnd::Unset)
        return;
    const Symbol hinged = above ? Symbol::HingedHead : Symbol::HingedFoot;
    const Symbol fixed = above ? Symbol::FixedHead : Symbol::FixedFoot;
    Pausym(graphics, sizeIn(storey), column->farEnd == ColumnEnd::Hinged ? hinged : fixed, {left + width / 2, end},
           length, pen);
}

}

void Pausym(Graphics& graphics, SymbolSize size, Symbol symbol, Point at, float length, Pen pen) {
    SymbolDrawing(graphics, size, at, length, pen).draw(symbol);
}

void Ppaufl(Graphics& graphics, const Model& model, Storey storey, Pen pen) {
    if (!model.usesSupports())
        return;
    int number = 0;
    for (const Support& support : model.supports) {
        // Counts every support, not just the columns, because Ppstie and the column list refer to
        // supports by this number from 1.
        ++number;
        for (const Symbol symbol : symbolsOf(support))
            Pausym(graphics, sizeIn(storey), symbol, {support.x, beamLevel(graphics, storey)}, model.length(), pen);
        if (support.isColumn())
            Ppstie(graphics, model, number, storey, pen);
    }
}

}
