/*
 * Fits a window to an aspect ratio and cuts a horizontal line into the stretches inside a polygon.
 * For the latter, crossing tests one edge at a time, and stretchesInside drops repeated crossings,
 * sorts the rest and pairs them.
 */
#include "forms/plot/geometry.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

constexpr float sameHeight = 0.0001f;

struct Crossing {
    float x;
    bool rising;
};

std::optional<Crossing> crossing(Point start, Point end, float y) {
    if (std::abs(end.y - start.y) < sameHeight) {
        if (std::abs(start.y - y) < sameHeight)
            return Crossing{start.x, true};
        return std::nullopt;
    }
    // Written as a negation so that a NaN height is rejected as well.
    if (!(y >= std::min(start.y, end.y) && y <= std::max(start.y, end.y)))
        return std::nullopt;
    return Crossing{start.x + (end.x - start.x) * (y - start.y) / (end.y - start.y), end.y > start.y};
}

}

// With aspect 0.5, a 10 by 10 window grows leftward to 20 by 10; the margins then make it 24 by
// 12, which keeps the ratio.
Window fittedToAspect(Window wanted, float aspect) {
    if (wanted.height() > wanted.width() * aspect)
        wanted.left = wanted.right - wanted.height() / aspect;
    else
        wanted.top = wanted.bottom + wanted.width() * aspect;

    const float xMargin = wanted.width() / 10;
    const float yMargin = wanted.height() / 10;
    return {wanted.left - xMargin, wanted.right + xMargin, wanted.bottom - yMargin, wanted.top + yMargin};
}

std::vector<Stretch> stretchesInside(std::span<const Point> polygon, float y) {
    // Two edges that pass through their common corner in the same sense cross the line once, not twice.
    std::vector<Crossing> crossings;
    for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
        const auto found = crossing(polygon[corner], polygon[(corner + 1) % polygon.size()], y);
        if (found && std::isfinite(found->x) && (crossings.empty() || crossings.back().rising != found->rising))
            crossings.push_back(*found);
    }
    // If the polygon starts at a corner that is passed through, its two crossings are the first
    // and the last, which the comparison of neighbours in the loop cannot catch.
    if (crossings.size() > 1 && crossings.front().rising == crossings.back().rising &&
        std::abs(crossings.front().x - crossings.back().x) < sameHeight)
        crossings.pop_back();

    std::ranges::sort(crossings, {}, &Crossing::x);
    std::vector<Stretch> stretches;
    for (std::size_t left = 0; left + 1 < crossings.size(); left += 2)
        stretches.push_back({crossings[left].x, crossings[left + 1].x});
    return stretches;
}

}
