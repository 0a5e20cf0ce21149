/*
 * Finds room for labels by keeping the upright page area of each label taken so far, next to a
 * separate store of lines. A text becomes such an area through `boundsOf`, the two `meet` tests
 * compare it with labels and lines, and `take` adds the chosen area so that later calls see it.
 * The order of calls therefore decides the result: lines and labels only influence the labels
 * placed after them.
 */
#include "mask/plot/world/taken_places.h"

#include <algorithm>
#include <cmath>

namespace mask {

TakenPlaces::Bounds TakenPlaces::boundsOf(std::string_view text, float frame, float direction, PlotPoint start,
                                          float size) {
    // A character cell is as wide as it is high, so the width is that side times the number of
    // bytes in the text.
    const float height = characterPitch * size;
    const float width = height * static_cast<float>(text.size());
    // The start is turned by the frame alone, the corners by frame and direction together. Four
    // cells of side h at a quarter turn counter-clockwise reach from -h to 0 in x and from 0 to 4h
    // in y, relative to the start.
    const PlotPoint onPage = turned(start, frame);
    Bounds bounds{onPage, onPage};
    for (const PlotPoint corner : {PlotPoint{width, 0}, {width, height}, {0, height}}) {
        const PlotPoint at = onPage + turned(corner, frame + direction);
        bounds.low = {std::min(bounds.low.x, at.x), std::min(bounds.low.y, at.y)};
        bounds.high = {std::max(bounds.high.x, at.x), std::max(bounds.high.y, at.y)};
    }
    return bounds;
}

PlotPoint TakenPlaces::take(std::string_view text, float frame, float direction, std::span<const PlotPoint> tries,
                            float size) {
    const auto boundsAt = [&](PlotPoint start) { return boundsOf(text, frame, direction, start, size); };
    auto found = std::ranges::find_if(tries, [&](PlotPoint start) { return isClear(boundsAt(start)); });
    if (found == tries.end())
        found = std::ranges::find_if(tries, [&](PlotPoint start) { return isClearOfLabels(boundsAt(start)); });
    // `tries` must hold at least one place, as its front is the last resort.
    const PlotPoint start = found == tries.end() ? tries.front() : *found;
    // The area is added even where it overlaps another, so later labels avoid it too.
    taken_.push_back(boundsAt(start));
    return start;
}

bool TakenPlaces::isClear(std::string_view text, float frame, float direction, PlotPoint start) const {
    return isClear(boundsOf(text, frame, direction, start));
}

bool TakenPlaces::isClearOfLabels(std::string_view text, float frame, float direction, PlotPoint start) const {
    return isClearOfLabels(boundsOf(text, frame, direction, start));
}

bool TakenPlaces::isClear(PlotPoint low, PlotPoint high) const {
    return isClear(Bounds{low, high});
}

bool TakenPlaces::isClearOfLabels(PlotPoint low, PlotPoint high) const {
    return isClearOfLabels(Bounds{low, high});
}

int TakenPlaces::linesMet(PlotPoint low, PlotPoint high, int most) const {
    return linesMet(Bounds{low, high}, most);
}

void TakenPlaces::take(PlotPoint low, PlotPoint high) {
    taken_.push_back({low, high});
}

void TakenPlaces::takeLine(PlotPoint from, PlotPoint to) {
    lines_.push_back({from, to});
    // With both ends within the limit, the whole line is. Each line is kept in `lines_` and in
    // just one of the other two stores; a NaN coordinate fails the comparison and leads to
    // `unfiled_`.
    if (isFiled(from) && isFiled(to))
        filedLines_.add({from, to});
    else
        unfiled_.push_back({from, to});
}

/// Coordinates so small that a line beside an area by a tenth of a unit cannot meet it through rounding.
bool TakenPlaces::isFiled(PlotPoint point) {
    constexpr float largest = 10000;
    return std::abs(point.x) <= largest && std::abs(point.y) <= largest;
}

int TakenPlaces::linesMet(const Bounds& bounds, int most) const {
    int met = 0;
    if (most <= 0)
        return met;
    // Counts a line that the area meets, and tells whether to go on.
    const auto count = [&](const PlotSegment& line) {
        met += meet(bounds, line);
        return met < most;
    };
    // The grid finds the lines near an upright area whose low corner lies below and left of its high one.
    if (!isFiled(bounds.low) || !isFiled(bounds.high) || bounds.low.x > bounds.high.x || bounds.low.y > bounds.high.y) {
        std::ranges::all_of(lines_, count);
        return met;
    }
    // False here means that `most` was reached, so the grid need not be asked.
    if (!std::ranges::all_of(unfiled_, count))
        return met;
    constexpr float besideRounding = 0.1f;
    // Wider than the gap that `meet` applies, so the grid only preselects and `meet` decides.
    const float reach = gap + besideRounding;
    filedLines_.forEachNear({bounds.low.x - reach, bounds.high.x + reach, bounds.low.y - reach, bounds.high.y + reach},
                            count);
    return met;
}

bool TakenPlaces::meet(const Bounds& first, const Bounds& second) {
    // Areas exactly one gap apart do not meet: an area ending at x = 10 leaves one starting at
    // 10.5 clear.
    return first.low.x < second.high.x + gap && second.low.x < first.high.x + gap &&
           first.low.y < second.high.y + gap && second.low.y < first.high.y + gap;
}

/// Clips the line to the bounds grown by the gap.
bool TakenPlaces::meet(const Bounds& bounds, const PlotSegment& line) {
    // The part of the line still inside, as fractions of its length; both calls of `clip` narrow
    // it. For bounds from 2 to 4 in x, a line from x = 0 to 10 is inside from 0.15 to 0.45.
    float enter = 0;
    float leave = 1;
    const auto clip = [&](float from, float along, float low, float high) {
        // A line without extent on this axis is inside for its whole length or not at all, and
        // must not reach the division.
        if (along == 0)
            return from > low - gap && from < high + gap;
        const float first = (low - gap - from) / along;
        const float second = (high + gap - from) / along;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        return enter < leave;
    };
    const PlotPoint along = line.to - line.from;
    return clip(line.from.x, along.x, bounds.low.x, bounds.high.x) &&
           clip(line.from.y, along.y, bounds.low.y, bounds.high.y);
}

bool TakenPlaces::isClearOfLabels(const Bounds& bounds) const {
    return std::ranges::none_of(taken_, [&](const Bounds& other) { return meet(bounds, other); });
}

bool TakenPlaces::isClear(const Bounds& bounds) const {
    return isClearOfLabels(bounds) && linesMet(bounds, 1) == 0;
}

}
