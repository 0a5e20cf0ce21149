#include "beam/analysis/uplift.h"

#include "beam/model/stop.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace beam {

namespace {

constexpr int maxUpliftCycles = 20;
constexpr int maxSegmentsPerBeddedOne = 20;

enum class UpliftTest { Unchanged, Lowered, Failed };

/// A solution whose soil still pulls with more than this share of what it carries has not found its contact: a beam
/// that overturns keeps its pull in the segment at the edge of the lifted part, however large that grows.
constexpr double acceptedPull = 0.1;

/// The forces with which the bedded segments press on the soil and pull at it, kN, their pressures taken as linear.
struct SoilForces {
    double pressing = 0;
    double pulling = 0;

    void add(const Segment& segment, float start, float end) {
        const double perPressure = 0.5 * segment.length * segment.width;
        const double larger = std::max(start, end), smaller = std::min(start, end);
        if (smaller >= 0) {
            pressing += (larger + smaller) * perPressure;
        } else if (larger <= 0) {
            pulling -= (larger + smaller) * perPressure;
        } else {
            // Each sign has its triangle up to the point of zero pressure.
            pressing += larger * larger / (larger - smaller) * perPressure;
            pulling += smaller * smaller / (larger - smaller) * perPressure;
        }
    }
};

/// The loads of a combination as one force, kN: the forces, and the moments over the beam's length.
double loadsOf(const ComputationModel& beam) {
    double length = 0;
    for (const Segment& segment : beam.segments)
        length += segment.length;
    double loads = 0;
    for (const NodeActions& actions : beam.actions)
        loads += std::abs(actions.totalForce()) + std::abs(actions.moment) / length;
    return loads;
}

/// The bedding that stands for none keeps the equations solvable even where neither soil nor supports hold the beam.
/// Such a beam floats on it, metres or kilometres deep, and carries its loads with a pressure that no list shows.
/// Where the beam is held, that pressure is a rounding error: a centimetre of deflection makes 0.00001 kN/m2.
constexpr double greatestHiddenShare = 0.01;

/// Throws `Stop` when the segments without bedding carry a noticeable part of the loads.
void requireHold(const ComputationModel& beam, int set, const Solution& solution) {
    SoilForces hidden;
    for (int segment = 0; segment < std::ssize(beam.segments); ++segment) {
        if (beam.segments[segment].bedding[set] > noBedding)
            continue;
        const auto [start, end] = solution.pressuresOn(segment);
        hidden.add(beam.segments[segment], start, end);
    }
    if (hidden.pressing + hidden.pulling > greatestHiddenShare * loadsOf(beam))
        throw Stop{Message::Singular};
}

/// Looks for tension in a solution and takes the bedding from the segments that have lifted off.
UpliftTest Rebetf(ComputationModel& beam, int set, const Solution& solution, int cycle) {
    const int segmentCount = static_cast<int>(beam.segments.size());
    bool hasTension = false;
    bool lowered = false;
    int stillBedded = 0;
    SoilForces soil;
    for (int segment = 0; segment < segmentCount; ++segment) {
        float& bedding = beam.segments[segment].bedding[set];
        if (bedding <= noBedding)
            continue;
        const auto [start, end] = solution.pressuresOn(segment);
        soil.add(beam.segments[segment], start, end);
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
    if (lowered)
        return UpliftTest::Lowered;
    const bool pullsTooHard = soil.pulling > acceptedPull * (soil.pressing + loadsOf(beam));
    return pullsTooHard ? UpliftTest::Failed : UpliftTest::Unchanged;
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
        if (cycle == 1)
            requireHold(beam, set, solution);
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
