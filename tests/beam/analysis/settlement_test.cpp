#include "checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

/// Beam and soil solved together in one system, for one force on one layer.
class CoupledSolution {
public:
    static constexpr double length = 10, depth = 6, force = 1000, forceX = 3.75;

    /// `width` in m; the beam is 60 cm high.
    CoupledSolution(double soilModulus, double width) : width_(width) {
        // Unknown: the strips' pressures, and the deflection and slope at the left end.
        Matrix rows;
        std::vector<double> forces(strips + 3), moments(strips + 3);
        for (int i = 0; i < strips; ++i) {
            auto& row = rows.emplace_back();
            for (int j = 0; j < strips; ++j)
                row.push_back(settlement(i, j) / soilModulus + strip * width_ * bent(centre(i) - centre(j)));
            row.insert(row.end(), {-1, -centre(i), force * bent(centre(i) - forceX)});
            forces[i] = strip * width_;
            moments[i] = strip * width_ * centre(i);
        }
        forces.back() = force;
        moments.back() = force * forceX;
        rows.insert(rows.end(), {forces, moments});
        unknowns_ = solve(rows);
    }

    double deflection(double x) const {
        double sum = unknowns_[strips] + unknowns_[strips + 1] * x + force * bent(x - forceX);
        for (int j = 0; j < strips; ++j)
            sum -= unknowns_[j] * strip * width_ * bent(x - centre(j));
        return sum;
    }

    double moment(double x) const {
        double sum = -force * std::max(x - forceX, 0.0);
        for (int j = 0; j < strips; ++j)
            sum += unknowns_[j] * strip * width_ * std::max(x - centre(j), 0.0);
        return sum;
    }

private:
    static constexpr int strips = 40;
    static constexpr double strip = length / strips;

    static double centre(int i) { return (i + 0.5) * strip; }

    /// The deflection that a unit force leaves at this distance to its right.
    double bent(double distance) const { return std::pow(std::max(distance, 0.0), 3) / (6 * width_ * usualStiffness); }

    /// Steinbrenner's closed integral over the depth, for a corner; odd in both sides.
    static double corner(double a, double b) {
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
            const double start = centre(loaded) - strip / 2 - centre(at) - offset * strip;
            for (const double side : {0.13 * width_, 0.87 * width_})
                sum += corner(start + strip, side) - corner(start, side);
        }
        return sum / 2;
    }

    double width_;
    std::vector<double> unknowns_;
};

/// The greatest deviations that the sublayers allow, as parts of the peaks.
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
    expectCoupledSolution(courseOf(BeamBuilder(beam).layers({{6, 10000}})), 0, {10000, 2}, {0.005});

    // The set that converges first ends the iteration, which leaves the other one a little less exact.
    const Course twoSets = courseOf(BeamBuilder(beam).layers({{6, 10000, 14000}}));
    expectCoupledSolution(twoSets, 0, {10000, 2}, {0.01});
    expectCoupledSolution(twoSets, 1, {14000, 2}, {0.01});
}

TEST(Settlement, IsCoarseWhereTheSublayersAreAsThickAsTheBeamIsWide) {
    // Sublayers of 30 cm: the stress under a point changes much within one of them.
    const Course narrow = courseOf(BeamBuilder().part(10, rectangle(30, 60)).force(3.75f, 1000).layers({{6, 10000}}));
    expectCoupledSolution(narrow, 0, {10000, 0.3}, {0.07, 0.25});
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

}
}
