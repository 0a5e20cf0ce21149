// From the start of the real program to its main menu.

#include "platform/real_file.h"
#include "support/child_process.h"
#include "support/project.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>

namespace {

struct EmptyProject : support::ProjectTest {
    void TestBody() override {}
    [[nodiscard]] std::string realPath(const std::string& name) const { return installation.folder() + "/" + name; }
};

void reportMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void withoutAWindow(benchmark::State& state) {
    const EmptyProject project;
    const std::string script = project.realPath("script");
    if (platform::replaceRealFile(script, "{Expect Hauptmenü}{Close}"))
        state.SkipWithError("the script was not written");
    for (auto _ : state) {
        if (support::ChildProcess({"env", "TESSORA_SCRIPT=" + script, support::programPath("ralk1")}).finish().status !=
            0)
            state.SkipWithError("the main menu did not appear");
    }
    reportMemory(state);
}

/// Until the window is on the display; the time includes one or two runs of xdotool.
void withAWindow(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const EmptyProject project;
    const support::VirtualDisplay display;
    const auto search = display.on({"xdotool", "search", "--onlyvisible", "--name", "Tessora"});
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const support::ChildProcess program(display.on({support::programPath("ralk1")}));
        while (support::ChildProcess(search).finish().status != 0) {
            if (Clock::now() - start > std::chrono::seconds(10))
                return state.SkipWithError("no window appeared");
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    reportMemory(state);
}

BENCHMARK(withoutAWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(withAWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}
