#include "beam/analysis/band_solver.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace beam {

namespace {

constexpr std::size_t blockSize = 4;
constexpr std::size_t windowRows = 6;
constexpr double leastPivot = 1.0e-9f;

/// Rows whose factors all begin at the same segment's constants.
using Window = std::span<Equation>;

double largestFactor(const Equation& equation) {
    double largest = 0;
    for (const double factor : equation.factors)
        largest = std::max(largest, std::abs(factor));
    return largest;
}

/// Scales every row to the largest factor of the whole system, since the rows have different units.
[[nodiscard]] bool equilibrate(EquationSystem& equations) {
    double largest = 0;
    for (const Equation& equation : equations)
        largest = std::max(largest, largestFactor(equation));

    for (Equation& equation : equations) {
        const double scale = largest / largestFactor(equation);
        if (!std::isfinite(scale))
            return false;
        for (double& factor : equation.factors)
            factor *= scale;
        equation.rightSide *= scale;
    }
    return true;
}

/// Brings the row with the largest factor at the pivot to the pivot. A smaller one that is merely usable would do in
/// exact arithmetic, but its multiples swamp the rows below: beside a short stretch that has lifted off, the moment
/// and shear force then jump by whole kNm and kN at nodes without load.
[[nodiscard]] bool Zeitau(Window window, std::size_t pivot) {
    const Window candidates = window.subspan(pivot);
    const auto largest =
        std::ranges::max_element(candidates, {}, [pivot](const Equation& row) { return std::abs(row.factors[pivot]); });
    std::swap(candidates.front(), *largest);
    return std::abs(candidates.front().factors[pivot]) >= leastPivot;
}

/// Removes one segment's constants from the rows below their pivots.
[[nodiscard]] bool eliminate(Window window) {
    for (std::size_t pivot = 0; pivot < blockSize; ++pivot) {
        if (!Zeitau(window, pivot))
            return false;
        const Equation& pivotRow = window[pivot];
        for (Equation& row : window.subspan(pivot + 1)) {
            const double multiple = row.factors[pivot] / pivotRow.factors[pivot];
            for (std::size_t column = 0; column < row.factors.size(); ++column)
                row.factors[column] -= multiple * pivotRow.factors[column];
            row.rightSide -= multiple * pivotRow.rightSide;
        }
    }
    return true;
}

/// The rows that are left over begin at the next segment's constants from now on.
void shiftToNextSegment(Window rows) {
    for (Equation& row : rows) {
        std::copy(row.factors.begin() + blockSize, row.factors.end(), row.factors.begin());
        std::fill(row.factors.begin() + blockSize, row.factors.end(), 0.0);
    }
}

std::vector<std::array<double, blockSize>> substituteBack(const EquationSystem& equations) {
    std::vector<std::array<double, blockSize>> constants(equations.size() / blockSize);
    std::array<double, 2 * blockSize> known{}; // this segment's constants, then the next one's
    for (std::size_t segment = constants.size(); segment-- > 0;) {
        for (std::size_t pivot = blockSize; pivot-- > 0;) {
            const Equation& row = equations[segment * blockSize + pivot];
            double sum = 0;
            for (std::size_t column = pivot + 1; column < known.size(); ++column)
                sum += row.factors[column] * known[column];
            known[pivot] = (row.rightSide - sum) / row.factors[pivot];
        }
        std::copy_n(known.begin(), blockSize, constants[segment].begin());
        std::ranges::copy(constants[segment], known.begin() + blockSize);
    }
    return constants;
}

}

std::optional<std::vector<std::array<double, 4>>> Reglsy(EquationSystem equations) {
    if (!equilibrate(equations))
        return std::nullopt;

    for (std::size_t top = 0; top < equations.size(); top += blockSize) {
        const Window window = Window(equations).subspan(top, std::min(windowRows, equations.size() - top));
        if (!eliminate(window))
            return std::nullopt;
        shiftToNextSegment(window.subspan(blockSize));
    }
    return substituteBack(equations);
}

}
