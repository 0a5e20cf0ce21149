/*
 * Turns beam fields under axial compression into one stiffness relation between the end
 * displacements and end forces of a segment. Each field becomes a transfer matrix and load vector,
 * whose coefficients come from a power series or from closed forms depending on the compression.
 * The transfers are multiplied in order from start to end, and the product is then solved for the
 * end forces. An unsolvable chain comes back as an empty optional.
 */
#include "column/analysis/transfer_matrix.h"

#include <algorithm>
#include <vector>

namespace column {
namespace {

/// c_i = Σ u^k / (2k + i − 1)! with u = L² N / EI; c1 is cos ε and c2 is sin ε / ε with ε = √−u.
struct Coefficients {
    Real c1, c2, c3, c4, c5, c6;
};

/// For |u| ≤ 1, where the closed forms cancel. Term k of c_i is term k − 1 times u / ((j − 1) j) with j = i − 1 + 2k;
/// the six series share most of these ratios, so each is divided out once.
Coefficients bySeries(Real u) {
    constexpr int terms = 9;
    constexpr int orders = 6;
    // Highest index read below: order 5 with k = 8 gives 5 + 16 = 21.
    constexpr int largestJ = orders - 1 + 2 * (terms - 1);
    std::array<Real, largestJ + 1> ratio{};
    // Starts at 2, the lowest index read (order 0, k = 1); j = 1 would divide by zero.
    for (int j = 2; j <= largestJ; ++j)
        ratio[j] = u / Real((j - 1) * j);

    std::array<Real, orders> sums{};
    Real leadingTerm = 1;
    for (int order = 0; order < orders; ++order) {
        Real term = leadingTerm;
        sums[order] = term;
        for (int k = 1; k < terms; ++k) {
            // For c3 (order 2) the first step takes ratio[4] = u / 12, turning 1/2 into u / 24 = u
            // / 4!.
            term *= ratio[order + 2 * k];
            sums[order] += term;
        }
        leadingTerm /= Real(order + 1);
    }
    return {sums[0], sums[1], sums[2], sums[3], sums[4], sums[5]};
}

// Needs u < 0, since it divides by powers of e.
Coefficients byClosedForm(Real u) {
    const Real e = std::sqrt(-u);
    const Real e2 = e * e;
    const Real sine = std::sin(e);
    const Real cosine = std::cos(e);
    return {.c1 = cosine,
            .c2 = sine / e,
            .c3 = (1 - cosine) / e2,
            .c4 = (e - sine) / (e2 * e),
            .c5 = (e2 / 2 - 1 + cosine) / (e2 * e2),
            .c6 = (e2 * e / 6 - e + sine) / (e2 * e2 * e)};
}

Transfer chain(std::span<const Transfer> transfers) {
    Transfer whole;
    for (std::size_t i = 0; i < whole.matrix.size(); ++i)
        whole.matrix[i][i] = 1;
    // The later matrix stands on the left, and the load gathered so far is carried through the
    // next field before that field's own load is added. An empty span leaves the identity.
    for (const Transfer& next : transfers)
        whole = {Matrm4(next.matrix, whole.matrix), next.carry(whole.load)};
    return whole;
}

}

Vector4 Transfer::carry(const Vector4& start) const {
    Vector4 end{};
    for (std::size_t i = 0; i < end.size(); ++i) {
        for (std::size_t k = 0; k < start.size(); ++k)
            end[i] += matrix[i][k] * start[k];
        end[i] += load[i];
    }
    return end;
}

Transfer Abma4(const Field& field) {
    const Real n = std::min<Real>(field.axialForce, 0);
    const Real ei = field.rigidity;
    const Real l = field.length;
    const Real l2 = l * l;
    const Real l3 = l2 * l;
    // With l = 2, n = −500 and EI = 1000, u = −2 takes the closed form. Without compression u = 0,
    // and the series yields the plain beam factors 1, 1, 1/2, 1/6, 1/24, 1/120.
    const Real u = l2 * n / ei;
    const auto [c1, c2, c3, c4, c5, c6] = u >= -1 ? bySeries(u) : byClosedForm(u);

    const Real q = field.loadStart;
    const Real dq = field.loadEnd - field.loadStart;
    const Real psi = field.inclination;
    const Real kappa = field.curvature;

    Transfer transfer;
    transfer.matrix[Displacement] = {1, c2 * l, -c4 * l3 / ei, -c3 * l2 / ei};
    transfer.matrix[Slope] = {0, c1, -c3 * l2 / ei, -c2 * l / ei};
    // V is taken across the undeformed axis, so only the line load changes it; the axial force
    // enters through the moment row.
    transfer.matrix[Shear] = {0, 0, 1, 0};
    transfer.matrix[Moment] = {0, -n * c2 * l, c2 * l, c1};
    transfer.load[Displacement] = (c5 * q + c6 * dq) * l3 * l / ei + (1 - c2) * l * psi + c3 * kappa * l2;
    transfer.load[Slope] = (c4 * q + c5 * dq) * l3 / ei + c2 * l * kappa + (1 - c1) * psi;
    transfer.load[Shear] = -(field.loadStart + field.loadEnd) * l / 2;
    transfer.load[Moment] = c2 * l * psi * n - (c3 * q + c4 * dq) * l2 - c3 * kappa * l2 * n;
    return transfer;
}

std::optional<SegmentRelation> Stama(std::span<const Field> fields, const SegmentEnds& ends) {
    std::vector<Transfer> transfers;
    transfers.reserve(fields.size());
    for (const Field& field : fields)
        transfers.push_back(Abma4(field));
    return Stama(transfers, ends);
}

std::optional<SegmentRelation> Stama(std::span<const Transfer> transfers, const SegmentEnds& ends) {
    Transfer whole = chain(transfers);
    whole.load[Moment] -= ends.offsetMoment;

    // The transfer relation, sorted into  forces · x = displacements · (y, 1).
    constexpr std::size_t atEnd = 2;
    constexpr std::size_t loadColumn = 4;
    Matrix<4, 4> forces{};
    Matrix<4, 5> displacements{};
    for (std::size_t i = 0; i < forces.size(); ++i) {
        const Vector4& row = whole.matrix[i];
        // Start forces move to the left side; the second unknown is −M, hence its unchanged sign.
        forces[i] = {-row[Shear], row[Moment], 0, 0};
        displacements[i] = {row[Displacement], row[Slope], 0, 0, whole.load[i]};
    }
    forces[Shear][atEnd] = -1;
    forces[Moment][atEnd + 1] = 1;
    displacements[Displacement][atEnd] = -1;
    displacements[Slope][atEnd + 1] = -1;

    const std::optional<Matrix<4, 5>> solved = Gausj4(forces, displacements);
    // An empty chain ends here: the identity does not tie displacements to forces.
    if (!solved)
        return std::nullopt;

    SegmentRelation relation;
    for (std::size_t i = 0; i < relation.load.size(); ++i) {
        for (std::size_t j = 0; j < loadColumn; ++j)
            relation.stiffness[i][j] = -(*solved)[i][j];
        relation.load[i] = -(*solved)[i][loadColumn];
    }
    // Offsets the start terms that the relation adds separately, so the sum still gives the solved
    // end forces. The indices here merely mean places 0 and 1.
    relation.load[Displacement] -= ends.startForce;
    relation.load[Slope] += ends.startMoment;
    return relation;
}

}
