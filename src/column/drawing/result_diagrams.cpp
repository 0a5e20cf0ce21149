#include "column/drawing/result_diagrams.h"

#include "base/text.h"
#include "column/drawing/diagram_units.h"
#include "mask/plot/world/diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace column::drawing {

namespace {

using mask::DiagramBand;
using mask::DiagramStation;
using mask::ValueRange;
using Curve = std::vector<DiagramStation>;

constexpr int titleWidth = 12;

struct Quantity {
    std::string_view name;
    std::string_view symbol;
    float OrderResult::*value;
    Unit (*unitFor)(ValueRange);
    DiagramBand band;
    bool flipped = false; ///< positive values point down
};

std::array<Quantity, 3> quantitiesOf(Plane plane) {
    const bool yx = plane == Plane::YX;
    return {{
        {"Momente ", yx ? "Mz" : "My", yx ? &OrderResult::mz : &OrderResult::my, momentUnit, DiagramBand::UpperThird,
         !yx},
        {"Querkräfte  "_cp, yx ? "Qy" : "Qz", yx ? &OrderResult::qy : &OrderResult::qz, forceUnit,
         DiagramBand::MiddleThird, true},
        {"Verformungen ", yx ? "Wy" : "Wz", yx ? &OrderResult::wy : &OrderResult::wz, deflectionUnit,
         DiagramBand::LowerThird},
    }};
}

/// From the top of the point's segment.
float abscissaOf(const ResultPoint& point, const ColumnModel& model) {
    const Segment& segment = model.segment(point.segmentNo);
    const float step = segment.length / static_cast<float>(segment.elements);
    return static_cast<float>(point.isLast ? point.elementNo : point.elementNo - 1) * step;
}

ValueRange widened(ValueRange range, const Curve& curve) {
    for (const DiagramStation& station : curve) {
        if (std::isfinite(station.value))
            range = {std::min(range.lowest, station.value), std::max(range.highest, station.value)};
    }
    return range;
}

/// One quantity of one load case, in the unit of its diagram.
class Diagram {
public:
    Diagram(const ColumnModel& model, const CaseResults& results, const Quantity& quantity) : quantity_(quantity) {
        for (const ResultPoint& point : results.points) {
            const float x = abscissaOf(point, model);
            firstOrder_.push_back({x, point.firstOrder.*quantity.value});
            secondOrder_.push_back({x, point.secondOrder.*quantity.value});
        }
        if (!results.hasSecondOrder ||
            std::ranges::all_of(secondOrder_, [](auto station) { return station.value == 0; }))
            secondOrder_.clear();

        unit_ = quantity.unitFor(range());
        for (Curve* curve : {&firstOrder_, &secondOrder_}) {
            for (DiagramStation& station : *curve)
                station.value *= unit_.factor;
        }
        // The station before the foot, unless that is the head, where the axis symbol stands.
        const auto depthOf = [&](std::size_t station) {
            const ResultPoint& point = results.points.at(station);
            return nodeDepths(model).at(point.segmentNo - 1) + abscissaOf(point, model);
        };
        labelledStation_ = results.points.size() - 2;
        if (depthOf(labelledStation_) <= 0)
            ++labelledStation_;
        labelDepth_ = depthOf(labelledStation_);
    }

    /// Adds the places of its labels to `taken`.
    void draw(WorldPlot& plot, std::string_view title, mask::TakenPlaces& taken) const {
        constexpr float leastReach = 0.01f;
        const std::string heading = base::concat(base::padded(title, titleWidth), quantity_.name, quantity_.symbol);
        const std::string unit = base::concat(quantity_.symbol, '[', unit_.name, ']');
        const ValueRange reach{std::min(range().lowest, -leastReach), std::max(range().highest, leastReach)};
        // The curves are taken as lines for the axis symbol, which is drawn after them.
        const mask::CurveStyle style{.flipped = quantity_.flipped, .markKinks = true, .lines = &taken};

        // The three diagrams differ in the width of their labels, so their dimension lines would not coincide.
        const bool dimensioned = quantity_.band == DiagramBand::LowerThird;
        Msskfu(plot, firstOrder_, {heading, unit, reach, quantity_.band, dimensioned, &taken}, style);
        markFootOfDiagram(plot);
        const std::optional<float> firstLabelY = label(plot, firstOrder_, "Th. I", 5.08f, std::nullopt, taken);
        if (!secondOrder_.empty()) {
            Msskfu(plot, secondOrder_, style);
            label(plot, secondOrder_, "Th.II", 7.874f, firstLabelY, taken);
        }
    }

private:
    ValueRange range() const { return widened(widened({}, firstOrder_), secondOrder_); }
    /// Names a curve at the end of a leader that points away from the base line, and to the foot if it can.
    /// Keeps clear of a name at the height `taken` and of the labels in `places`, and returns its own height.
    std::optional<float> label(WorldPlot& plot, const Curve& curve, std::string_view name, float rise,
                               std::optional<float> taken, mask::TakenPlaces& places) const {
        const float value = curve[labelledStation_].value;
        if (!std::isfinite(value))
            return std::nullopt;
        const PlotPoint start = plot.Mwtran({labelDepth_, quantity_.flipped ? -value : value});
        constexpr float run = 7;
        // Right of the diagram stands the upright label of the foot; a name keeps half a millimetre from it.
        constexpr float clearOfFoot = 0.5f;
        const bool hasRoom = start.x + run + widthOf(name) + clearOfFoot <= plot.viewport().right;
        // A name may reach down into the gap below the diagram, but not up to the heading that stands above it.
        const float lowest = plot.viewport().bottom - (rise - 3);
        const float highest = plot.viewport().top;
        float endY = std::clamp(start.y + ((value >= 0) == quantity_.flipped ? -rise : rise), lowest, highest);
        constexpr float lineSpacing = 3.5f;
        if (taken && std::abs(endY - *taken) < lineSpacing) {
            const float above = *taken + lineSpacing;
            const float below = *taken - lineSpacing;
            endY = (endY >= *taken && above <= highest) || below < lowest ? above : below;
        }
        // The labels of the dimension line may reach up into that gap; a name steps up over them. The curves it
        // names and stands beside leave it where it is.
        const float left = start.x + (hasRoom ? run : -run - widthOf(name));
        while (!places.isClearOfLabels(name, plot.angle(), 0, {left, endY}) && endY + lineSpacing <= highest)
            endY += lineSpacing;
        places.take(name, plot.angle(), 0, std::array{PlotPoint{left, endY}});
        const PlotPoint leader{hasRoom ? run : -run, endY - start.y};
        places.takeLine(start, start + leader);
        drawBy(plot, start, {leader});
        write(plot, start + leader - PlotPoint{hasRoom ? 0 : widthOf(name), 0}, name);
        return endY;
    }

    Quantity quantity_;
    Curve firstOrder_;
    Curve secondOrder_; ///< empty when there is none
    Unit unit_;
    std::size_t labelledStation_ = 0;
    float labelDepth_ = 0;
};

bool actsIn(const Load& load, Plane plane) {
    const bool yx = plane == Plane::YX;
    switch (load.type) {
    case LoadType::Horizontal:
    case LoadType::Temperature:
    case LoadType::ImposedY:
    case LoadType::Inclination:
    case LoadType::Bow: return (yx ? load.value1 : load.value2) != 0;
    case LoadType::Moment:
    case LoadType::ImposedZ: return (yx ? load.value2 : load.value1) != 0;
    case LoadType::LineYX:
    case LoadType::LineZX: return yx == (load.type == LoadType::LineYX) && (load.value1 != 0 || load.value2 != 0);
    default: return false;
    }
}

}

bool Lastvh(const LoadCase& loadCase, Plane plane) {
    return std::ranges::any_of(loadCase.loads, [plane](const Load& load) { return actsIn(load, plane); });
}

std::string diagramTitle(Plane plane) {
    return base::concat(nameOf(plane), " Ebene:");
}

void Stmete(WorldPlot& plot, const ColumnModel& model, const CaseResults& results, Plane plane) {
    std::string title = diagramTitle(plane);
    for (const Quantity& quantity : quantitiesOf(plane)) {
        // The axes step aside from the curves and their names, which stand near the head on a short column.
        mask::TakenPlaces taken;
        Diagram(model, results, quantity).draw(plot, title, taken);
        drawDiagramAxes(plot, plane, &taken);
        title.clear();
    }
    // The diagrams may fill a page of their own, far from the list's warning. It stands on the line of the first
    // heading, above the highest that a curve's name may reach.
    if (!isProved(results.result)) {
        constexpr std::string_view warning = "UNGÜLTIG: NICHT NACHGEWIESEN"_cp;
        constexpr float roomForCurveNames = 35;
        write(plot, {plot.window().right - roomForCurveNames - widthOf(warning), plot.window().top - 3}, warning);
    }
}

}
