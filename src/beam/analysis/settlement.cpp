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

/// Gaussian elimination with the largest pivot of each column; nothing for a singular matrix. `rows` is n x n.
std::optional<std::vector<double>> solvedDense(std::vector<double> rows, std::vector<double> right) {
    const std::size_t n = right.size();
    for (std::size_t pivot = 0; pivot < n; ++pivot) {
        std::size_t best = pivot;
        for (std::size_t row = pivot + 1; row < n; ++row)
            best = std::abs(rows[row * n + pivot]) > std::abs(rows[best * n + pivot]) ? row : best;
        if (!(std::abs(rows[best * n + pivot]) > 0))
            return std::nullopt;
        std::swap_ranges(rows.begin() + pivot * n, rows.begin() + (pivot + 1) * n, rows.begin() + best * n);
        std::swap(right[pivot], right[best]);
        for (std::size_t row = pivot + 1; row < n; ++row) {
            const double factor = rows[row * n + pivot] / rows[pivot * n + pivot];
            for (std::size_t column = pivot; column < n; ++column)
                rows[row * n + column] -= factor * rows[pivot * n + column];
            right[row] -= factor * right[pivot];
        }
    }
    for (std::size_t row = n; row-- > 0;) {
        for (std::size_t column = row + 1; column < n; ++column)
            right[row] -= rows[row * n + column] * right[column];
        right[row] /= rows[row * n + row];
    }
    return right;
}

/// A beam on soil that may pull, solved together with the soil. The iteration's fixed point, k = |p / s|, is the
/// coupled solution only where pressure and settlement have one sign, and its test of 1/50 of the largest pressure
/// leaves the small pressures loose. Here each footing keeps the modulus k that the iteration has found and rests at
/// w0, p = k (w - w0), so that its pressure may pull where it settles. The footings' pressures depend on the rests
/// linearly, p = p0 + P w0, and they settle as they deflect, C p = w, when
///
///     (I - (C - 1/k) P) w0 = (C - 1/k) p0,
///
/// which takes one solution of the beam for each footing and one more.
class CoupledSoil {
public:
    CoupledSoil(ComputationModel beam, const LayeredSoil& soil, const std::vector<int>& starts,
                const Progress& progress)
        : beam_(std::move(beam)), soil_(soil), starts_(starts), progress_(progress) {}

    Solutions solve() {
        Solutions solutions;
        for (int set = 0; set < soil_.setCount(); ++set)
            solutions.push_back(solveSet(set));
        return solutions;
    }

private:
    Solution solveSet(int set) {
        const std::size_t count = starts_.size();
        std::vector<double> flexibility; // 1/k, m3/kN
        for (std::size_t f = 0; f < count; ++f) {
            const float modulus = boundedModulus(f, set);
            forFooting(f, [&](Segment& segment) { segment.bedding[set] = modulus; });
            flexibility.push_back(1.0 / modulus);
        }
        const std::vector<double> loaded = pressuresOf(Solution(beam_, set, progress_));
        // Settlement less compression of the bedding, C v - v / k, m.
        const auto settledBeyond = [&](const std::vector<double>& pressures) {
            const std::vector<float> asFloat(pressures.begin(), pressures.end());
            const std::vector<float> settled = soil_.Setzen(asFloat, set);
            std::vector<double> beyond(count);
            for (std::size_t f = 0; f < count; ++f)
                beyond[f] = settled[f] - flexibility[f] * pressures[f];
            return beyond;
        };

        std::vector<double> matrix(count * count);
        for (std::size_t j = 0; j < count; ++j) {
            // A rest that changes the pressure by about as much as the first cycle assumes, m.
            const double unit = firstPressure * flexibility[j];
            forFooting(j, [&](Segment& segment) { segment.rest[set] = static_cast<float>(unit); });
            std::vector<double> perRest = pressuresOf(Solution(beam_, set, progress_));
            forFooting(j, [&](Segment& segment) { segment.rest[set] = 0; });
            for (std::size_t f = 0; f < count; ++f)
                perRest[f] = (perRest[f] - loaded[f]) / unit;
            const std::vector<double> column = settledBeyond(perRest);
            for (std::size_t f = 0; f < count; ++f)
                matrix[f * count + j] = (f == j ? 1 : 0) - column[f];
        }
        const auto rests = solvedDense(std::move(matrix), settledBeyond(loaded));
        if (!rests)
            throw Stop{Message::Singular};
        for (std::size_t footing = 0; footing < count; ++footing)
            forFooting(footing, [&](Segment& segment) { segment.rest[set] = static_cast<float>((*rests)[footing]); });
        return Solution(beam_, set, progress_);
    }

    /// Beam and soil agree for any modulus of a footing: it only shapes the pressure within the footing,
    /// p = k (w - w0), which turns with the beam as a rotational spring of k b a³ / 12. The iteration's |p / s| grows
    /// without bound where the settlement passes zero and vanishes where the pressure does; the footing keeps it only
    /// between its moduli under a uniform pressure on every footing, 1 / Σ C_fj, and under its own alone, 1 / C_ff.
    float boundedModulus(std::size_t footing, int set) const {
        double underAll = 0; // m3/kN
        for (std::size_t loaded = 0; loaded < starts_.size(); ++loaded)
            underAll += soil_.flexibility(footing, loaded, set);
        const double underOwn = soil_.flexibility(footing, footing, set);
        const double iterated = beam_.segments[starts_[footing]].bedding[set];
        return static_cast<float>(std::clamp(iterated, 1 / underAll, 1 / underOwn));
    }

    template <typename Change>
    void forFooting(std::size_t footing, Change change) {
        const int first = starts_[footing];
        for (int segment = first; segment < Nextib(beam_.nodes, first); ++segment)
            change(beam_.segments[segment]);
    }

    /// The mean pressure on every footing, its force over its area. At a support, too, the bedding presses with
    /// k (0 - w0).
    std::vector<double> pressuresOf(const Solution& solution) const {
        std::vector<double> pressures;
        for (const int first : starts_) {
            double force = 0, length = 0;
            for (int segment = first; segment < Nextib(beam_.nodes, first); ++segment) {
                const double start = solution.valuesAt({segment, Side::Right}).pressure;
                const double end = solution.valuesAt({segment + 1, Side::Left}).pressure;
                force += (start + end) / 2 * beam_.segments[segment].length;
                length += beam_.segments[segment].length;
            }
            pressures.push_back(force / length);
        }
        return pressures;
    }

    ComputationModel beam_;
    const LayeredSoil& soil_;
    const std::vector<int>& starts_;
    const Progress& progress_;
};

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

            const auto converged = [&] { return Reepss(assumed, Resohl()); };
            Pass pass = solveAllSets(Stage::Settling);
            if (attempt_.mode <= UpliftMode::AllowTension) {
                if (pass == Pass::Unconfirmed && converged())
                    return CoupledSoil(beam_, soil_, starts_, progress_).solve();
            } else {
                const auto confirmed = confirmedPass(
                    pass, [&] { return solveAllSets(Stage::Converged); }, converged);
                // A contact that never settles fails the attempt as a failed uplift iteration does; the last
                // attempt keeps its solutions, and the list marks the iteration as failed.
                if (!confirmed)
                    return attempt_.isLast ? std::optional(solutions_) : std::nullopt;
                pass = *confirmed;
            }
            if (pass == Pass::Failed)
                return std::nullopt;
            if (pass == Pass::Final)
                return solutions_;
        }
        // Beam and soil that may pull are solved together, which needs no fixed point: where much of the soil pulls,
        // |p / s| may wander from cycle to cycle, and the last moduli serve as well as any within the soil's.
        if (attempt_.mode <= UpliftMode::AllowTension)
            return CoupledSoil(beam_, soil_, starts_, progress_).solve();
        throw Stop{Message::SettlementDiverges};
    }

private:
    enum class Stage { Settling, Converged };

    using Pass = SettlementPass;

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
