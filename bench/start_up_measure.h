#pragma once

#include "support/child_process.h"
#include "support/project.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace bench {

using Clock = std::chrono::steady_clock;

struct EmptyProject : support::ProjectTest {
    void TestBody() override {}
};

/// The number behind `key` in one of the process's files in /proc, or the file's first number.
inline double processFigure(pid_t process, const std::string& name, const std::string& key = "") {
    std::ifstream file("/proc/" + std::to_string(process) + "/" + name);
    for (std::string word; !key.empty() && file >> word && word != key;) {
    }
    double figure = 0;
    file >> figure;
    return figure;
}

/// The main menu is the first thing that waits for the user, so it stands when the process stops computing.
inline Clock::time_point whenIdle(pid_t process) {
    constexpr auto rest = std::chrono::milliseconds(200);
    Clock::time_point lastBusy = Clock::now();
    for (double runTime = 0; Clock::now() - lastBusy < rest;
         std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (const double now = processFigure(process, "schedstat"); now != runTime) {
            runTime = now;
            lastBusy = Clock::now();
        }
    }
    return lastBusy;
}

/// Times an input program from its start to its main menu in a real window. The budget is 0.3 s and 100 MB.
inline void startToMainMenu(benchmark::State& state, const std::string& name) {
    const EmptyProject project;
    const support::VirtualDisplay display;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const support::ChildProcess program(display.on({support::programPath(name)}));
        state.SetIterationTime(std::chrono::duration<double>(whenIdle(program.id()) - start).count());
        state.counters["peak_MB"] = processFigure(program.id(), "status", "VmHWM:") / 1024;
        if (display.xdotool({"search", "--onlyvisible", "--name", "Tessora"}).empty())
            state.SkipWithError("the window has not opened");
    }
}

}
