#pragma once

#include "platform/graphics.h"

#include <vector>

namespace platform {

/// The pixels of a line that are drawn and lie in the area. Both hosts draw with it, so that a test sees what a user
/// sees. Its cost is bounded by the area's size, however far outside the ends lie.
[[nodiscard]] std::vector<Point> linePixels(Point from, Point to, DashMask dashes, Size area);

}
