/*
 * Sorts a rectangle's edges and cuts it to an area; edges are inclusive, so the last pixel of 960
 * is 959.
 */
#include "platform/graphics.h"

#include <algorithm>

namespace platform {

Rect Rect::normalised() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

Rect Rect::clippedTo(Size area) const {
    const Rect whole = normalised();
    return {std::max(whole.left, 0), std::max(whole.top, 0), std::min(whole.right, area.width - 1),
            std::min(whole.bottom, area.height - 1)};
}

}
