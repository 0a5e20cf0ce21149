/*
 * Times calculateColumn on a cantilever, a hall column and the largest column in three section
 * shapes. Beside the time, each case reports how many of its load cases converged, since a time
 * says little if the iterations gave up.
 */
#include "column/analysis/calculation.h"
#include "support/column_models.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace support::columns {
namespace {

void calculate(benchmark::State& state, const ColumnPosition& position) {
    ColumnResults results;
    for ([[maybe_unused]] auto round : state)
        results = calculateColumn(position.model, position.polygons);
    // The results are those of the last round. Counting them after the loop keeps the count out of
    // the time.
    state.counters["converged"] =
        static_cast<double>(std::ranges::count(results.cases, CaseResult::Converged, &CaseResults::result));
}

BENCHMARK_CAPTURE(calculate, cantilever, cantileverColumn())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, hall, hallColumn())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, largest_rectangles, largestColumn(SectionShape::Rectangle))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, largest_circles, largestColumn(SectionShape::Circle))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, largest_polygons, largestColumn(SectionShape::Polygon))->Unit(benchmark::kMillisecond);

}
}
