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

/// From the first of `places` (its left end, in the frame of the chain) that leaves the places and lines in `taken`
/// clear, else from the first that leaves its places clear, else from the first. Returns the place it took.
PlotPoint writeLabel(WorldPlot& plot, std::span<const PlotPoint> places, const Label& label, TakenPlaces* taken) {
    const PlotPoint raisedBy{characterPitch * static_cast<float>(label.main.size()), characterPitch / 2};
    const auto fitsAt = [&](PlotPoint start, auto isClear) {
        return !taken ||
               (isClear(label.main, start) && (label.raised.empty() || isClear(label.raised, start + raisedBy)));
    };
    const auto clearOfAll = [&](std::string_view text, PlotPoint start) {
        return taken->isClear(text, plot.angle(), 0, start);
    };
    const auto clearOfLabels = [&](std::string_view text, PlotPoint start) {
        return taken->isClearOfLabels(text, plot.angle(), 0, start);
    };
    auto found = std::ranges::find_if(places, [&](PlotPoint start) { return fitsAt(start, clearOfAll); });
    if (found == places.end())
        found = std::ranges::find_if(places, [&](PlotPoint start) { return fitsAt(start, clearOfLabels); });
    const PlotPoint start = found == places.end() ? places.front() : *found;
    const auto writeAt = [&](PlotPoint at, std::string_view text) {
        if (taken)
            taken->take(text, plot.angle(), 0, std::span(&at, 1));
        plot.Mmove(at);
        plot.Mcplot(text);
    };
    writeAt(start, label.main);
    if (!label.raised.empty())
        writeAt(start + raisedBy, label.raised);
    return start;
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

constexpr float labelGap = 0.5f; ///< between two labels on one line, page units
constexpr float lineRise = characterPitch * 1.5f;

/// Where the line of a chain, or of its total, lies in the frame of the chain.
struct ChainLine {
    float start = 0;
    float end = 0;
    float y = 0;
    bool isTotal = false; ///< the line of the pieces, with their labels, runs below it
};

/// The places to try for the label of a piece, each its left end. A label stands over the middle of its piece, or on
/// the line above where it would run into the label before it, or on one higher still; then below the chain, as far
/// under it as the first line stands over it or a line lower still. The label of an end piece may stand outside the
/// chain's end, over or under its line, before a total's label goes below it among the labels of the pieces. Where
/// none of these is free, a label over the line may stand half a character off the middle of its piece.
std::vector<PlotPoint> labelPlaces(const ChainLine& line, float left, float width, bool runsIntoPrevious, bool isFirst,
                                   bool isLast) {
    constexpr float below = -labelHeight - characterPitch;
    std::vector<PlotPoint> over;
    for (const float lift : {runsIntoPrevious ? labelHeight + lineRise : labelHeight,
                             runsIntoPrevious ? labelHeight : labelHeight + lineRise, labelHeight + 2 * lineRise})
        over.push_back({left, line.y + lift});
    const std::vector<PlotPoint> under{{left, line.y + below}, {left, line.y + below - lineRise}};
    std::vector<PlotPoint> outside;
    for (const float lift : {labelHeight, below}) {
        if (isLast)
            outside.push_back({line.end + labelGap, line.y + lift});
        if (isFirst)
            outside.push_back({line.start - labelGap - width, line.y + lift});
    }
    std::vector<PlotPoint> places = std::move(over);
    const auto append = [&](const std::vector<PlotPoint>& more) {
        places.insert(places.end(), more.begin(), more.end());
    };
    append(line.isTotal ? outside : under);
    append(line.isTotal ? under : outside);
    // Last, where two chains meet at a corner: over the line, half a character along it to either side.
    for (std::size_t lift = 0; lift < 3; ++lift) {
        for (const float along : {characterPitch / 2, -characterPitch / 2})
            places.push_back({places[lift].x + along, places[lift].y});
    }
    return places;
}

void drawPieces(WorldPlot& plot, PlotPoint start, std::span<const float> lengths, const DimensionChain& chain,
                bool isTotal) {
    const ChainLine line{start.x - overhang, start.x + sumOf(lengths) + overhang, start.y, isTotal};
    plot.Mmove({line.start, line.y});
    plot.Miplot({line.end - line.start, 0});
    drawDivision(plot, start);
    float previousEnd = -std::numeric_limits<float>::infinity();
    float previousLift = labelHeight;
    for (std::size_t piece = 0; piece < lengths.size(); ++piece) {
        const Label label = labelOf(chain.worldPerPage * lengths[piece], chain.labels);
        const float width = widthOf(label);
        const float left = start.x + (lengths[piece] - width) / 2;
        const bool runsIntoPrevious = left < previousEnd + labelGap && previousLift == labelHeight;
        const std::vector<PlotPoint> places =
            labelPlaces(line, left, width, runsIntoPrevious, piece == 0, piece + 1 == lengths.size());
        const PlotPoint placed = writeLabel(plot, places, label, chain.taken);
        previousLift = placed.y - line.y;
        previousEnd = placed.x + width;
        start.x += lengths[piece];
        drawDivision(plot, start);
    }
}

void drawTotal(WorldPlot& plot, PlotPoint chainStart, float total, const DimensionChain& chain) {
    const PlotPoint start{chainStart.x, chainStart.y + chain.totalOffset};
    plot.Mmove(start);
    plot.Miplot({0, -chain.totalOffset});
    plot.Mimove({total, 0});
    plot.Miplot({0, chain.totalOffset});
    drawPieces(plot, start, {&total, 1}, chain, true);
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
    drawPieces(plot, start, lengths, chain, false);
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
