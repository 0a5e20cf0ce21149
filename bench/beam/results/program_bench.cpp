// From `rzman --calculate` to the finished PDF, with the real programs.

#include "beam/model/model_file.h"
#include "project/installation/program_pairs.h"
#include "support/beam_models.h"
#include "support/child_process.h"
#include "support/project.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

struct BeamProject : support::ProjectTest {
    explicit BeamProject(const beam::Model& model) { addPosition("F 1", project::beamPair.code, beam::Datout(model)); }
    void TestBody() override {}
};

void calculateToPdf(benchmark::State& state, const beam::Model& model) {
    const BeamProject project(model);
    for (auto _ : state) {
        if (support::ChildProcess({support::programPath("rzman"), "--calculate", "F 1"}).finish().status != 0)
            state.SkipWithError("the beam was not calculated");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK_CAPTURE(calculateToPdf, three_combinations, support::foundationBeam())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(calculateToPdf, largest_on_layers, support::largestBeam(beam::BeddingMethod::SoilLayers))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}
