/*
 * Builds the polygons on which the section calculations work, and the area, extents and second
 * moments of their concrete. Outline sums run over the edges from each corner to the next, so they
 * need a closed list whose last corner repeats the first. A free outline is closed, oriented and
 * shifted to its centroid before its second moments are formed, and its bars are then tested
 * against it. Rectangles and circles get their values from closed formulas instead.
 */
#include "column/section/shapes.h"

#include "base/numbers.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace column::section {
namespace {

/// Twice the area of the triangle between the origin and an edge.
float cross(Corner from, Corner to) {
    // Positive when the edge runs counter-clockwise about the origin, and 0 when its line passes
    // through the origin.
    return from.y * to.z - to.y * from.z;
}

// The triangles of all edges add up to the enclosed area, wherever the origin lies; a clockwise
// outline gives a negative result. A list of fewer than two corners gives 0.
float signedArea(const std::vector<Corner>& corners) {
    float sum = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        sum += cross(corners[i - 1], corners[i]);
    return sum / 2;
}

// Weights each edge's triangle by its area. `area` must be the signed area of the same corners and
// not 0; the sign then cancels. For the unit square with a corner at the origin, the y sum is 3
// and 3 / 6 = 0.5.
Corner centroid(const std::vector<Corner>& corners, float area) {
    Corner sum;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Corner from = corners[i - 1];
        const Corner to = corners[i];
        sum.y += (from.y + to.y) * cross(from, to);
        sum.z += (from.z + to.z) * cross(from, to);
    }
    return {sum.y / (6 * area), sum.z / (6 * area)};
}

// The corners must not be empty, as `minmax` needs at least one element.
float extent(const std::vector<Corner>& corners, float Corner::*coordinate) {
    const auto [least, most] = std::ranges::minmax(corners, {}, coordinate);
    return most.*coordinate - least.*coordinate;
}

// The moments are about the origin, so the corners must already be centred, and counter-clockwise
// for positive inertias. The three sums must start at 0, because the division at the end applies
// to all that they hold.
void addSecondMoments(const std::vector<Corner>& corners, SectionValues& values) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Corner from = corners[i - 1];
        const Corner to = corners[i];
        const float weight = cross(from, to);
        const float sumY = to.y + from.y;
        const float sumZ = to.z + from.z;
        // Equals z₁² + z₁z₂ + z₂². In a centred unit square the two upright edges add 0.125 each
        // and the two level ones 0.375 each, which makes 1 and, after the division, 1/12.
        values.inertiaY += weight * (sumZ * sumZ - to.z * from.z);
        values.inertiaZ += weight * (sumY * sumY - to.y * from.y);
        values.productOfInertia += weight * (sumZ * sumY - 0.5f * (to.z * from.y + to.y * from.z));
    }
    values.inertiaY /= 12;
    values.inertiaZ /= 12;
    values.productOfInertia /= 12;
}

/// Whether `point` lies inside a closed outline, by the even-odd rule.
bool encloses(const std::vector<Corner>& corners, Corner point) {
    bool inside = false;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Corner from = corners[i - 1];
        const Corner to = corners[i];
        // Skips edges that do not cross the level of the point, among them the level ones, for
        // which the next division would be by zero. A corner exactly at that level counts as
        // below, so an outline passing through it is counted once.
        if ((from.z > point.z) == (to.z > point.z))
            continue;
        const float crossing = from.y + (point.z - from.z) / (to.z - from.z) * (to.y - from.y);
        // Only crossings on the side of larger y toggle the result. A seam that is run through in
        // both directions toggles it twice and so drops out.
        inside ^= crossing > point.y;
    }
    return inside;
}

/// Probes a tenth of a millimetre around the bar. That rejects a bar on the outline, yet accepts one on the seam by
/// which a hollow section joins its inner to its outer boundary.
bool isEmbedded(const std::vector<Corner>& corners, const Bar& bar) {
    // The three probes form a triangle around the bar, so a straight edge through the bar leaves
    // at least one of them outside.
    constexpr std::array<Corner, 3> probes{{{1e-4f, 0.3e-4f}, {-0.8e-4f, 0.7e-4f}, {-0.2e-4f, -1e-4f}}};
    return std::ranges::all_of(probes, [&](Corner probe) {
        return encloses(corners, {bar.y + probe.y, bar.z + probe.z});
    });
}

std::vector<Bar> barsOf(const Rectangle& rectangle) {
    const int alongY = rectangle.barsAlongY;
    const int alongZ = rectangle.barsAlongZ;
    // Two bars per face are also what keeps the divisor `count - 1` in `position` above 0.
    if (alongY < 2 || alongZ < 2 || rectangle.barCount() > maxBars)
        return {};

    // Spreads the bars from −span/2 to span/2: a span of 0.3 with 4 bars gives −0.15, −0.05, 0.05
    // and 0.15.
    const auto position = [](float span, int index, int count) {
        return -span / 2 + static_cast<float>(index) * span / static_cast<float>(count - 1);
    };
    std::vector<Bar> bars;
    bars.reserve(static_cast<std::size_t>(rectangle.barCount()));
    // These two faces include the corner bars, so the first bar stored is a corner bar, on which
    // `rectangleResultants` relies.
    for (int i = 0; i < alongZ; ++i) {
        const float z = position(rectangle.barSpanZ, i, alongZ);
        bars.push_back({-rectangle.barSpanY / 2, z, 1});
        bars.push_back({rectangle.barSpanY / 2, z, 1});
    }
    // Leaves out both ends, whose corner bars are already placed. With 4 bars along y and 3 along
    // z this makes 6 + 4 = 10, as `barCount` says.
    for (int i = 1; i < alongY - 1; ++i) {
        const float y = position(rectangle.barSpanY, i, alongY);
        bars.push_back({y, -rectangle.barSpanZ / 2, 1});
        bars.push_back({y, rectangle.barSpanZ / 2, 1});
    }
    return bars;
}

}

Polygon centredPolygon(std::vector<Corner> corners, std::vector<Bar> bars) {
    constexpr std::size_t closedTriangle = 4;
    if (corners.size() < closedTriangle)
        return {};
    corners.back() = corners.front();
    // Reversing keeps the outline closed, since its first and last corners are equal.
    if (signedArea(corners) < 0)
        std::ranges::reverse(corners);

    SectionValues values{
        .area = signedArea(corners), .extentY = extent(corners, &Corner::y), .extentZ = extent(corners, &Corner::z)};
    // Written as a negation so that an area that is no number is rejected too. It must precede the
    // centroid, which divides by the area.
    if (!(values.area > 0))
        return {};

    const Corner centre = centroid(corners, values.area);
    for (Corner& corner : corners)
        corner = {corner.y - centre.y, corner.z - centre.z};
    // The bars take the same shift as the corners and so keep their place in the concrete.
    for (Bar& bar : bars)
        bar = {bar.y - centre.y, bar.z - centre.z, bar.area};
    addSecondMoments(corners, values);

    // The area test also rules out a polygon without bars, for which `all_of` would be true. All
    // this is settled before the corners and bars are moved into the result.
    const bool sound = totalArea(bars) > 0 && std::ranges::all_of(bars, [&](const Bar& bar) {
                           return bar.area >= 0 && isEmbedded(corners, bar);
                       });
    return {std::move(corners), std::move(bars), values, sound};
}

float totalArea(const std::vector<Bar>& bars) {
    return std::accumulate(bars.begin(), bars.end(), 0.0f, [](float sum, const Bar& bar) { return sum + bar.area; });
}

// Weighted by bar area: areas of 1 at y = 0 and 3 at y = 0.4 give y = 0.3. The total area must not
// be 0.
Corner centroidOf(const std::vector<Bar>& bars) {
    Corner sum;
    for (const Bar& bar : bars) {
        sum.y += bar.y * bar.area;
        sum.z += bar.z * bar.area;
    }
    const float area = totalArea(bars);
    return {sum.y / area, sum.z / area};
}

// The product of inertia stays 0, as y and z are axes of symmetry. A width of 0.3 and a depth of
// 0.5 give inertiaY = 0.3 · 0.125 / 12 = 0.003125.
SectionValues grossValues(const Rectangle& rectangle) {
    const float b = rectangle.width;
    const float d = rectangle.depth;
    return {.area = b * d, .inertiaY = b * d * d * d / 12, .inertiaZ = d * b * b * b / 12, .extentY = b, .extentZ = d};
}

SectionValues grossValues(const Circle& circle) {
    const float outerSquare = circle.outerRadius * circle.outerRadius;
    const float innerSquare = circle.innerRadius * circle.innerRadius;
    const float inertia = base::pi * (outerSquare * outerSquare - innerSquare * innerSquare) / 4;
    const float diameter = 2 * circle.outerRadius;
    return {.area = base::pi * (outerSquare - innerSquare),
            .inertiaY = inertia,
            .inertiaZ = inertia,
            .extentY = diameter,
            .extentZ = diameter};
}

// The corners are written down centred, closed and counter-clockwise, so `centredPolygon` is not
// needed.
Polygon asPolygon(const Rectangle& rectangle) {
    const float y = rectangle.width / 2;
    const float z = rectangle.depth / 2;
    Polygon polygon{.corners = {{y, -z}, {y, z}, {-y, z}, {-y, -z}, {y, -z}},
                    .bars = barsOf(rectangle),
                    .values = grossValues(rectangle)};
    // A span equal to the side would put bars on the outline, hence the strict comparison; a span
    // of 0 is accepted.
    polygon.sound = !polygon.bars.empty() && rectangle.barSpanY >= 0 && rectangle.barSpanY < rectangle.width &&
                    rectangle.barSpanZ >= 0 && rectangle.barSpanZ < rectangle.depth;
    return polygon;
}

}
