#pragma once

#include "column/analysis/transfer_matrix.h"

#include <array>
#include <vector>

namespace column {

/// The symmetric equations of a chain of bars: a displacement and a rotation for each node, counted from 0.
class BandSystem {
public:
    explicit BandSystem(int nodeCount);

    static int displacementOf(int node) { return 2 * node; }
    static int rotationOf(int node) { return 2 * node + 1; }

    /// Adds the bar between `upperNode` and the next node.
    void add(int upperNode, const SegmentRelation& bar);

    void addSpring(int equation, Real stiffness);

    /// Makes `value` the solution of an equation. All bars must have been added.
    void prescribe(int equation, Real value);

    /// Factorises the matrix. Returns whether it is positive definite, which is to say that the chain is stable.
    [[nodiscard]] bool Tria();

    /// Solves the factorised system; equations with a zero pivot are left as they are.
    std::vector<Real> Backs() const;

private:
    static constexpr int bandWidth = 4;

    int size() const { return static_cast<int>(rows_.size()); }
    /// How many entries of the band lie inside the matrix in this row.
    int widthAt(int row) const;

    std::vector<std::array<Real, bandWidth>> rows_; ///< rows_[i][j] is K(i, i + j)
    std::vector<Real> loads_;
};

}
