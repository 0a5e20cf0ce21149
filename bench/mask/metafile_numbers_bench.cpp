// A picture's parameter lines written from the floats' exact digits, against the general edit descriptor that they
// match.

#include "base/format.h"
#include "mask/plot/metafile.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace mask::meta {
namespace {

/// Page coordinates of a large picture.
std::vector<float> coordinates() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> onPage(-50, 300);
    std::vector<float> values(100'000);
    for (float& value : values)
        value = onPage(random);
    return values;
}

void parameterLines(benchmark::State& state) {
    const std::vector<float> values = coordinates();
    for ([[maybe_unused]] auto run : state) {
        for (std::size_t i = 0; i + 1 < values.size(); i += 2)
            benchmark::DoNotOptimize(Mcreal(std::span(values).subspan(i, 2)));
    }
}
BENCHMARK(parameterLines)->Unit(benchmark::kMillisecond);

void generalFields(benchmark::State& state) {
    const std::vector<float> values = coordinates();
    for ([[maybe_unused]] auto run : state) {
        for (const float value : values)
            benchmark::DoNotOptimize(base::format("(G15.7)", value));
    }
}
BENCHMARK(generalFields)->Unit(benchmark::kMillisecond);

}
}
