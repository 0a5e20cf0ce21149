/*
 * Draws the beam of a model in one of several views, and on separate lines the marks of its
 * calculation and result points. `Ppabsc` makes a `BeamDrawing`, whose constructor derives its
 * measures from the world window; `draw` then puts down the ground, the parts and what the view
 * adds. The length scale collects the boxes of its numbers on the way, and `draw` hands them to
 * the caller. `Ppberp` and `Ppzupk` share one level, so they must be given the same storey for
 * their marks to meet.
 */
#include "beam/sketch/beam_outline.h"

#include "base/format.h"
#include "base/numbers.h"
#include "beam/sketch/support_symbols.h"
#include "beam/texts.h"
#include "forms/plot/symbols.h"

namespace beam {
namespace {

using forms::Direction;

/// In sixths of the window's height.
float levelOf(BeamView view) {
    // In a window 6 m high, Dimensioned lies at 2 m; Numbered and Plain take the default, the
    // middle.
    switch (view) {
    case BeamView::Dimensioned: return 2;
    case BeamView::OnSoil: return 4;
    case BeamView::SystemLoaded: return 5;
    case BeamView::SystemOnSoil: return 3.5f;
    case BeamView::ScaleOnly: return 0.1f;
    default: return 3;
    }
}

// Halves the thickness from 1/40 to 1/80 of the window's height. ScaleOnly draws no beam, but its
// tick height is derived from the thickness.
bool isThin(BeamView view) {
    return view == BeamView::SystemLoaded || view == BeamView::SystemOnSoil || view == BeamView::ScaleOnly;
}

class BeamDrawing {
public:
    // Members are initialised in the order of their declaration: `world_` must stay ahead of the
    // measures, and `sixth_` ahead of `level_`, which uses it.
    BeamDrawing(Graphics& graphics, const Model& model, BeamView view, BeamPens pens)
        : graphics_(graphics), model_(model), view_(view), pens_(pens), world_(graphics.world()),
          sixth_(world_.height() / 6), thickness_(world_.height() / (isThin(view) ? 80 : 40)),
          margin_(world_.width() / 40), level_(levelOf(view) * sixth_) {}

    // To be called once per object, since the collected labels are moved out at the end.
    std::vector<forms::Window> draw() {
        if (view_ != BeamView::ScaleOnly) {
            drawGround();
            drawParts();
        }
        switch (view_) {
        case BeamView::Dimensioned:
            numberParts(level_ - sixth_);
            dimensionParts();
            break;
        // Numbered is Plain with the part numbers added, hence the fall through to the scale.
        case BeamView::Numbered: numberParts(level_ + sixth_ / 2 + thickness_); [[fallthrough]];
        case BeamView::Plain: drawScale(world_.bottom + 2 * thickness_, thickness_, true); break;
        // The scale stands on the beam's top edge, which serves as its axis, so none is drawn.
        case BeamView::OnSoil: drawScale(level_ + thickness_, thickness_, false); break;
        case BeamView::SystemLoaded: break;
        case BeamView::SystemOnSoil: numberParts(level_ + 1.5f * thickness_); break;
        case BeamView::ScaleOnly: drawScale(level_, thickness_ / 2, true); break;
        }
        return std::move(scaleLabels_);
    }

private:
    /// Calls `action(number, start, end)` for each part that has a length.
    void forEachPart(const auto& action) const {
        // Parts without length are skipped but still counted, so a number keeps matching
        // `model_.part(number)`. Lengths of 4, 0 and 3 m give the calls (1, 0, 4) and (3, 4, 7).
        float start = 0;
        int number = 0;
        for (const Part& part : model_.parts) {
            ++number;
            if (part.length != 0)
                action(number, start, start + part.length);
            start += part.length;
        }
    }

    void drawGround() {
        // The ground line spans the whole window, past both ends of the beam, and is drawn in each
        // view that shows the beam.
        graphics_.polyline({{world_.left, level_}, {world_.right, level_}}, pens_.ground);
        const Point left{world_.left + margin_, level_};
        // On soil, only a short piece two margins wide is drawn at the left; the dimensioned view
        // extends it to near the right edge, or shows springs if there are no soil layers.
        if (view_ == BeamView::OnSoil || view_ == BeamView::SystemOnSoil)
            forms::Gragok(graphics_, left, {world_.left + 3 * margin_, level_}, pens_.ground);
        else if (view_ == BeamView::Dimensioned && model_.usesSoilLayers())
            forms::Gragok(graphics_, left, {world_.right - 3 * margin_, level_}, pens_.ground);
        else if (view_ == BeamView::Dimensioned)
            drawBeddingSprings();
    }

    void drawBeddingSprings() {
        // Twenty gaps make 21 springs, one at each end included: a beam of 10 m has them every 0.5
        // m.
        constexpr int gaps = 20;
        const float length = model_.length();
        for (int spring = 0; spring <= gaps; ++spring)
            Pausym(graphics_, SymbolSize::Small, Symbol::VerticalSpring, {spring * length / gaps, level_}, length,
                   pens_.ground);
    }

    void drawParts() {
        const float top = level_ + thickness_;
        forEachPart([&](int, float start, float end) {
            graphics_.Grapfl(std::array<Point, 4>{{{start, level_}, {end, level_}, {end, top}, {start, top}}},
                             pens_.beam);
        });
    }

    /// A number that would run into the one before is left out.
    void numberParts(float y) {
        // The last number written, not the last part. With a margin of 1 m and parts of 1.5 m,
        // number 2 is left out for lying 1.5 m after number 1, and number 3 is written, 3 m after
        // it.
        std::optional<float> previous;
        forEachPart([&](int number, float start, float end) {
            const float x = (start + end) / 2 - margin_ / 4;
            if (previous && x - *previous <= 2 * margin_)
                return;
            graphics_.Gratxt(Point{x, y}, std::to_string(number), pens_.beam);
            previous = x;
        });
    }

    void dimensionParts() {
        // The dimension line keeps one thickness clear of the beam's top.
        const float y = level_ + 2 * thickness_;
        forEachPart([&](int number, float start, float end) {
            forms::Graktx(graphics_, forms::Dimension::AboveTurned, {start, y}, {end, y}, y + 0.75f * sixth_,
                          base::format("(F7.3)", model_.part(number).length), pens_.dimensions);
        });
    }

    void drawScale(float y, float tickHeight, bool withAxis) {
        // Keeps the step at 0.1 m or more, the finest that labels with one decimal can tell apart.
        constexpr float shortestScaled = 0.1f;
        constexpr int mostSteps = 20;
        const float length = model_.length();
        // The negated comparison also turns away NaN. Without this test an infinite length would
        // reach the tick count; on return no label boxes are recorded.
        if (!(length > shortestScaled) || !std::isfinite(length))
            return;
        if (withAxis)
            graphics_.polyline({{0, y}, {length, y}}, pens_.beam);
        // Starts one decade below the length and goes up one if that gives too many steps: 12 m is
        // divided by 1 m, 45 m by 10 m.
        float step = powerOfTen(decimalExponent(length) - 1);
        if (length / step > mostSteps)
            step *= 10;
        // The added step counts the tick at 0: 45 m gives 55 / 10, so five ticks from 0 to 40. The
        // beam's end gets a tick only if it falls on a step.
        const int ticks = base::truncated((length + step) / step);
        for (int tick = 0; tick < ticks; ++tick) {
            const float x = tick * step;
            graphics_.polyline({{x, y}, {x, y + tickHeight}}, pens_.beam);
            const std::string label = valueLabel(x);
            graphics_.Gratxt(Point{x, y + 2 * tickHeight}, label, pens_.beam, Direction::Up);
            scaleLabels_.push_back(uprightBox({x, y + 2 * tickHeight}, label));
        }
        // The unit stands beyond the beam's end and is not among the returned boxes.
        graphics_.Gratxi(Point{length + margin_, y + 2 * tickHeight}, text::metreUnit, pens_.beam, Direction::Up);
    }

    /// An upright text's characters stand left of its start: the cell's height across, its width times the
    /// characters along. The cell is 0.9 x 1.3 times 2.54 page units, whatever the world's scale.
    forms::Window uprightBox(Point start, const std::string& text) const {
        constexpr float pageUnitsPerCell = 2.54f;
        // Page units per world unit, taken separately for each axis because the two scales can
        // differ. At 10 page units per metre across, a cell height of 3.3 page units becomes 0.33
        // m.
        const float pagePerWorldX = (graphics_.Grafbx(world_.right) - graphics_.Grafbx(world_.left)) / world_.width();
        const float pagePerWorldY = (graphics_.Grafby(world_.top) - graphics_.Grafby(world_.bottom)) / world_.height();
        const float across = 1.3f * pageUnitsPerCell / pagePerWorldX;
        const float along = 0.9f * pageUnitsPerCell / pagePerWorldY * static_cast<float>(base::length(text));
        return {start.x - across, start.x, start.y, start.y + along};
    }

    Graphics& graphics_;
    const Model& model_;
    BeamView view_;
    BeamPens pens_;
    forms::Window world_;
    float sixth_;
    float thickness_;
    float margin_;
    float level_;
    std::vector<forms::Window> scaleLabels_;
};

float markHeight(const Graphics& graphics) {
    return graphics.world().height() / 40;
}

// The added mark height leaves room for the result points below the line. In a window 40 high a
// single sketch has its line at 11, the calculation marks up to 12 and the result points down to
// 10.
float pointsLevel(const Graphics& graphics, Storey storey) {
    return graphics.world().height() / (storey == Storey::System ? 8 : 4) + markHeight(graphics);
}

}

std::vector<forms::Window> Ppabsc(Graphics& graphics, const Model& model, BeamView view, BeamPens pens) {
    return BeamDrawing(graphics, model, view, pens).draw();
}

void Ppberp(Graphics& graphics, const Model& model, Storey storey, Pen pen) {
    const float y = pointsLevel(graphics, storey);
    const float top = y + markHeight(graphics);
    const float length = model.length();
    // The line and its two end marks in one stroke.
    graphics.polyline({{0, top}, {0, y}, {length, y}, {length, top}}, pen);

    const auto mark = [&](float x) { graphics.polyline({{x, y}, {x, top}}, pen); };
    // A running sum, so each mark falls on a part's end. Marks at the same place are simply drawn
    // over each other.
    float partEnd = 0;
    for (const Part& part : model.parts)
        mark(partEnd += part.length);
    if (model.usesSupports()) {
        for (const Support& support : model.supports)
            mark(support.x);
    }
    // Each load is marked at its start; only a line load has an end of its own.
    for (const Load& load : model.loads) {
        mark(load.x);
        if (load.kind == LoadKind::Line)
            mark(load.endX);
    }
}

// These ticks hang down from the level at which those of `Ppberp` stand up, so the two kinds stay
// apart even at the same x.
void Ppzupk(Graphics& graphics, const Model& model, Storey storey, Pen pen) {
    const float y = pointsLevel(graphics, storey);
    for (const ResultPoint& point : model.resultPoints)
        graphics.polyline({{point.x, y}, {point.x, y - markHeight(graphics)}}, pen);
}

}
