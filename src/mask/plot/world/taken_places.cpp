#include "mask/plot/world/taken_places.h"

#include <algorithm>
#include <cmath>

namespace mask {

TakenPlaces::Bounds TakenPlaces::boundsOf(std::string_view text, float frame, float direction, PlotPoint start,
                                          float size) {
    const float height = characterPitch * size;
    const float width = height * static_cast<float>(text.size());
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
    for (const PlotPoint start : tries) {
        const Bounds bounds = boundsOf(text, frame, direction, start, size);
        if (isClear(bounds)) {
            taken_.push_back(bounds);
            return start;
        }
    }
    taken_.push_back(boundsOf(text, frame, direction, tries.front(), size));
    return tries.front();
}

bool TakenPlaces::isClear(std::string_view text, float frame, float direction, PlotPoint start) const {
    return isClear(boundsOf(text, frame, direction, start));
}

bool TakenPlaces::isClear(PlotPoint low, PlotPoint high) const {
    return isClear(Bounds{low, high});
}

void TakenPlaces::take(PlotPoint low, PlotPoint high) {
    taken_.push_back({low, high});
}

bool TakenPlaces::isClear(const Bounds& bounds) const {
    return std::ranges::none_of(taken_, [&](const Bounds& other) {
        return bounds.low.x < other.high.x + gap && other.low.x < bounds.high.x + gap &&
               bounds.low.y < other.high.y + gap && other.low.y < bounds.high.y + gap;
    });
}

}
