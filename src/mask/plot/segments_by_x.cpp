#include "mask/plot/segments_by_x.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace mask {
namespace {

/// A segment over more strips than this is tried against every window instead.
constexpr int widestFiled = 8;

bool isFinite(const PlotSegment& segment) {
    return std::isfinite(segment.from.x) && std::isfinite(segment.from.y) && std::isfinite(segment.to.x) &&
           std::isfinite(segment.to.y);
}

bool crosses(const PlotSegment& segment, const PlotWindow& window) {
    return Ochkvec(segment, window).has_value();
}

PlotWindow boxAround(const PlotSegment& segment) {
    const auto [left, right] = std::minmax(segment.from.x, segment.to.x);
    const auto [bottom, top] = std::minmax(segment.from.y, segment.to.y);
    return {left, right, bottom, top};
}

/// Clipping finds nothing of a segment whose box lies beside the window, and is spared that look.
bool boxesMeet(const PlotWindow& box, const PlotWindow& window) {
    return box.right >= window.left && box.left <= window.right && box.top >= window.bottom && box.bottom <= window.top;
}

}

void SegmentsByX::add(PlotSegment segment) {
    // A segment with an end that is not finite is never clipped into a window.
    if (isFinite(segment)) {
        added_.push_back(segment);
        filed_ = false;
    }
}

int SegmentsByX::stripOf(float x) const {
    // Rounding keeps this monotone in x, so that a segment and a window that share an x share a strip.
    const double strip = (double{x} - left_) * stripsPerUnit_;
    const int last = static_cast<int>(stripStarts_.size()) - 2;
    if (!(strip >= 1))
        return 0;
    return strip >= last ? last : static_cast<int>(strip);
}

void SegmentsByX::file() {
    filed_ = true;
    inStrips_.clear();
    wide_.clear();
    float left = INFINITY, right = -INFINITY;
    for (const PlotSegment& segment : added_) {
        left = std::min({left, segment.from.x, segment.to.x});
        right = std::max({right, segment.from.x, segment.to.x});
    }
    const int strips = static_cast<int>(std::clamp<std::size_t>(added_.size() / 2, 1, 4096));
    left_ = left;
    stripsPerUnit_ = strips / (double{right} - left);
    if (!std::isfinite(stripsPerUnit_))
        stripsPerUnit_ = 0;
    stripStarts_.assign(strips + 1, 0);
    std::vector<std::pair<int, int>> reach;
    reach.reserve(added_.size());
    for (const PlotSegment& segment : added_) {
        const int from = stripOf(segment.from.x), to = stripOf(segment.to.x);
        const auto [first, last] = reach.emplace_back(std::min(from, to), std::max(from, to));
        if (last - first < widestFiled)
            for (int strip = first; strip <= last; ++strip)
                ++stripStarts_[strip + 1];
    }
    std::partial_sum(stripStarts_.begin(), stripStarts_.end(), stripStarts_.begin());
    inStrips_.resize(stripStarts_.back());
    std::vector<std::size_t> next(stripStarts_.begin(), stripStarts_.end() - 1);
    for (std::size_t i = 0; i < added_.size(); ++i) {
        const auto [first, last] = reach[i];
        if (last - first >= widestFiled) {
            wide_.push_back(added_[i]);
            continue;
        }
        for (int strip = first; strip <= last; ++strip)
            inStrips_[next[strip]++] = {added_[i], boxAround(added_[i]), first};
    }
}

std::ptrdiff_t SegmentsByX::crossingsOfAll(const PlotWindow& window) const {
    return std::ranges::count_if(added_, [&](const PlotSegment& segment) { return crosses(segment, window); });
}

std::ptrdiff_t SegmentsByX::crossings(const PlotWindow& window) {
    if (!std::isfinite(window.left) || !std::isfinite(window.right) || window.left > window.right)
        return crossingsOfAll(window);
    if (!filed_)
        file();
    std::ptrdiff_t count =
        std::ranges::count_if(wide_, [&](const PlotSegment& segment) { return crosses(segment, window); });
    const int first = stripOf(window.left), last = stripOf(window.right);
    for (int strip = first; strip <= last; ++strip) {
        for (std::size_t i = stripStarts_[strip]; i < stripStarts_[strip + 1]; ++i) {
            // A segment over several of the window's strips counts in the first of them only.
            const Filed& filed = inStrips_[i];
            if (std::max(filed.first, first) == strip && boxesMeet(filed.box, window) && crosses(filed.segment, window))
                ++count;
        }
    }
    return count;
}

}
