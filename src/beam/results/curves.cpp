#include "beam/results/curves.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "beam/model/interpolation.h"
#include "beam/results/extreme_labels.h"
#include "beam/sketch/drafting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace beam {
namespace {

/// How one quantity is drawn. Heights are fractions of the window's.
struct Band {
    Quantity quantity;
    float direction; ///< -1 where a positive value is drawn downward
    float bottom;
    float top;
    float unit = 1; ///< from the calculated to the listed unit
    int decimals = 1;
    float resolution = 1.0f / 5000; ///< the share of the range below which a curve counts as level
};

constexpr Band pressureBand{&Values::pressure, -1, 7.0f / 12, 11.0f / 12};
constexpr Band deflectionBand{&Values::deflection, -1, 1.0f / 8, 5.0f / 12, 100, 2, 1.0f / 10000};
constexpr Band momentBand{&Values::moment, -1, 1.0f / 6, 5.0f / 6};
constexpr Band shearBand{&Values::shear, 1, 1.0f / 6, 5.0f / 6};

/// Of drawn values.
struct Range {
    float least = 0;
    float greatest = 0;

    float size() const { return greatest - least; }
    float reach() const { return std::max(-least, greatest); }
};

/// The drawn values of one column from left to right; a jump at a node becomes a vertical step.
Curve pointsOf(const Course& course, const Band& band, int column) {
    Curve points;
    for (const NodeSide at : resultSides(course.nodes)) {
        const float value = course.values[at][column].*band.quantity;
        points.push_back({.x = course.nodes[at.node].x, .value = band.direction * band.unit * value});
    }
    return points;
}

/// The part of a curve on one side of the zero line; the rest of it runs along that line.
Curve sideOf(const Curve& curve, bool above) {
    Curve side;
    const CurvePoint* previous = nullptr;
    for (const CurvePoint& point : curve) {
        if (previous && previous->value * point.value < 0)
            side.push_back({.x = Linint(previous->x, point.x, previous->value, point.value, 0)});
        side.push_back({.x = point.x, .value = above ? std::max(point.value, 0.0f) : std::min(point.value, 0.0f)});
        previous = &point;
    }
    return side;
}

/// A range that includes zero, and that does not blow rounding errors up to a curve.
Range shownRange(Range found, const Band& band, float referenceLoad) {
    const Range range{std::min(found.least, 0.0f), std::max(found.greatest, 0.0f)};
    if (band.quantity == &Values::deflection) {
        constexpr float leastDeflection = 1.0e-6f;
        return range.size() > leastDeflection ? range : Range{-1, 1};
    }
    if (range.reach() >= 1)
        return range;
    const float reach = referenceLoad >= 10 ? referenceLoad / 10 : 10;
    return {-reach, reach};
}

/// One quantity in its band of the window.
class BandPlot {
public:
    BandPlot(Graphics& graphics, const Band& band, const DiagramData& data, Pen curvePen, Pen scalePen,
             std::span<const forms::Window> titles)
        : graphics_(graphics), world_(graphics.world()), band_(band), data_(data), curvePen_(curvePen),
          scalePen_(scalePen), titles_(titles) {
        Range found{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (int column = 0; column < data.course.columnCount; ++column) {
            for (const CurvePoint& point : columns_.emplace_back(pointsOf(data.course, band, column)))
                found = {std::min(found.least, point.value), std::max(found.greatest, point.value)};
        }
        range_ = shownRange(found, band, data.referenceLoad);
        threshold_ = yOf(found.size() * band.resolution) - yOf(0);
    }

    void draw() {
        drawScale();
        graphics_.polyline({{0, yOf(0)}, {data_.course.nodes.back().x, yOf(0)}}, scalePen_);
        for (const Curve& column : columns_) {
            if (data_.isEnvelope()) {
                // The solid part is that of the negative values.
                drawCurve(sideOf(column, true), band_.direction > 0);
                drawCurve(sideOf(column, false), band_.direction < 0);
            } else {
                drawCurve(column, &column != &columns_.back());
            }
        }
        std::vector<forms::Window> written(titles_.begin(), titles_.end());
        written.insert(written.end(), scaleNumbers_.begin(), scaleNumbers_.end());
        Ppbex2(
            graphics_, drawn_, threshold_, yOf(0), [this](float value) { return numberOf(value); }, scalePen_, written);
    }

private:
    float yOf(float value) const {
        const float height = Fnwlin(value, band_.bottom, band_.top, range_.least, range_.greatest);
        return world_.bottom + height * world_.height();
    }

    std::string numberOf(float drawnValue) const {
        return std::string(base::trimLeft(base::formatFixed(band_.direction * drawnValue, 13, band_.decimals)));
    }

    /// 1, 2 or 0.2 times a power of ten, for at most ten ticks on either side of zero.
    float scaleStep() const {
        const float reach = range_.reach();
        const float decade = powerOfTen(std::max(decimalExponent(reach), 0));
        const float step = 2 * decade > reach ? decade / 5 : decade;
        return reach / step > 6 ? 2 * step : step;
    }

    void drawScale() {
        const float left = world_.left + world_.width() / 80;
        const float tickLength = world_.width() / 160;
        const float textHeight = world_.height() / 40;
        graphics_.polyline({{left, yOf(range_.least)}, {left, yOf(range_.greatest)}}, scalePen_);

        // Where two numbers would run into each other, the one that comes first here is written.
        std::vector<float> ticks{0, range_.greatest, range_.least};
        const float step = scaleStep();
        for (int count = base::truncated(range_.least / step); count <= base::truncated(range_.greatest / step);
             ++count)
            ticks.push_back(count * step);

        for (const float value : ticks) {
            const float y = yOf(value);
            graphics_.polyline({{left, y}, {left + tickLength, y}}, scalePen_);
            const Point start{left + 2 * tickLength, y - textHeight / 3};
            const auto isNear = [&](const forms::Window& other) {
                return std::abs(other.bottom - start.y) < textHeight;
            };
            if (std::ranges::any_of(scaleNumbers_, isNear))
                continue;
            const std::string number = numberOf(value);
            graphics_.Gratxt(start, number, scalePen_);
            const float width = static_cast<float>(base::length(number)) * characterWidthIn(world_);
            scaleNumbers_.push_back({start.x, start.x + width, start.y, start.y + textHeight});
        }
    }

    void drawCurve(Curve curve, bool dashed) {
        const auto lineTo = [&](Point point, bool broken) {
            if (broken)
                graphics_.Grapss(point, forms::LineStyle::Dashed, curvePen_);
            else
                graphics_.Graplt(point, curvePen_);
        };
        graphics_.Gramov({0, yOf(0)});
        for (CurvePoint& point : curve) {
            point.y = yOf(point.value);
            lineTo({point.x, point.y}, dashed);
        }
        lineTo({curve.back().x, yOf(0)}, dashed && !data_.isEnvelope());
        drawn_.push_back(std::move(curve));
    }

    Graphics& graphics_;
    forms::Window world_;
    const Band& band_;
    const DiagramData& data_;
    Pen curvePen_;
    Pen scalePen_;
    std::vector<Curve> columns_;
    Range range_;
    float threshold_ = 0;
    std::vector<Curve> drawn_;
    std::span<const forms::Window> titles_;
    std::vector<forms::Window> scaleNumbers_; ///< where they stand
};

}

void Ppverl(Graphics& graphics, DiagramKind kind, const DiagramData& data, Pen curvePen, Pen scalePen,
            std::span<const forms::Window> titles) {
    const auto draw = [&](const Band& band) { BandPlot(graphics, band, data, curvePen, scalePen, titles).draw(); };
    switch (kind) {
    case DiagramKind::PressureAndDeflection:
        draw(pressureBand);
        draw(deflectionBand);
        break;
    case DiagramKind::Moment: draw(momentBand); break;
    case DiagramKind::Shear: draw(shearBand); break;
    }
}

}
