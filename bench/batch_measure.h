#pragma once

#include "support/child_process.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace bench {

/// Times `rzman --calculate` on a position of the current project, and reports the memory of the largest program.
inline void measureBatch(benchmark::State& state, const std::string& position) {
    for (auto _ : state) {
        if (support::ChildProcess({support::programPath("rzman"), "--calculate", position}).finish().status != 0)
            state.SkipWithError("the position was not calculated");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}
