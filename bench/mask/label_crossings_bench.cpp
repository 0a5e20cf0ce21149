// The crossings of a diagram's label places with its curves, filed in a grid against one segment after another.

#include "mask/plot/segment_grid.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace mask {
namespace {

/// Twenty curves of 2,000 steps each over a beam of 100 world units, and the places beside their peaks.
struct Diagram {
    Diagram() {
        for (int curve = 0; curve < 20; ++curve) {
            PlotPoint last{0, 0};
            for (int step = 1; step <= 2000; ++step) {
                const float x = step * 0.05f;
                const PlotPoint next{x, 10 * std::sin(x / (3 + curve)) * (1 + curve / 20.0f)};
                segments.push_back({last, next});
                last = next;
            }
        }
        for (int place = 0; place < 2000; ++place) {
            const float left = place * 0.05f, bottom = -12 + (place % 24);
            places.push_back({left, left + 8, bottom, bottom + 0.95f});
        }
    }

    std::vector<PlotSegment> segments;
    std::vector<PlotWindow> places;
};

void crossingsInAGrid(benchmark::State& state) {
    const Diagram diagram;
    for ([[maybe_unused]] auto run : state) {
        SegmentGrid grid;
        for (const PlotSegment& segment : diagram.segments)
            grid.add(segment);
        std::ptrdiff_t total = 0;
        for (const PlotWindow& place : diagram.places)
            total += grid.crossings(place);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(crossingsInAGrid)->Unit(benchmark::kMillisecond);

void crossingsOneByOne(benchmark::State& state) {
    const Diagram diagram;
    for ([[maybe_unused]] auto run : state) {
        std::ptrdiff_t total = 0;
        for (const PlotWindow& place : diagram.places)
            for (const PlotSegment& segment : diagram.segments)
                total += Ochkvec(segment, place).has_value();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(crossingsOneByOne)->Unit(benchmark::kMillisecond);

}
}
