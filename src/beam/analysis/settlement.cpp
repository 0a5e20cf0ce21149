#include "beam/analysis/settlement.h"

#include "beam/model/stop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace beam {

namespace {

/// Any value would do: the first cycle needs only the ratio of pressure and settlement. kN/m2.
constexpr float firstPressure = 100;

constexpr float convergenceRatio = 50;

/// Per bedding set, the pressure on every footing.
using Pressures = std::vector<std::vector<float>>;

/// The index of every footing's first segment.
std::vector<int> footingStarts(const ComputationModel& beam) {
    std::vector<int> starts;
    for (int segment = 0; segment < std::ssize(beam.segments); segment = Nextib(beam.nodes, segment))
        starts.push_back(segment);
    return starts;
}

/// The convergence test. A set whose pressures have not changed at all decides only when that is true of every set.
bool Reepss(const Pressures& assumed, const Pressures& solved) {
    bool anyChange = false;
    for (std::size_t set = 0; set < solved.size(); ++set) {
        float change = 0;
        float largest = 0;
        for (std::size_t i = 0; i < solved[set].size(); ++i) {
            change = std::max(change, std::abs(assumed[set][i] - solved[set][i]));
            largest = std::max(largest, std::abs(solved[set][i]));
        }
        if (change != 0 && largest / change >= convergenceRatio)
            return true;
        anyChange = anyChange || change != 0;
    }
    return !anyChange;
}

/// One run of the iteration, from uniform pressures.
struct Attempt {
    UpliftMode firstMode; ///< for the very first solution
    UpliftMode mode;
    bool isLast = false; ///< a failure of the uplift iteration does not end the last attempt
};

class SettlementIteration {
public:
    SettlementIteration(const ComputationModel& beam, const LayeredSoil& soil, Attempt attempt,
                        const Progress& progress)
        : beam_(beam), soil_(soil), attempt_(attempt), progress_(progress), starts_(footingStarts(beam)) {}

    /// Gives nothing when the uplift iteration has failed.
    std::optional<Solutions> run() {
        for (cycle_ = 1; cycle_ <= maxSettlementCycles; ++cycle_) {
            progress_(Counter::SettlementCycle, cycle_);
            const Pressures assumed = cycle_ == 1 ? Relas1() : Relasb();
            Resetz(assumed);

            Pass pass = solveAllSets(Stage::Settling);
            while (pass == Pass::Unconfirmed && Reepss(assumed, Resohl())) {
                if (attempt_.mode <= UpliftMode::AllowTension)
                    return solutions_;
                pass = solveAllSets(Stage::Converged);
            }
            if (pass == Pass::Failed)
                return std::nullopt;
            if (pass == Pass::Final)
                return solutions_;
        }
        throw Stop{Message::SettlementDiverges};
    }

private:
    enum class Stage { Settling, Converged };

    /// `Final`: the full uplift iteration had so little to do that the converged pressures still hold.
    enum class Pass { Failed, Unconfirmed, Final };

    /// The pressures assumed in the first cycle.
    Pressures Relas1() const { return Pressures(soil_.setCount(), std::vector(starts_.size(), firstPressure)); }

    /// The pressures assumed in a later cycle: those that the cycle before has found.
    Pressures Relasb() const { return Resohl(); }

    /// The solved pressure on every footing, which is the mean on its first segment.
    Pressures Resohl() const {
        Pressures pressures;
        for (const Solution& solution : solutions_) {
            auto& ofSet = pressures.emplace_back();
            for (const int segment : starts_) {
                const auto [start, end] = solution.pressuresOn(segment);
                ofSet.push_back((start + end) / 2);
            }
        }
        return pressures;
    }

    /// Lets the soil settle under the assumed pressures and beds the beam accordingly.
    void Resetz(const Pressures& assumed) {
        for (int set = 0; set < soil_.setCount(); ++set)
            Rebett(set, assumed[set], soil_.Setzen(assumed[set], set));
    }

    /// The new moduli; from the second cycle on they go only half the way, which keeps the iteration from swinging.
    void Rebett(int set, const std::vector<float>& pressures, const std::vector<float>& settlements) {
        for (std::size_t footing = 0; footing < starts_.size(); ++footing) {
            if (settlements[footing] == 0)
                continue;
            const int first = starts_[footing];
            const float found = std::abs(pressures[footing] / settlements[footing]);
            const float modulus = cycle_ == 1 ? found : (found + beam_.segments[first].bedding[set]) / 2;
            for (int segment = first; segment < Nextib(beam_.nodes, first); ++segment)
                beam_.segments[segment].bedding[set] = std::max(modulus, noBedding);
        }
    }

    UpliftEffort effortAt(Stage stage, int set) const {
        if (stage == Stage::Converged)
            return effortFor(attempt_.mode);
        const UpliftMode mode = cycle_ == 1 && set == 0 ? attempt_.firstMode : attempt_.mode;
        return mode == UpliftMode::Iterate ? UpliftEffort::QuickCorrection : UpliftEffort::None;
    }

    Pass solveAllSets(Stage stage) {
        Pass pass = Pass::Unconfirmed;
        solutions_.clear();
        for (int set = 0; set < soil_.setCount(); ++set) {
            UpliftOutcome outcome = solveWithUplift(beam_, set, effortAt(stage, set), progress_);
            if (outcome.failed && !attempt_.isLast)
                return Pass::Failed;
            if (stage == Stage::Converged && outcome.cycles <= 2)
                pass = Pass::Final;
            solutions_.push_back(std::move(outcome.solution));
        }
        return pass;
    }

    ComputationModel beam_;
    const LayeredSoil& soil_;
    const Attempt attempt_;
    const Progress& progress_;
    const std::vector<int> starts_;
    Solutions solutions_;
    int cycle_ = 0;
};

}

std::vector<Footing> footingsOf(const ComputationModel& beam) {
    std::vector<Footing> footings;
    for (const int first : footingStarts(beam)) {
        const float start = beam.nodes[first].x;
        footings.push_back({start, beam.nodes[Nextib(beam.nodes, first)].x - start, beam.segments[first].width});
    }
    return footings;
}

SolvedCombination solveOnLayers(const ComputationModel& beam, const LayeredSoil& soil, UpliftMode mode,
                                const Progress& progress) {
    const auto attempt = [&](Attempt modes) { return SettlementIteration(beam, soil, modes, progress).run(); };

    if (auto solutions = attempt({mode, mode}))
        return {std::move(*solutions)};
    auto solutions = attempt({UpliftMode::OneCorrection, mode});
    if (!solutions)
        solutions = attempt({UpliftMode::OneCorrection, UpliftMode::OneCorrection, true});
    return {std::move(solutions.value()), true};
}

}
