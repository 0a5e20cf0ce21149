#pragma once

#include "mask/plot/geometry.h"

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

    void file();
    [[nodiscard]] std::ptrdiff_t crossingsOfAll(const PlotWindow& window) const;

    std::vector<PlotSegment> added_;
    bool filed_ = false;
    Axis strips_; ///< across x
    Axis bands_;  ///< up y
    /// The segments of the cell in strip s and band b are inCells_ from cellStarts_[s * bands + b] on.
    std::vector<std::size_t> cellStarts_;
    std::vector<Filed> inCells_;
    /// Those whose boxes reach too many cells to be filed in each of them.
    std::vector<PlotSegment> wide_;
};

}
