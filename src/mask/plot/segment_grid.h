#pragma once

#include "mask/plot/geometry.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace mask {

/// Segments filed by the cells of a grid that their boxes reach, so that those a window may meet are found without a
/// look at all the others.
class SegmentGrid {
public:
    void add(PlotSegment segment);

    /// How many of the segments have a part inside `window`, as `Ochkvec` clips them.
    [[nodiscard]] std::ptrdiff_t crossings(const PlotWindow& window);

    /// Calls `visit` once for every segment whose box meets `window`, and for some beside it, until it returns false:
    /// a test that no segment whose box lies beside the window can pass then finds what a look at every segment finds.
    template <typename Visit>
    void forEachNear(const PlotWindow& window, Visit&& visit);

private:
    /// The cells along one axis, of equal length from the lowest coordinate to the highest.
    struct Axis {
        float start = 0;
        double cellsPerUnit = 0;
        int cells = 1;

        [[nodiscard]] int cellOf(float coordinate) const;
    };

    /// A segment in one of the cells, with the box around it and the first strip and band that it reaches.
    struct Filed {
        PlotSegment segment;
        PlotWindow box;
        int firstStrip = 0;
        int firstBand = 0;
    };

    struct CellRange {
        int firstStrip, lastStrip, firstBand, lastBand;
    };

    static bool isOrdinary(const PlotWindow& window);
    static bool boxesMeet(const PlotWindow& box, const PlotWindow& window);
    /// Files the segments anew once those added since are too many to be looked at one by one.
    void fileWhenDue();
    void file();
    [[nodiscard]] CellRange cellsOf(const PlotWindow& window) const;

    std::vector<PlotSegment> added_;
    std::size_t filedCount_ = 0; ///< added_ from here on are not filed yet
    /// Of the windows since the last filing, the looks at the segments not filed.
    std::size_t unfiledLooks_ = 0;
    Axis strips_; ///< across x
    Axis bands_;  ///< up y
    /// The segments of the cell in strip s and band b are inCells_ from cellStarts_[s * bands + b] on.
    std::vector<std::size_t> cellStarts_;
    std::vector<Filed> inCells_;
    /// Those whose boxes reach too many cells to be filed in each of them.
    std::vector<PlotSegment> wide_;
};

template <typename Visit>
void SegmentGrid::forEachNear(const PlotWindow& window, Visit&& visit) {
    if (!isOrdinary(window)) {
        for (const PlotSegment& segment : added_) {
            if (!visit(segment))
                return;
        }
        return;
    }
    fileWhenDue();
    for (std::size_t i = filedCount_; i < added_.size(); ++i) {
        if (!visit(added_[i]))
            return;
    }
    for (const PlotSegment& segment : wide_) {
        if (!visit(segment))
            return;
    }
    const CellRange cells = cellsOf(window);
    for (int strip = cells.firstStrip; strip <= cells.lastStrip; ++strip) {
        for (int band = cells.firstBand; band <= cells.lastBand; ++band) {
            const std::size_t cell = static_cast<std::size_t>(strip) * bands_.cells + band;
            for (std::size_t i = cellStarts_[cell]; i < cellStarts_[cell + 1]; ++i) {
                // A segment in several of the window's cells is visited in the first of them only.
                const Filed& entry = inCells_[i];
                if (std::max(entry.firstStrip, cells.firstStrip) == strip &&
                    std::max(entry.firstBand, cells.firstBand) == band && boxesMeet(entry.box, window) &&
                    !visit(entry.segment))
                    return;
            }
        }
    }
}

}
