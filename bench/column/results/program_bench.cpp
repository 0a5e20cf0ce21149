// From `rzman --calculate` to the finished PDF, with the real programs and every table and picture.

#include "../../batch_measure.h"
#include "support/column_project.h"

namespace {

using support::columns::ColumnPosition;

struct ColumnProject : support::ColumnProjectTest {
    explicit ColumnProject(const ColumnPosition& column) {
        addColumn("S 1", column, support::allColumnTables | support::allColumnPictures);
    }
    void TestBody() override {}
};

void calculateToPdf(benchmark::State& state, const ColumnPosition& column) {
    const ColumnProject project(column);
    bench::measureBatch(state, "S 1");
}

BENCHMARK_CAPTURE(calculateToPdf, one_segment, support::columns::cantileverColumn())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(calculateToPdf, largest, support::columns::largestColumn())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}
