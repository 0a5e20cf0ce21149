// From `rzman --calculate` to the finished PDF, with the real programs.

#include "../../batch_measure.h"
#include "beam/model/model_file.h"
#include "project/installation/program_pairs.h"
#include "support/beam_models.h"
#include "support/project.h"

#include <benchmark/benchmark.h>

namespace {

// The empty TestBody makes the fixture a concrete type, so that it can be created outside a test.
struct BeamProject : support::ProjectTest {
    explicit BeamProject(const beam::Model& model) { addPosition("F 1", project::beamPair.code, beam::Datout(model)); }
    void TestBody() override {}
};

// The project is written before the timed loop and has to live until measureBatch returns, since
// its position "F 1" is the one calculated.
void calculateToPdf(benchmark::State& state, const beam::Model& model) {
    const BeamProject project(model);
    bench::measureBatch(state, "F 1");
}

// The work is done in child processes, so the elapsed time counts and not this process's CPU time.
BENCHMARK_CAPTURE(calculateToPdf, three_combinations, support::foundationBeam())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(calculateToPdf, largest_on_given_bedding, support::largestBeam(beam::BeddingMethod::Modulus))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(calculateToPdf, largest_on_layers, support::largestBeam(beam::BeddingMethod::SoilLayers))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}
