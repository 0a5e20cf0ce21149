// The whole road of a position: `rzman --calculate` of an example column and an example beam, to their PDFs, against
// the floor that Qt's GUI layer and a one-page PDF set. The three run in turns, so that a change in the machine's
// load meets all of them alike.

#include "support/child_process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A fresh installation with the example project, which is the installation of the programs started meanwhile.
class ExampleInstallation {
public:
    ExampleInstallation() {
        std::string name = fs::temp_directory_path() / "tessora-road-XXXXXX";
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("no temporary folder");
        folder_ = name;
        ::setenv("TESSORA_HOME", name.c_str(), true);
        if (support::ChildProcess({support::programPath("rzman"), "--init", "--examples"}).finish().status != 0)
            throw std::runtime_error("the example project cannot be set up");
    }
    ~ExampleInstallation() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    ExampleInstallation(const ExampleInstallation&) = delete;
    ExampleInstallation& operator=(const ExampleInstallation&) = delete;

    [[nodiscard]] const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

/// Seconds until the command has ended; negative when it failed.
double secondsOf(const std::vector<std::string>& command) {
    const Clock::time_point start = Clock::now();
    const int status = support::ChildProcess(command).finish().status;
    return status == 0 ? std::chrono::duration<double>(Clock::now() - start).count() : -1;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void wholeRoad(benchmark::State& state) {
    const ExampleInstallation installation;
    const std::string floorProgram = fs::read_symlink("/proc/self/exe").parent_path() / "floor_page";
    const std::string floorPdf = installation.folder() / "floor.pdf";
    const std::string manager = support::programPath("rzman");
    std::vector<double> floor, column, beam;
    for (auto _ : state) {
        floor.push_back(secondsOf({floorProgram, floorPdf}));
        column.push_back(secondsOf({manager, "--calculate", "S1"}));
        beam.push_back(secondsOf({manager, "--calculate", "F1"}));
        if (std::min({floor.back(), column.back(), beam.back()}) < 0) {
            state.SkipWithError("a program has failed");
            return;
        }
        state.SetIterationTime(floor.back() + column.back() + beam.back());
    }
    const double floorTime = median(floor);
    state.counters["floor_ms"] = floorTime * 1e3;
    state.counters["column_ms"] = median(column) * 1e3;
    state.counters["beam_ms"] = median(beam) * 1e3;
    state.counters["column_to_floor"] = median(column) / floorTime;
    state.counters["beam_to_floor"] = median(beam) / floorTime;
}

BENCHMARK(wholeRoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

}
