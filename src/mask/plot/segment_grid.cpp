#include "mask/plot/segment_grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace mask {
namespace {

/// A segment whose box reaches more cells than this is tried against every window instead.
constexpr int mostCellsFiled = 64;
constexpr int mostStrips = 256;
constexpr int mostBands = 128;

bool isFinite(const PlotSegment& segment) {
    return std::isfinite(segment.from.x) && std::isfinite(segment.from.y) && std::isfinite(segment.to.x) &&
           std::isfinite(segment.to.y);
}

PlotWindow boxAround(const PlotSegment& segment) {
    const auto [left, right] = std::minmax(segment.from.x, segment.to.x);
    const auto [bottom, top] = std::minmax(segment.from.y, segment.to.y);
    return {left, right, bottom, top};
}

}

/// Clipping finds nothing of a segment whose box lies beside the window, and is spared that look.
bool SegmentGrid::boxesMeet(const PlotWindow& box, const PlotWindow& window) {
    return box.right >= window.left && box.left <= window.right && box.top >= window.bottom && box.bottom <= window.top;
}

bool SegmentGrid::isOrdinary(const PlotWindow& window) {
    return std::isfinite(window.left) && std::isfinite(window.right) && std::isfinite(window.bottom) &&
           std::isfinite(window.top) && window.left <= window.right && window.bottom <= window.top;
}

int SegmentGrid::Axis::cellOf(float coordinate) const {
    // Rounding keeps this monotone, so that a segment and a window that share a coordinate share a cell.
    const double cell = (double{coordinate} - start) * cellsPerUnit;
    if (!(cell >= 1))
        return 0;
    return cell >= cells - 1 ? cells - 1 : static_cast<int>(cell);
}

void SegmentGrid::add(PlotSegment segment) {
    // A segment with an end that is not finite is never clipped into a window.
    if (isFinite(segment))
        added_.push_back(segment);
}

void SegmentGrid::fileWhenDue() {
    // Filing costs a look at every segment; a few added since are cheaper looked at by every window, until the looks
    // at them have cost as much as a filing would.
    constexpr std::size_t fewUnfiled = 16;
    const std::size_t unfiled = added_.size() - filedCount_;
    if (unfiled > fewUnfiled + filedCount_ / 4 || (unfiled > fewUnfiled && unfiledLooks_ > added_.size()))
        file();
    unfiledLooks_ += added_.size() - filedCount_;
}

void SegmentGrid::file() {
    filedCount_ = added_.size();
    unfiledLooks_ = 0;
    PlotWindow bounds{INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (const PlotSegment& segment : added_) {
        const PlotWindow box = boxAround(segment);
        bounds = {std::min(bounds.left, box.left), std::max(bounds.right, box.right),
                  std::min(bounds.bottom, box.bottom), std::max(bounds.top, box.top)};
    }
    // About one segment to a cell, with twice as many strips as bands: the places sought are wide and low.
    const int side = static_cast<int>(std::sqrt(static_cast<double>(added_.size())));
    const auto axis = [](float low, float high, int cells) {
        const double perUnit = cells / (double{high} - low);
        return Axis{low, std::isfinite(perUnit) ? perUnit : 0, cells};
    };
    strips_ = axis(bounds.left, bounds.right, std::clamp(2 * side, 1, mostStrips));
    bands_ = axis(bounds.bottom, bounds.top, std::clamp(side / 2, 1, mostBands));

    std::vector<Filed> filed;
    filed.reserve(added_.size());
    wide_.clear();
    for (const PlotSegment& segment : added_) {
        const PlotWindow box = boxAround(segment);
        Filed entry{segment, box, strips_.cellOf(box.left), bands_.cellOf(box.bottom)};
        const int reached =
            (strips_.cellOf(box.right) - entry.firstStrip + 1) * (bands_.cellOf(box.top) - entry.firstBand + 1);
        if (reached > mostCellsFiled)
            wide_.push_back(segment);
        else
            filed.push_back(entry);
    }
    cellStarts_.assign(static_cast<std::size_t>(strips_.cells) * bands_.cells + 1, 0);
    const auto forEachCell = [this](const Filed& entry, const auto& visit) {
        for (int strip = entry.firstStrip; strip <= strips_.cellOf(entry.box.right); ++strip)
            for (int band = entry.firstBand; band <= bands_.cellOf(entry.box.top); ++band)
                visit(static_cast<std::size_t>(strip) * bands_.cells + band);
    };
    for (const Filed& entry : filed)
        forEachCell(entry, [this](std::size_t cell) { ++cellStarts_[cell + 1]; });
    std::partial_sum(cellStarts_.begin(), cellStarts_.end(), cellStarts_.begin());
    inCells_.resize(cellStarts_.back());
    std::vector<std::size_t> next(cellStarts_.begin(), cellStarts_.end() - 1);
    for (const Filed& entry : filed)
        forEachCell(entry, [&](std::size_t cell) { inCells_[next[cell]++] = entry; });
}

SegmentGrid::CellRange SegmentGrid::cellsOf(const PlotWindow& window) const {
    if (cellStarts_.empty())
        return {0, -1, 0, -1};
    return {strips_.cellOf(window.left), strips_.cellOf(window.right), bands_.cellOf(window.bottom),
            bands_.cellOf(window.top)};
}

std::ptrdiff_t SegmentGrid::crossings(const PlotWindow& window) {
    std::ptrdiff_t count = 0;
    forEachNear(window, [&](const PlotSegment& segment) {
        count += Ochkvec(segment, window).has_value();
        return true;
    });
    return count;
}

}
