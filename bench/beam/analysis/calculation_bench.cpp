/*
 * Times one complete calculation of a beam model through Mivork, for a small lifting beam and for
 * the largest beam under several bedding, code and uplift settings. The benchmark library
 * evaluates a case's arguments before the timed loop, so building the model does not count.
 */
#include "beam/analysis/calculation.h"
#include "support/beam_models.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace beam;

void calculate(benchmark::State& state, const Model& model) {
    for (auto _ : state) {
        Outcome outcome = Mivork(model);
        if (!std::holds_alternative<Results>(outcome))
            state.SkipWithError("the calculation stopped");
        benchmark::DoNotOptimize(outcome);
    }
    rusage usage{};
    // On Linux this is the highest memory of the process since it began, in kilobytes: 51200 is
    // reported as 50. Cases that ran earlier in the same process are part of the figure.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Its soil may pull, so that it is solved together with the beam.
Model largestOnPullingLayers() {
    // Only the uplift mode differs from the model of largestOnEightLayers, so the two times can be
    // compared.
    Model model = support::largestBeam(BeddingMethod::SoilLayers);
    model.upliftMode = UpliftMode::AllowTension;
    return model;
}

Model liftingBeam() {
    return support::BeamBuilder().uplift(UpliftMode::Iterate).part(10).bedding(20000).force(1.5f, 500).build();
}

// The aims: 0.5 ms, 50 ms for each code, and 2 s; all within 50 MB.
BENCHMARK_CAPTURE(calculate, oneCombinationWithUplift, liftingBeam())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, largestByDin, support::largestBeam(BeddingMethod::Modulus))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, largestWithPartialFactors,
                  support::largestBeam(BeddingMethod::Modulus, DesignCode::PartialFactor))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, largestOnEightLayers, support::largestBeam(BeddingMethod::SoilLayers))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, largestOnEightLayersThatPull, largestOnPullingLayers())->Unit(benchmark::kMillisecond);

}
