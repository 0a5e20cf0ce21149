#include "beam/analysis/uplift.h"

#include <algorithm>
#include <iterator>

namespace beam {

namespace {

constexpr int maxUpliftCycles = 20;
constexpr int maxSegmentsPerBeddedOne = 20;

enum class UpliftTest { Unchanged, Lowered, Failed };

/// Looks for tension in a solution and takes the bedding from the segments that have lifted off.
UpliftTest Rebetf(ComputationModel& beam, int set, const Solution& solution, int cycle) {
    const int segmentCount = static_cast<int>(beam.segments.size());
    bool hasTension = false;
    bool lowered = false;
    int stillBedded = 0;
    for (int segment = 0; segment < segmentCount; ++segment) {
        float& bedding = beam.segments[segment].bedding[set];
        if (bedding <= noBedding)
            continue;
        const auto [start, end] = solution.pressuresOn(segment);
        hasTension = hasTension || start < 0 || end < 0;
        if (start < 0 && end < 0) {
            bedding = noBedding;
            lowered = true;
        } else {
            ++stillBedded;
        }
    }

    if (!hasTension)
        return UpliftTest::Unchanged;
    if (cycle > maxUpliftCycles || segmentCount / (stillBedded + 1) > maxSegmentsPerBeddedOne)
        return UpliftTest::Failed;
    return lowered ? UpliftTest::Lowered : UpliftTest::Unchanged;
}

/// Takes back what the last test has lowered.
void Bettau(ComputationModel& beam, int set, const Solution& solution) {
    for (int segment = 0; segment < std::ssize(beam.segments); ++segment)
        beam.segments[segment].bedding[set] = solution.bedding(segment);
}

}

UpliftOutcome solveWithUplift(ComputationModel& beam, int set, UpliftEffort effort, const Progress& progress) {
    for (int cycle = 1;; ++cycle) {
        Solution solution(beam, set, progress);
        if (effort == UpliftEffort::None || (effort == UpliftEffort::QuickCorrection && cycle > 1))
            return {std::move(solution), cycle};

        progress(Counter::UpliftCycle, cycle);
        const UpliftTest test = Rebetf(beam, set, solution, cycle);
        if (test == UpliftTest::Lowered && (effort == UpliftEffort::Full || cycle == 1))
            continue;

        Bettau(beam, set, solution);
        return {std::move(solution), cycle, test == UpliftTest::Failed};
    }
}

UpliftEffort effortFor(UpliftMode mode) {
    if (mode == UpliftMode::Iterate)
        return UpliftEffort::Full;
    return mode == UpliftMode::OneCorrection ? UpliftEffort::OneCorrection : UpliftEffort::None;
}

SolvedCombination solveOnModuli(ComputationModel beam, UpliftMode mode, const Progress& progress) {
    const std::vector<Segment> fullyBedded = beam.segments;
    SolvedCombination solved;
    for (int set = 0; set < beam.setCount; ++set) {
        UpliftOutcome outcome = solveWithUplift(beam, set, effortFor(mode), progress);
        if (outcome.failed) {
            solved.upliftFailed = true;
            beam.segments = fullyBedded;
            outcome = solveWithUplift(beam, set, UpliftEffort::OneCorrection, progress);
        }
        solved.solutions.push_back(std::move(outcome.solution));
    }
    return solved;
}

}
