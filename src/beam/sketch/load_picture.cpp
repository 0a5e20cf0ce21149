#include "beam/sketch/load_picture.h"

#include "base/numbers.h"
#include "beam/model/interpolation.h"
#include "beam/texts.h"

#include <algorithm>
#include <set>

namespace beam {
namespace {

using base::pi;
using forms::Direction;
using forms::Window;

void add(std::vector<Load>& sums, const Load& load) {
    const auto same = std::ranges::find_if(sums, [&load](const Load& sum) {
        return sum.kind == load.kind && sum.x == load.x && (load.kind != LoadKind::Line || sum.endX == load.endX);
    });
    if (same == sums.end()) {
        sums.push_back(load);
    } else {
        same->value += load.value;
        same->endValue += load.endValue;
    }
}

void addInPieces(std::vector<Load>& sums, const Load& load, const std::set<float>& breaks) {
    Load piece = load;
    for (const float x : breaks) {
        if (x <= load.x || x >= load.endX)
            continue;
        piece.endX = x;
        piece.endValue = Linint(load.value, load.endValue, load.x, load.endX, x);
        add(sums, piece);
        piece.x = piece.endX;
        piece.value = piece.endValue;
    }
    piece.endX = load.endX;
    piece.endValue = load.endValue;
    add(sums, piece);
}

/// A round step that gives two to five ticks up to `largest`.
float legendStep(float largest) {
    const float decade = powerOfTen(decimalExponent(largest));
    return largest / decade < 2 ? decade / 2 : largest / decade >= 5 ? 2 * decade : decade;
}

/// Of one kind of load.
struct Extremes {
    float magnitude = 0.001f;
    float least = 0;

    void include(float value) {
        magnitude = std::max(magnitude, std::abs(value));
        least = std::min(least, value);
    }
};

class LoadDrawing {
public:
    LoadDrawing(Graphics& graphics, Storey storey)
        : graphics_(graphics), width_(graphics.world().width()), height_(graphics.world().height()),
          beamLevel_(beamLevel(graphics, storey)), level_(beamLevel_ + height_ / 80 * symbolScale(storey)),
          room_(height_ / (storey == Storey::System ? 8 : 3)), headLength_(height_ / 20 * symbolScale(storey)) {}

    /// Makes the scales large enough for this load.
    void include(const Load& load) {
        if (load.kind == LoadKind::Moment) {
            moments_.include(load.value);
        } else if (load.kind == LoadKind::Force) {
            forces_.include(load.value);
        } else if (load.kind == LoadKind::Line) {
            lines_.include(load.value);
            lines_.include(load.endValue);
        }
    }

    void draw(const Load& load, LoadLabels labels, Pen pen) {
        const auto labelled = [labels](bool isLargest) {
            return labels == LoadLabels::All || (labels == LoadLabels::Largest && isLargest);
        };
        if (load.kind == LoadKind::Moment) {
            Pmomnt(load, labelled(std::abs(load.value) == moments_.magnitude), labels == LoadLabels::Legend, pen);
        } else if (load.kind == LoadKind::Force) {
            Pelast(load, labelled(load.value == forces_.magnitude), pen);
        } else if (load.kind == LoadKind::Line && load.x != load.endX) {
            const bool endIsLargest = load.endValue == lines_.magnitude;
            Pllast(load, labelled(load.value == lines_.magnitude && !endIsLargest), labelled(endIsLargest), pen);
        }
    }

    /// Draws one of the loads again, over its share of the sums, with all its values.
    void highlight(const Load& load, Pen pen) {
        highlighting_ = true;
        draw(load, LoadLabels::All, pen);
    }

    /// One bar, with the forces on its left and the line loads on its right.
    void drawLegend(Pen pen) {
        const float tick = width_ / 200;
        const float left = graphics_.world().left;
        drawLegendSide(forces_, -tick, left + tick, text::forceUnit, pen);
        drawLegendSide(lines_, tick, left / 2 + 1.5f * tick, text::lineLoadUnit, pen);
    }

private:
    Point top(float x, float value, const Extremes& kind) const { return {x, level_ + value / kind.magnitude * room_}; }

    /// The tip rests on the beam; the wings open towards the shaft.
    void drawArrowHead(float x, float value, Pen pen) {
        if (value == 0)
            return;
        const float y = level_ + std::copysign(headLength_, value);
        graphics_.polyline({{x - width_ / 160, y}, {x, level_}, {x + width_ / 160, y}}, pen);
    }

    /// In a low window the value starts as much below `start` as it needs to end inside the frame. A value that would
    /// cover one written before moves to the left beside it.
    void writeUpward(Point start, float value, Pen pen) {
        constexpr float characterPitch = 3;  // page units along the text
        constexpr float characterHeight = 4; // page units across it, with a gap
        constexpr int furthestMoves = 4;
        const std::string label = valueLabel(value);
        const Window& world = graphics_.world();
        const float pitch = characterPitch * height_ / (graphics_.Grafby(world.top) - graphics_.Grafby(world.bottom));
        const float across = characterHeight * width_ / (graphics_.Grafbx(world.right) - graphics_.Grafbx(world.left));
        start.y = std::min(start.y, world.top - (label.size() + 1) * pitch);
        // Written upward, the characters stand to the left of their base line.
        const auto boxAt = [&](float x) { return Window{x - across, x, start.y, start.y + label.size() * pitch}; };
        // The highlighted load is written again over its own value in the sum.
        const auto covers = [&](const Window& box) {
            return std::ranges::any_of(written_, [&](const WrittenValue& other) {
                const Window& taken = other.box;
                return box.left < taken.right && taken.left < box.right && box.bottom < taken.top &&
                       taken.bottom < box.top && !(highlighting_ && box == taken && other.label == label);
            });
        };
        for (int move = 0; move < furthestMoves && covers(boxAt(start.x)); ++move)
            start.x -= across;
        written_.push_back({boxAt(start.x), label});
        graphics_.Gratxt(start, label, pen, Direction::Up);
    }

    Point leftOfShaft(float x, int twentieths) const { return {x - width_ / 160, level_ + twentieths * height_ / 20}; }

    /// Draws a force.
    void Pelast(const Load& force, bool labelled, Pen pen) {
        if (force.value == 0)
            return;
        graphics_.polyline({{force.x, level_}, top(force.x, force.value, forces_)}, pen);
        drawArrowHead(force.x, force.value, pen);
        if (labelled)
            writeUpward(leftOfShaft(force.x, 5), force.value, pen);
    }

    /// Draws a line load.
    void Pllast(const Load& load, bool startLabelled, bool endLabelled, Pen pen) {
        graphics_.polyline({{load.x, level_},
                            top(load.x, load.value, lines_),
                            top(load.endX, load.endValue, lines_),
                            {load.endX, level_}},
                           pen);
        drawArrowHead(load.x, load.value, pen);
        drawArrowHead(load.endX, load.endValue, pen);
        if (startLabelled)
            writeUpward(leftOfShaft(load.x, 2), load.value, pen);
        if (endLabelled)
            writeUpward(leftOfShaft(load.endX, 2), load.endValue, pen);
    }

    /// Draws a moment as an arc over its point, whose length shows its size. A positive one turns clockwise.
    void Pmomnt(const Load& moment, bool labelledUpward, bool labelledAcross, Pen pen) {
        if (moment.value == 0)
            return;
        constexpr float largestArc = 0.6f * pi;
        constexpr float chordAngle = pi / 60;
        const Point centre{moment.x, level_};
        const float radius = width_ / 20;
        const auto onArc = [&](float angle, float share = 1) {
            return centre + mask::turned({share * radius, 0}, angle);
        };

        const float arc = std::abs(moment.value) / moments_.magnitude * largestArc;
        const float start = (pi - arc) / 2;
        graphics_.Gramov(onArc(start));
        for (float swept = chordAngle; swept < arc; swept += chordAngle)
            graphics_.Graplt(onArc(start + swept), pen);
        graphics_.Graplt(onArc(start + arc), pen);

        const float tip = moment.value > 0 ? start : start + arc;
        const float wings = tip + std::copysign(pi / 15, moment.value);
        graphics_.polyline({onArc(wings, 1.125f), onArc(tip), onArc(wings, 0.875f)}, pen);

        // The value stands to the right, clear of the arrow and the value of a force at the same place.
        if (labelledUpward)
            writeUpward(centre + Point{width_ / 40, height_ / 20 + radius}, moment.value, pen);
        else if (labelledAcross)
            graphics_.Gratxt(centre + Point{width_ / 80, height_ / 40}, valueLabel(moment.value), pen);
    }

    /// Both directions share one step, as they share the scale.
    void drawLegendSide(const Extremes& kind, float tick, float labelX, forms::TextNumber unit, Pen pen) {
        if (decimalExponent(kind.magnitude) < 0 || !std::isfinite(kind.magnitude))
            return;
        const float step = legendStep(kind.magnitude);
        const float x = graphics_.world().left / 2;
        const int lowest = base::truncated(kind.least / step);
        for (int steps = lowest; steps <= base::truncated(kind.magnitude / step); ++steps) {
            const float value = steps * step;
            graphics_.polyline({{x, level_}, top(x, value, kind), top(x + tick, value, kind)}, pen);
            // The margin has room for four digits on each side of the bar.
            const std::string label = step >= 1 ? std::to_string(base::nint(value)) : valueLabel(value);
            graphics_.Gratxt(top(labelX, value, kind), label, pen);
        }
        const float belowLabels = top(x, lowest * step, kind).y - level_ + beamLevel_ - width_ / 80;
        const float belowEndSupport = beamLevel_ - height_ / 12;
        graphics_.Gratxi(Point{labelX, std::min(belowLabels, belowEndSupport)}, unit, pen);
    }

    Graphics& graphics_;
    float width_;
    float height_;
    float beamLevel_;
    float level_;
    float room_; ///< the height of the largest force and of the largest line load
    float headLength_;
    Extremes moments_;
    Extremes forces_;
    Extremes lines_;
    struct WrittenValue {
        Window box;
        std::string label;
    };
    std::vector<WrittenValue> written_; ///< upward, so far
    bool highlighting_ = false;
};

}

std::vector<Load> superposed(const std::vector<Load>& loads) {
    std::set<float> breaks;
    for (const Load& load : loads) {
        if (load.kind == LoadKind::Line)
            breaks.insert({load.x, load.endX});
    }
    std::vector<Load> sums;
    for (const Load& load : loads) {
        if (load.kind == LoadKind::Line)
            addInPieces(sums, load, breaks);
        else if (load.kind != LoadKind::Unset)
            add(sums, load);
    }
    return sums;
}

void Pplast(Graphics& graphics, const Model& model, Storey storey, LoadLabels labels, LoadPens pens,
            int highlightedLoad) {
    const std::vector<Load> sums = superposed(model.loads);
    const bool highlights =
        highlightedLoad >= 1 && highlightedLoad <= std::ssize(model.loads) && labels != LoadLabels::Legend;

    LoadDrawing drawing(graphics, storey);
    for (const Load& sum : sums)
        drawing.include(sum);
    if (highlights)
        drawing.include(model.loads[highlightedLoad - 1]);

    if (labels == LoadLabels::Legend)
        drawing.drawLegend(pens.emphasis);
    for (const Load& sum : sums)
        drawing.draw(sum, labels, sum.kind == LoadKind::Line ? pens.line : pens.concentrated);
    if (highlights)
        drawing.highlight(model.loads[highlightedLoad - 1], pens.emphasis);
}

}
