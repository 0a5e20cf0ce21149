#pragma once

#include "mask/plot/geometry.h"

#include <cstddef>
#include <vector>

namespace mask {

/// Segments filed by the stretch of x that they cover, so that those a window may meet are found without a look at
/// all the others.
class SegmentsByX {
public:
    void add(PlotSegment segment);

    /// How many of the segments have a part inside `window`, as `Ochkvec` clips them.
    [[nodiscard]] std::ptrdiff_t crossings(const PlotWindow& window);

private:
    /// A segment in one of the strips, with the box around it and the first strip that it reaches.
    struct Filed {
        PlotSegment segment;
        PlotWindow box;
        int first = 0;
    };

    void file();
    [[nodiscard]] int stripOf(float x) const;
    [[nodiscard]] std::ptrdiff_t crossingsOfAll(const PlotWindow& window) const;

    std::vector<PlotSegment> added_;
    bool filed_ = false;
    float left_ = 0;
    double stripsPerUnit_ = 0;
    /// The segments of strip i are filed_ from `stripStarts_[i]` to `stripStarts_[i + 1]`.
    std::vector<std::size_t> stripStarts_;
    std::vector<Filed> inStrips_;
    /// Those too wide to be filed in every strip that they reach.
    std::vector<PlotSegment> wide_;
};

}
