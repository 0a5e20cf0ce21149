/*
 * Assembles, factorises and solves symmetric banded equations, of which only the diagonal and the
 * three entries to its right are stored. Bars and springs are added first, then values prescribed;
 * the factorisation overwrites the matrix, and the solution reads those factors.
 */
#include "column/analysis/band_system.h"

#include <algorithm>
#include <cmath>

namespace column {
namespace {

/// The pivot of a mechanism is a rounding error of either sign. Below this share of its diagonal a pivot is zero.
constexpr Real negligiblePivot = 1e-11;

}

BandSystem::BandSystem(int nodeCount) : rows_(2 * nodeCount), loads_(2 * nodeCount) {}

int BandSystem::widthAt(int row) const {
    return std::min(bandWidth, size() - row);
}

// Neighbouring bars overlap in the two equations of their common node, where their stiffnesses add
// up.
void BandSystem::add(int upperNode, const SegmentRelation& bar) {
    const int first = displacementOf(upperNode);
    for (int i = 0; i < bandWidth; ++i) {
        for (int j = i; j < bandWidth; ++j)
            rows_[first + i][j - i] += bar.stiffness[i][j];
        loads_[first + i] += bar.load[i];
    }
}

void BandSystem::addSpring(int equation, Real stiffness) {
    rows_[equation][0] += stiffness;
}

void BandSystem::prescribe(int equation, Real value) {
    rows_[equation][0] = 1;
    loads_[equation] = value;
    // The known value's share moves to the right-hand side of the neighbouring equations, and
    // clearing the coupling keeps the matrix symmetric.
    for (int j = 1; j < bandWidth; ++j) {
        if (equation + j < size())
            loads_[equation + j] -= std::exchange(rows_[equation][j], 0) * value;
        if (equation - j >= 0)
            loads_[equation - j] -= std::exchange(rows_[equation - j][j], 0) * value;
    }
}

bool BandSystem::Tria() {
    // Elimination shrinks the diagonal, so the pivots are judged against a copy of the entries
    // before it.
    const auto original = rows_;
    bool definite = true;
    for (int i = 0; i < size(); ++i) {
        auto& row = rows_[i];
        const Real pivot = row[0];
        definite = definite && pivot > negligiblePivot * std::abs(original[i][0]);
        if (pivot == 0)
            continue;
        // For the rows 4 2 and 2 3 the multiplier is 0.5 and the second pivot 3 - 0.5 * 2 = 2.
        for (int j = 1; j < widthAt(i); ++j) {
            const Real multiplier = row[j] / pivot;
            for (int k = j; k < widthAt(i); ++k)
                rows_[i + j][k - j] -= multiplier * row[k];
            // The multiplier may replace the entry only now, as the loop above still needs the old
            // value.
            row[j] = multiplier;
        }
    }
    return definite;
}

std::vector<Real> BandSystem::Backs() const {
    std::vector<Real> solution = loads_;
    // The division by the pivot comes after the subtractions, which need the undivided value.
    // Loads 8 and 7 on that example give 2 and 1.5 here, and 1.25 and 1.5 after the backward pass.
    for (int i = 0; i < size(); ++i) {
        for (int j = 1; j < widthAt(i); ++j)
            solution[i + j] -= rows_[i][j] * solution[i];
        if (rows_[i][0] != 0)
            solution[i] /= rows_[i][0];
    }
    for (int i = size() - 2; i >= 0; --i) {
        for (int j = 1; j < widthAt(i); ++j)
            solution[i] -= rows_[i][j] * solution[i + j];
    }
    return solution;
}

}
