/*
 * Works out the pixels of a dashed line, one per step along its longer axis. A steep line is
 * computed with x and y exchanged, in an area exchanged likewise, and its pixels are swapped back.
 */
#include "platform/line_pixels.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int dashPeriod = 16;

/// For a line that runs at least as far in x as in y: one pixel per column.
std::vector<Point> flatLinePixels(Point from, Point to, DashMask dashes, Size area) {
    const double run = static_cast<double>(to.x) - from.x;
    const double slope = run == 0 ? 0 : (static_cast<double>(to.y) - from.y) / run;
    const int firstColumn = std::max(std::min(from.x, to.x), 0);
    const int lastColumn = std::min(std::max(from.x, to.x), area.width - 1);

    std::vector<Point> pixels;
    for (int x = firstColumn; x <= lastColumn; ++x) {
        // Row and dash both follow from the distance to `from`, so cutting off columns outside the
        // area shifts neither.
        const long long distance = static_cast<long long>(x) - from.x;
        const double y = std::floor(from.y + slope * static_cast<double>(distance) + 0.5);
        // The mask is read from its highest bit: distance 0 tests bit 15, distance 15 bit 0, and
        // distance 16 bit 15 again.
        const bool inDash = dashes >> (dashPeriod - 1 - std::abs(distance) % dashPeriod) & 1;
        if (inDash && y >= 0 && y < area.height)
            pixels.push_back({x, static_cast<int>(y)});
    }
    return pixels;
}

}

std::vector<Point> linePixels(Point from, Point to, DashMask dashes, Size area) {
    if (std::abs(static_cast<double>(to.x) - from.x) >= std::abs(static_cast<double>(to.y) - from.y))
        return flatLinePixels(from, to, dashes, area);

    std::vector<Point> pixels = flatLinePixels({from.y, from.x}, {to.y, to.x}, dashes, {area.height, area.width});
    for (Point& pixel : pixels)
        std::swap(pixel.x, pixel.y);
    return pixels;
}

}
