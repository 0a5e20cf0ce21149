#include "beam/soil/rectangle_stress.h"

#include "base/numbers.h"
#include "beam/model/stop.h"

#include <algorithm>
#include <cmath>

namespace beam {

namespace {

constexpr float twoPi = 6.28318f;

/// Counterclockwise, from the corner with the least x and y.
template <typename Value>
using PerCorner = std::array<Value, 4>;

/// The footing's corners as seen from the point.
PerCorner<PlanPoint> Transf(const Footing& footing, PlanPoint point) {
    const float start = footing.start - point.x;
    const float end = footing.start + footing.length - point.x;
    const float near = -footing.width / 2 - point.y;
    const float far = footing.width / 2 - point.y;
    return {{{start, near}, {end, near}, {end, far}, {start, far}}};
}

/// The longer and the shorter side of the rectangle between the point and a corner.
std::pair<float, float> Abrech(PlanPoint corner) {
    const float along = std::abs(corner.x);
    const float across = std::abs(corner.y);
    return {std::max(along, across), std::min(along, across)};
}

bool sameSign(float a, float b) {
    return (a > 0) == (b > 0) && (a < 0) == (b < 0);
}

/// Whether each corner's rectangle is added or taken away.
PerCorner<float> cornerSigns(const PerCorner<PlanPoint>& corners) {
    const PlanPoint least = corners[0];
    const PlanPoint greatest = corners[2];
    const bool withinLength = !sameSign(least.x, greatest.x);
    const bool withinWidth = !sameSign(least.y, greatest.y);
    const bool footingLiesBefore = greatest.x <= 0;

    if (withinLength && withinWidth)
        return {1, 1, 1, 1};
    if (withinLength)
        throw Stop{Message::PointBesideFooting};
    if (withinWidth)
        return footingLiesBefore ? PerCorner<float>{1, -1, -1, 1} : PerCorner<float>{-1, 1, 1, -1};

    // Outside in both directions: the nearest and the farthest corner add.
    return sameSign(least.x, least.y) ? PerCorner<float>{1, -1, 1, -1} : PerCorner<float>{-1, 1, -1, 1};
}

}

float Stein0(float a, float b, float depth) {
    using base::square;
    if (depth <= 0)
        return 0;
    const float diagonal = std::sqrt(square(depth) + square(a) + square(b));
    const float angle = std::atan(a * b / (depth * diagonal));
    const float inverseSquares = 1 / (square(a) + square(depth)) + 1 / (square(b) + square(depth));
    return (angle + a * b * depth / diagonal * inverseSquares) / twoPi;
}

Stresses Steinb(const Footing& footing, PlanPoint point, const std::vector<Sublayer>& sublayers) {
    const auto corners = Transf(footing, point);
    const auto signs = cornerSigns(corners);

    Stresses stresses{};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const auto [a, b] = Abrech(corners[corner]);
        for (std::size_t i = 0; i < sublayers.size(); ++i)
            stresses[i] += signs[corner] * Stein0(a, b, sublayers[i].middle());
    }
    return stresses;
}

}
