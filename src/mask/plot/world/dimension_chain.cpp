#include "mask/plot/world/dimension_chain.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace mask {
namespace {

constexpr float overhang = 1.5f; ///< of the line past its ends, and of a division mark to either side
constexpr float labelHeight = 2;

struct Label {
    std::string main;
    std::string raised;
};

Label labelOf(float length, DimensionLabels labels) {
    const bool withMillimetres = labels == DimensionLabels::RaisedMillimetres;
    Label label{std::string(base::trim(base::format(withMillimetres ? "(F20.3)" : "(F19.2)", length))), ""};
    if (withMillimetres) {
        if (label.main.back() != '0')
            label.raised = label.main.back();
        label.main.pop_back();
    }
    // Below a metre the decimals read as centimetres.
    for (const std::string_view lead : {"0.0", ".0", "0.", "."}) {
        if (label.main.starts_with(lead)) {
            label.main.erase(0, lead.size());
            break;
        }
    }
    return label;
}

float widthOf(const Label& label) {
    return characterPitch * static_cast<float>(label.main.size() + label.raised.size());
}

/// From its left end, at the first of `lifts` above the line that leaves the places in `taken` clear. Returns the
/// lift it took.
float writeLabel(WorldPlot& plot, PlotPoint left, std::span<const float> lifts, const Label& label,
                 TakenPlaces* taken) {
    const PlotPoint raisedBy{characterPitch * static_cast<float>(label.main.size()), characterPitch / 2};
    const auto fits = [&](float lift) {
        const PlotPoint start = left + PlotPoint{0, lift};
        return !taken || (taken->isClear(label.main, plot.angle(), 0, start) &&
                          (label.raised.empty() || taken->isClear(label.raised, plot.angle(), 0, start + raisedBy)));
    };
    const auto found = std::ranges::find_if(lifts, fits);
    const float lift = found == lifts.end() ? lifts.front() : *found;
    const auto writeAt = [&](PlotPoint start, std::string_view text) {
        if (taken)
            taken->take(text, plot.angle(), 0, std::span(&start, 1));
        plot.Mmove(start);
        plot.Mcplot(text);
    };
    const PlotPoint start = left + PlotPoint{0, lift};
    writeAt(start, label.main);
    if (!label.raised.empty())
        writeAt(start + raisedBy, label.raised);
    return lift;
}

void drawDivision(WorldPlot& plot, PlotPoint at) {
    constexpr float dotRadius = 0.4f;
    plot.Mmove({at.x, at.y - overhang});
    plot.Miplot({0, 2 * overhang});
    plot.Mcirc({.chordDegrees = 60, .centre = at, .radiusX = dotRadius, .radiusY = dotRadius, .sweep = 2 * base::pi});
}

float sumOf(std::span<const float> lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// A label stands over the middle of its piece; one that would run into the label before it rises by a line.
void drawPieces(WorldPlot& plot, PlotPoint start, std::span<const float> lengths, const DimensionChain& chain) {
    constexpr float gap = 0.5f; ///< between two labels on one line, page units
    constexpr float lineRise = characterPitch * 1.5f;
    plot.Mmove({start.x - overhang, start.y});
    plot.Miplot({sumOf(lengths) + 2 * overhang, 0});
    drawDivision(plot, start);
    float previousEnd = -std::numeric_limits<float>::infinity();
    float previousLift = labelHeight;
    for (const float length : lengths) {
        const Label label = labelOf(chain.worldPerPage * length, chain.labels);
        const float width = widthOf(label);
        float left = start.x + (length - width) / 2;
        const bool runsIntoPrevious = left < previousEnd + gap && previousLift == labelHeight;
        // A label that would cover one of another drawing steps to the other line, or to one higher still, and at
        // last below the chain, as far under it as the first line stands over it or a line lower still.
        const float lifts[] = {runsIntoPrevious ? labelHeight + lineRise : labelHeight,
                               runsIntoPrevious ? labelHeight : labelHeight + lineRise, labelHeight + 2 * lineRise,
                               -labelHeight - characterPitch, -labelHeight - characterPitch - lineRise};
        previousLift = writeLabel(plot, {left, start.y}, lifts, label, chain.taken);
        previousEnd = left + width;
        start.x += length;
        drawDivision(plot, start);
    }
}

void drawTotal(WorldPlot& plot, PlotPoint chainStart, float total, const DimensionChain& chain) {
    const PlotPoint start{chainStart.x, chainStart.y + chain.totalOffset};
    plot.Mmove(start);
    plot.Miplot({0, -chain.totalOffset});
    plot.Mimove({total, 0});
    plot.Miplot({0, chain.totalOffset});
    drawPieces(plot, start, {&total, 1}, chain);
}

std::vector<float> distinctCoordinates(std::span<const PlotPoint> points, float PlotPoint::*along) {
    constexpr std::size_t mostDivisions = 30;
    constexpr float smallestPiece = 0.01f;

    std::vector<float> kept;
    for (const PlotPoint point : points) {
        const auto isApart = [&](float other) { return std::abs(point.*along - other) >= smallestPiece; };
        if (kept.size() < mostDivisions && std::isfinite(point.*along) && std::ranges::all_of(kept, isApart))
            kept.push_back(point.*along);
    }
    std::ranges::sort(kept);
    return kept;
}

}

void Mmasli(WorldPlot& plot, std::span<const float> lengths, const DimensionChain& chain) {
    plot.use({.pen = 1, .lineType = 1});
    plot.Mcsize(1, 1, chain.direction);
    const float total = sumOf(lengths);
    if (!(total > 0))
        return;

    const TurnedFrame alongChain(plot, plot.angle() + chain.direction);
    const PlotPoint start = Mtrwin(chain.start, chain.direction);
    if (chain.totalOffset != 0 && lengths.size() > 1)
        drawTotal(plot, start, total, chain);
    drawPieces(plot, start, lengths, chain);
}

void Mwmasl(WorldPlot& plot, std::span<const PlotPoint> points, const DimensionPlacement& placement) {
    if (points.empty())
        return;
    const bool vertical = placement.axis == DimensionAxis::Y;
    const auto along = vertical ? &PlotPoint::y : &PlotPoint::x;
    const auto across = vertical ? &PlotPoint::x : &PlotPoint::y;
    const auto onPage = [&](float coordinate) {
        PlotPoint point;
        point.*along = coordinate;
        return plot.Mwtran(point).*along;
    };

    const std::vector<float> divisions = distinctCoordinates(points, along);
    std::vector<float> lengths;
    for (std::size_t next = 1; next < divisions.size(); ++next)
        lengths.push_back(onPage(divisions[next]) - onPage(divisions[next - 1]));

    const auto [nearSide, farSide] = std::ranges::minmax(points, {}, across);
    PlotPoint corner = placement.distance < 0 ? nearSide : farSide;
    corner.*along = std::ranges::min(points, {}, along).*along;
    PlotPoint start = plot.Mwtran(corner);
    start.*across += placement.distance;

    // The left of a chain that runs upward is the page's -x side.
    const float outward = std::copysign(placement.totalGap, placement.distance);
    Mmasli(plot, lengths,
           {.start = start,
            .direction = vertical ? base::pi / 2 : 0,
            .worldPerPage = 1 / (plot.scale().*along),
            .labels = placement.labels,
            .totalOffset = vertical ? -outward : outward,
            .taken = placement.taken});
}

}
