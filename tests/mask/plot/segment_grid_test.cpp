/*
 * Compares the number of segments that SegmentGrid finds crossing a window with a plain count that
 * clips every segment in turn. Both sides get the same segments, mostly random ones with awkward
 * shapes mixed in. Adding and counting may alternate, which has a test of its own.
 */
#include "mask/plot/segment_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace mask {
namespace {

// The reference: a segment crosses a window when Ochkvec leaves some part of it. The grid may save
// work, but it has to agree with this in doubtful cases too.
std::ptrdiff_t crossingsOneByOne(const std::vector<PlotSegment>& segments, const PlotWindow& window) {
    return std::ranges::count_if(segments, [&](const PlotSegment& s) { return Ochkvec(s, window).has_value(); });
}

/// Curves of short steps as the diagrams draw them, with long, upright, flat, single-point and broken segments among
/// them, and a few outside the x range of the windows.
std::vector<PlotSegment> mixedSegments(std::mt19937& random, int count) {
    std::uniform_real_distribution<float> along(-5, 105), step(0, 0.5f), height(-20, 20), kind(0, 1);
    std::vector<PlotSegment> segments;
    for (int i = 0; i < count; ++i) {
        const PlotPoint from{along(random), height(random)};
        // One draw decides the shape: 5 in 100 are long, 5 upright, 3 flat, 2 single points, and 1
        // each has a NaN or an infinite end. The rest are steps of up to half a unit in x.
        const float k = kind(random);
        PlotPoint to{from.x + step(random), height(random)};
        if (k < 0.05f)
            to.x = along(random);
        else if (k < 0.10f)
            to.x = from.x;
        else if (k < 0.13f)
            to.y = from.y;
        else if (k < 0.15f)
            to = from;
        else if (k < 0.16f)
            to.y = NAN;
        else if (k < 0.17f)
            to.x = INFINITY;
        segments.push_back({from, to});
    }
    return segments;
}

TEST(SegmentGrid, CountsTheSameCrossingsAsEverySegmentClippedInTurn) {
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> along(-10, 110), height(-25, 25), size(0, 15);
    int windowsTried = 0;
    // An index without segments belongs to the cases, and 2000 segments put many into the same
    // cells.
    for (const int count : {0, 1, 3, 40, 2000}) {
        const std::vector<PlotSegment> segments = mixedSegments(random, count);
        SegmentGrid index;
        for (const PlotSegment& segment : segments)
            index.add(segment);
        for (int i = 0; i < 400; ++i, ++windowsTried) {
            const float left = along(random), bottom = height(random);
            // Windows are up to 15 wide but less than 4 high, and some lie partly or wholly
            // outside the range of the segments.
            const PlotWindow window{left, left + size(random), bottom, bottom + size(random) / 4};
            ASSERT_EQ(index.crossings(window), crossingsOneByOne(segments, window))
                << count << " segments, window " << window.left << ' ' << window.right << ' ' << window.bottom;
        }
    }
    // Five sizes with 400 windows each; this guards against loops that pass because they hardly
    // ran.
    EXPECT_EQ(windowsTried, 2000);
}

TEST(SegmentGrid, SegmentsAddedAfterACountAreCountedToo) {
    SegmentGrid index;
    const PlotWindow window{4, 6, -1, 1};
    index.add({{0, 0}, {1, 0}});
    // Counting here matters: it makes the grid work with the narrow first segment before the wide
    // one arrives.
    EXPECT_EQ(index.crossings(window), 0);
    // Far wider than the first: the cells must be laid anew.
    index.add({{-100, -5}, {100, 5}});
    index.add({{5, -3}, {5, 3}});
    // The wide segment has y = x / 20, so it passes the window at 0.2 to 0.3, and the upright one
    // cuts it at x = 5.
    EXPECT_EQ(index.crossings(window), 2);
}

TEST(SegmentGrid, WindowsAtTheEdgesAndOnOnePointMeetWhatClippingMeets) {
    std::vector<PlotSegment> segments;
    SegmentGrid index;
    for (int i = 0; i < 100; ++i) {
        // A chain of rising segments, each ending one unit above the start of the next. At x = 50
        // the window meets the end of one and the start of another.
        segments.push_back({{float(i), 0}, {float(i + 1), 1}});
        index.add(segments.back());
    }
    // Among them are windows of a single point, windows that touch a corner, infinite and NaN
    // bounds, and bounds in reversed order. No counts are written down here: whatever clipping
    // makes of such a window, the grid must make the same.
    const std::vector<PlotWindow> windows = {
        {100, 100, 1, 1}, {0, 0, 0, 0}, {-1, 0, -1, 0},           {50, 50, 0, 1}, {-INFINITY, INFINITY, 0, 1},
        {NAN, 3, 0, 1},   {3, 2, 0, 1}, {99.5f, 200, 0.4f, 0.6f}, {3, 4, 1, 0},   {20, 30, -INFINITY, 0.5f},
    };
    for (const PlotWindow& window : windows)
        EXPECT_EQ(index.crossings(window), crossingsOneByOne(segments, window)) << window.left << ' ' << window.right;
}

}
}
