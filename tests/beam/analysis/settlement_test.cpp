#include "checks.h"

#include "beam/analysis/settlement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace beam::checks {
namespace {

using Matrix = std::vector<std::vector<double>>;

/// Gauss-Jordan with the right side as the last column.
std::vector<double> solve(Matrix rows) {
    for (std::size_t pivot = 0; pivot < rows.size(); ++pivot) {
        const auto magnitude = [pivot](const auto& row) { return std::abs(row[pivot]); };
        std::swap(rows[pivot], *std::ranges::max_element(rows.begin() + pivot, rows.end(), {}, magnitude));
        for (auto& row : rows) {
            const double factor = &row == &rows[pivot] ? 0 : row[pivot] / rows[pivot][pivot];
            for (std::size_t column = 0; column < row.size(); ++column)
                row[column] -= factor * rows[pivot][column];
        }
    }
    std::vector<double> solution;
    for (const auto& row : rows)
        solution.push_back(row.back() / row[solution.size()]);
    return solution;
}

/// A free beam of one section on one layer under point loads; m, kN.
struct CoupledBeam {
    double length = 10;
    double stiffness = usualStiffness; ///< EI, kNm2; the builder's rectangles are as stiff as they are wide
    double width = 1;
    double depth = 6; ///< of the layer's bottom
    double modulus = 10000;
    std::vector<std::pair<double, double>> forces{{3.75, 1000}}; ///< where and how much
};

/// Beam and soil solved together in one system, the soil's flexibility in closed form.
class CoupledSolution {
public:
    explicit CoupledSolution(const CoupledBeam& beam) : beam_(beam), strip_(beam.length / strips) {
        // Unknown: the strips' pressures, and the deflection and slope at the left end.
        Matrix rows;
        std::vector<double> forces(strips + 3), moments(strips + 3);
        for (int i = 0; i < strips; ++i) {
            auto& row = rows.emplace_back();
            for (int j = 0; j < strips; ++j)
                row.push_back(settlement(i, j) / beam.modulus + strip_ * beam.width * bent(centre(i) - centre(j)));
            double loaded = 0;
            for (const auto& [x, force] : beam.forces)
                loaded += force * bent(centre(i) - x);
            row.insert(row.end(), {-1, -centre(i), loaded});
            forces[i] = strip_ * beam.width;
            moments[i] = strip_ * beam.width * centre(i);
        }
        for (const auto& [x, force] : beam.forces) {
            forces.back() += force;
            moments.back() += force * x;
        }
        rows.insert(rows.end(), {forces, moments});
        unknowns_ = solve(rows);
    }

    double deflection(double x) const {
        double sum = unknowns_[strips] + unknowns_[strips + 1] * x;
        for (const auto& [at, force] : beam_.forces)
            sum += force * bent(x - at);
        for (int j = 0; j < strips; ++j)
            sum -= unknowns_[j] * strip_ * beam_.width * bent(x - centre(j));
        return sum;
    }

    double moment(double x) const {
        double sum = 0;
        for (const auto& [at, force] : beam_.forces)
            sum -= force * std::max(x - at, 0.0);
        for (int j = 0; j < strips; ++j)
            sum += unknowns_[j] * strip_ * beam_.width * std::max(x - centre(j), 0.0);
        return sum;
    }

    /// The part of the soil's force that pulls where the soil settles.
    double pulledShare() const {
        double pulled = 0, total = 0;
        for (int j = 0; j < strips; ++j) {
            total += std::abs(unknowns_[j]);
            pulled += unknowns_[j] < 0 && deflection(centre(j)) > 0 ? -unknowns_[j] : 0;
        }
        return pulled / total;
    }

private:
    static constexpr int strips = 160;

    double centre(int i) const { return (i + 0.5) * strip_; }

    /// The deflection that a unit force leaves at this distance to its right.
    double bent(double distance) const { return std::pow(std::max(distance, 0.0), 3) / (6 * beam_.stiffness); }

    /// Steinbrenner's closed integral over the depth, for a corner; odd in both sides.
    double corner(double a, double b) const {
        const double depth = beam_.depth;
        const double top = std::hypot(a, b);
        const double bottom = std::hypot(a, b, depth);
        const auto term = [&](double side) {
            return side * std::log((bottom - side) * (top + side) / ((bottom + side) * (top - side)));
        };
        return (depth * std::atan(a * b / (depth * bottom)) + b / a * term(a) + a / b * term(b)) /
               (2 * std::numbers::pi);
    }

    double settlement(int at, int loaded) const {
        double sum = 0;
        for (const double offset : {-0.37, 0.37}) {
            const double start = centre(loaded) - strip_ / 2 - centre(at) - offset * strip_;
            for (const double side : {0.13 * beam_.width, 0.87 * beam_.width})
                sum += corner(start + strip_, side) - corner(start, side);
        }
        return sum / 2;
    }

    CoupledBeam beam_;
    double strip_;
    std::vector<double> unknowns_;
};

/// The greatest deviations, as parts of the peaks: on soil that may pull the beam is solved with the soil, and only
/// the footings' size and the strips' stand between them.
struct Tolerances {
    double deflection;
    double moment = 0.02;
};

void expectCoupledSolution(const Course& course, int set, const CoupledSolution& coupled, Tolerances tolerances) {
    const auto deflection = [&](float x, Side) { return coupled.deflection(x); };
    const auto moment = [&](float x, Side) { return coupled.moment(x); };
    EXPECT_LT(deviation(course, &Values::deflection, deflection, set), tolerances.deflection);
    EXPECT_LT(deviation(course, &Values::moment, moment, set), tolerances.moment);
}

TEST(Settlement, AgreesWithACoupledSolution) {
    const BeamBuilder beam = BeamBuilder().part(10, rectangle(200, 60)).force(3.75f, 1000);
    const CoupledBeam wide{.stiffness = 2 * usualStiffness, .width = 2};
    CoupledBeam stiffer = wide;
    stiffer.modulus = 14000;
    expectCoupledSolution(courseOf(BeamBuilder(beam).layers({{6, 10000}})), 0, CoupledSolution(wide), {0.002, 0.0015});

    // Each set settles on its own moduli, not only the one whose iteration converges first.
    const Course twoSets = courseOf(BeamBuilder(beam).layers({{6, 10000, 14000}}));
    expectCoupledSolution(twoSets, 0, CoupledSolution(wide), {0.002, 0.0015});
    expectCoupledSolution(twoSets, 1, CoupledSolution(stiffer), {0.002, 0.0015});
}

TEST(Settlement, IsExactUnderANarrowBeamAndOnAThickLayer) {
    // The stress under a point changes much within the depth of a beam's width.
    const Course narrow = courseOf(BeamBuilder().part(10, rectangle(30, 60)).force(3.75f, 1000).layers({{6, 10000}}));
    expectCoupledSolution(narrow, 0, CoupledSolution({.stiffness = 0.3 * usualStiffness, .width = 0.3}), {0.01});

    // 20 m of soil under a beam of 8 m with its loads near the ends: a fine integration gives min M = -609.9 kNm.
    Section stiffness = rectangle(80, 60);
    stiffness.elasticity = 3e7f;
    stiffness.inertia = 0.014f;
    Model model = BeamBuilder().part(8, stiffness).force(7.9f, 900).force(2, 700).layers({{20, 40000}}).build();
    model.parts[0].shape = SectionShape::Stiffness;
    const CoupledSolution coupled({.length = 8,
                                   .stiffness = 3e7 * 0.014,
                                   .width = 0.8,
                                   .depth = 20,
                                   .modulus = 40000,
                                   .forces = {{7.9, 900}, {2, 700}}});
    const Course thick = calculated(model).combinations.front().course;
    expectCoupledSolution(thick, 0, coupled, {0.01});
    const auto [least, greatest] = extremesOf(thick, 0)[&Values::moment];
    EXPECT_NEAR(least.values.moment, -609.9, 0.02 * 609.9);
}

TEST(Settlement, FollowsASoilThatPullsWhereItSettles) {
    // A soft beam under one load in the middle of a thick layer: its ends rise from the bowl that the load settles
    // and pull at the soil, which no bedding modulus expresses.
    const CoupledSolution coupled({.stiffness = 0.1 * usualStiffness, .depth = 20, .forces = {{5, 1600}}});
    ASSERT_GT(coupled.pulledShare(), 0.05);
    const BeamBuilder beam = BeamBuilder().part(10, rectangle(100, 60 * std::cbrt(0.1f))).force(5, 1600);
    expectCoupledSolution(courseOf(BeamBuilder(beam).layers({{20, 10000}})), 0, coupled, {0.005, 0.01});
}

TEST(Settlement, EveryCombinationRunsItsOwnCyclesAndLiftsOff) {
    BeamBuilder builder = BeamBuilder().uplift(UpliftMode::Iterate).part(8).layers({{2, 15000}, {5, 40000}});
    builder.force(1.5f, 600).force(7, 600, LoadCase::Live);
    const CombinationResults alone = calculated(builder.build()).combinations.front();

    int cycles = 0;
    const auto count = [&](Counter counter, int value) {
        cycles = counter == Counter::SettlementCycle ? value : cycles;
    };
    builder.combination({LoadCase::Permanent, LoadCase::Live}).combination({LoadCase::Permanent});
    const Results results = std::get<Results>(Mivork(builder.build(), count));

    EXPECT_EQ(results.combinations[1].course, alone.course);
    EXPECT_FALSE(alone.upliftFailed);
    EXPECT_EQ(valuesAt(alone.course, 7).pressure, 0);
    EXPECT_TRUE(cycles > 2 && cycles < 30) << cycles;
}

TEST(Settlement, GivesUpAContactThatNeverSettlesOnceThePressuresHaveConverged) {
    struct Case {
        int unconfirmed; ///< renewed passes that take more than two solutions before one confirms
        bool convergedThroughout;
        std::optional<SettlementPass> outcome;
        int renewals;
    };
    const auto never = std::numeric_limits<int>::max();
    for (const Case& c : {Case{never, true, std::nullopt, maxConfirmingPasses},
                          Case{maxConfirmingPasses - 1, true, SettlementPass::Final, maxConfirmingPasses},
                          Case{never, false, SettlementPass::Unconfirmed, 1}}) {
        int renewals = 0;
        const auto renew = [&] {
            return ++renewals > c.unconfirmed ? SettlementPass::Final : SettlementPass::Unconfirmed;
        };
        const auto converged = [&] { return c.convergedThroughout || renewals == 0; };
        EXPECT_EQ(confirmedPass(SettlementPass::Unconfirmed, renew, converged), c.outcome) << c.unconfirmed;
        EXPECT_EQ(renewals, c.renewals) << c.unconfirmed;
    }
    int failedRenewals = 0;
    EXPECT_EQ(confirmedPass(
                  SettlementPass::Failed, [&] { return ++failedRenewals, SettlementPass::Final; }, [] { return true; }),
              SettlementPass::Failed);
    EXPECT_EQ(failedRenewals, 0);
}
}
}
