/*
 * Follows the equilibrium of a column made of beam elements from the straight, unloaded bar up to
 * a target load factor. solve() raises the load in steps and lets newton() converge each one;
 * newton() gets residual and tangent from assemble(), which asks the section law of each element
 * for moments and stiffness at two Gauss points. A step counts only if the tangent at its solution
 * has a Cholesky factor, which keeps the path on the stable branch. The State handed through these
 * calls also keeps the centre strains as starting values. finish() then reads the end forces and
 * tests them against the section laws.
 */
#include "support/stable_column.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace support {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Freedom d of node k has the index 4 k + d in this order; support(), assemble() and the element's
// index lists all rely on it.
constexpr int dofsPerNode = 4; ///< v, v', w, w'

/// Two Gauss points on [0, 1], exact for the cubic of a curvature that runs linearly along the element.
struct GaussPoint {
    double position;
    double weight;
};
// The positions are (1 ∓ 1/√3) / 2. The weights add up to 1, so addElement() multiplies them by
// the element's length.
constexpr std::array<GaussPoint, 2> gaussPoints{{{0.2113248654051871, 0.5}, {0.7886751345948129, 0.5}}};

/// Cubic Hermite shape functions of an element of length h at ξ = x / h, for (u_top, u'_top, u_bottom, u'_bottom).
struct Shape {
    std::array<double, 4> slope;
    std::array<double, 4> curvature;

    // Both are derivatives by x, not by ξ, hence the divisions by h. At ξ = 0 the slopes are {0,
    // 1, 0, 0} and at ξ = 1 {0, 0, 0, 1}: the rotational freedoms are the true end slopes.
    Shape(double xi, double h)
        : slope{(-6 * xi + 6 * xi * xi) / h, 1 - 4 * xi + 3 * xi * xi, (6 * xi - 6 * xi * xi) / h,
                -2 * xi + 3 * xi * xi},
          curvature{(-6 + 12 * xi) / (h * h), (-4 + 6 * xi) / h, (6 - 12 * xi) / (h * h), (-2 + 6 * xi) / h} {}
};

/// Freedoms of one element reach no further apart than this, so the tangent is a band.
constexpr int halfBand = 2 * dofsPerNode - 1;

/// In place, within the band; false when the matrix is not positive definite.
bool choleskyFactor(std::vector<double>& a, int n) {
    // Pivots are judged against the largest diagonal term, so the test does not depend on the
    // units or size of the stiffness.
    double largest = 0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, a[i * n + i]);
    // Just the lower triangle is read and overwritten; the upper one keeps its old values. The
    // matrix must therefore be symmetric, and its product with a vector must be formed before this
    // call.
    for (int j = 0; j < n; ++j) {
        const int first = std::max(0, j - halfBand);
        double pivot = a[j * n + j];
        for (int k = first; k < j; ++k)
            pivot -= a[j * n + k] * a[j * n + k];
        // Written as a negation so that a NaN pivot is refused as well.
        if (!(pivot > 1e-13 * largest))
            return false;
        const double root = std::sqrt(pivot);
        a[j * n + j] = root;
        // Rows further down than the band hold zeros in this column, and the factor keeps them
        // zero, so they are skipped.
        for (int i = j + 1; i < std::min(n, j + halfBand + 1); ++i) {
            double sum = a[i * n + j];
            for (int k = std::max(first, i - halfBand); k < j; ++k)
                sum -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = sum / root;
        }
    }
    return true;
}

std::vector<double> choleskySolve(const std::vector<double>& l, int n, std::vector<double> b) {
    // Forward substitution with L, then backward with its transpose, which is read from the same
    // lower triangle with the indices swapped.
    for (int i = 0; i < n; ++i) {
        for (int k = std::max(0, i - halfBand); k < i; ++k)
            b[i] -= l[i * n + k] * b[k];
        b[i] /= l[i * n + i];
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int k = i + 1; k < std::min(n, i + halfBand + 1); ++k)
            b[i] -= l[k * n + i] * b[k];
        b[i] /= l[i * n + i];
    }
    return b;
}

}

double largestMagnitude(const std::vector<double>& values) {
    double largest = 0;
    for (const double value : values)
        largest = std::max(largest, std::abs(value));
    return largest;
}

// Neither the axial force nor the centre strain plays a part, and there is always a response. The
// tangent is stored by rows: dMy/dκy, dMy/dκz, dMz/dκy, dMz/dκz.
std::optional<SectionResponse> ElasticLaw::respond(double, double curvatureY, double curvatureZ, double) const {
    return SectionResponse{
        .my = stiffnessY_ * curvatureY, .mz = stiffnessZ_ * curvatureZ, .tangent = {stiffnessY_, 0, 0, stiffnessZ_}};
}

// `bending` yields the moments and stiffness in respond(); `ultimate` yields the strain plane that
// carries() holds against `limits` at `points`. Deformation and resistance can thus rest on
// different material laws.
ReinforcedLaw::ReinforcedLaw(FibreSection bending, FibreSection ultimate, StrainPoints points,
                             column::section::StrainLimits limits)
    : bending_(std::move(bending)), ultimate_(std::move(ultimate)), points_(std::move(points)), limits_(limits) {}

/// Newton's method on the centre strain, which the axial force grows with, kept inside the bracket found so far.
std::optional<double> ReinforcedLaw::balancingCentre(double n, double curvatureY, double curvatureZ,
                                                     double guess) const {
    const auto excess = [&](double centre) { return bending_.forcesUnder({centre, curvatureY, curvatureZ}).n - n; };
    // Relative for large forces and absolute near zero: n = -500 is met to about 5e-6, n = 0 to
    // 1e-8.
    const double tolerance = 1e-8 * (1 + std::abs(n));
    constexpr double nudge = 1e-9;
    double low = -infinity;
    double high = infinity;
    double centre = guess;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const double value = excess(centre);
        if (std::abs(value) < tolerance)
            return centre;
        (value > 0 ? high : low) = centre;
        const double slope = (excess(centre + nudge) - value) / nudge;
        // Where the section has no axial stiffness left, Newton's step is undefined. NaN fails the
        // comparison below and so leads to the fallback.
        double next = slope > 0 ? centre - value / slope : std::numeric_limits<double>::quiet_NaN();
        if (!(next > low && next < high)) {
            // With both bounds known the bracket is halved. With one known, the search moves on by
            // 0.002 beyond it until the sign changes.
            if (std::isfinite(low) && std::isfinite(high))
                next = (low + high) / 2;
            else
                next = std::isfinite(low) ? low + 0.002 + (low - centre) : high - 0.002 - (centre - high);
        }
        centre = next;
        // Past 10 % of strain the force counts as impossible to balance. From near zero, steps of
        // 0.002 get there after about 50 iterations, well within the 100 allowed.
        if (centre < -0.1 || centre > 0.1)
            return {};
    }
    return {};
}

std::optional<SectionResponse> ReinforcedLaw::respond(double n, double curvatureY, double curvatureZ,
                                                      double centreGuess) const {
    const std::optional<double> centre = balancingCentre(n, curvatureY, curvatureZ, centreGuess);
    if (!centre)
        return {};
    // The derivatives are forward differences: one evaluation at the solution and one more for
    // each of the three strain components.
    constexpr double nudge = 1e-8;
    const FibreForces at = bending_.forcesUnder({*centre, curvatureY, curvatureZ});
    const FibreForces byCentre = bending_.forcesUnder({*centre + nudge, curvatureY, curvatureZ});
    const FibreForces byY = bending_.forcesUnder({*centre, curvatureY + nudge, curvatureZ});
    const FibreForces byZ = bending_.forcesUnder({*centre, curvatureY, curvatureZ + nudge});
    const double nByCentre = (byCentre.n - at.n) / nudge;
    // Without axial stiffness the centre strain cannot make up for a change of curvature, and the
    // condensation below would divide by zero or change its sign.
    if (!(nByCentre > 0))
        return {};
    // The centre strain follows the curvatures so that N stays: condense it out.
    const std::array<double, 2> momentByCentre{(byCentre.my - at.my) / nudge, (byCentre.mz - at.mz) / nudge};
    const std::array<double, 2> nByCurvature{(byY.n - at.n) / nudge, (byZ.n - at.n) / nudge};
    const std::array<std::array<double, 2>, 2> momentByCurvature{
        {{(byY.my - at.my) / nudge, (byZ.my - at.my) / nudge}, {(byY.mz - at.mz) / nudge, (byZ.mz - at.mz) / nudge}}};
    // With 10 for dM/dκ, 2 for dM/dε, 2 for dN/dκ and 4 for dN/dε, the condensed stiffness is 10 -
    // 2 · 2 / 4 = 9: letting the centre strain follow softens the section.
    SectionResponse response{.my = at.my, .mz = at.mz, .centre = *centre};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            response.tangent[2 * i + j] = momentByCurvature[i][j] - momentByCentre[i] * nByCurvature[j] / nByCentre;
    // The differences leave the two mixed terms slightly unequal. Their mean keeps the tangent
    // symmetric, as choleskyFactor() needs, which reads one triangle alone.
    const double mixed = (response.tangent[1] + response.tangent[2]) / 2;
    response.tangent[1] = response.tangent[2] = mixed;
    return response;
}

bool ReinforcedLaw::carries(double n, double my, double mz) const {
    const std::optional<FibrePlane> plane =
        ultimate_.planeUnder({.n = static_cast<float>(n), .my = static_cast<float>(my), .mz = static_cast<float>(mz)});
    // No strain plane balances these forces, so the section does not carry them.
    if (!plane)
        return false;
    // Compression is negative, so `shortest` is the strain of the most compressed concrete point
    // and `longest` that of the least compressed or most stretched one.
    double shortest = infinity;
    double longest = -infinity;
    for (const auto& [y, z] : points_.concrete) {
        shortest = std::min(shortest, plane->strainAt(y, z));
        longest = std::max(longest, plane->strainAt(y, z));
    }
    double stretched = -infinity;
    for (const auto& [y, z] : points_.steel)
        stretched = std::max(stretched, plane->strainAt(y, z));
    constexpr double slack = 1e-7;
    const double crushing = limits_.concrete / 1000.0;
    // Interpolated at this share from the most compressed point to the opposite one, the strain
    // may not pass the peak strain. With a limit of 3.5 and a peak of 2 per mille the share is
    // 3/7: a strain of 0 on the far side allows 4/7 · 3.5 = 2, hence the full 3.5, while uniform
    // compression is allowed just 2.
    const double pivotShare = (limits_.concrete - column::section::peakStrain) / limits_.concrete;
    return shortest >= -crushing - slack && stretched <= limits_.steel / 1000.0 + slack &&
           (1 - pivotShare) * shortest + pivotShare * longest >= -column::section::peakStrain / 1000.0 - slack;
}

double StableColumn::Equilibrium::largestMoment() const {
    // Takes the resultant of both moments at each element end, so the result has no sign and no
    // direction.
    double largest = 0;
    for (const auto& pair : ends)
        for (const EndForces& end : pair)
            largest = std::max(largest, std::hypot(end.my, end.mz));
    return largest;
}

// What one Newton iteration reads and writes. solve() copies it as a whole before a trial, so that
// a failed step leaves the last equilibrium untouched.
struct StableColumn::State {
    std::vector<double> u;
    std::vector<std::array<double, gaussPoints.size()>>
        centres; ///< per element and Gauss point, the start of the next search
    // Dense, n by n and stored by rows, though just the band is filled. newton() overwrites its
    // lower triangle with the factor, so it is the tangent only between assemble() and the
    // factorisation.
    std::vector<double> stiffness;
    std::vector<double> residual;
    std::vector<std::array<double, 8>> elementForces; ///< v plane, then w plane
};

// 0 leaves the freedom loose, -1 holds it rigidly, and another negative value is a spring whose
// stiffness is its magnitude. A rotation about z belongs to v' and one about y to w'.
double StableColumn::support(int dof) const {
    const Node& node = nodes[dof / dofsPerNode];
    switch (dof % dofsPerNode) {
    case 0: return node.displacementY;
    case 1: return node.rotationZ;
    case 2: return node.displacementZ;
    default: return node.rotationY;
    }
}

bool StableColumn::isFixed(int dof) const {
    // The first two freedoms of a node, v and v', make up bending towards y. A direction that is
    // not examined is held at each node, whatever its supports say.
    const bool alongY = dof % dofsPerNode < 2;
    return (alongY ? !bendsY : !bendsZ) || support(dof) == -1;
}

namespace {

/// The element's freedoms in v (towards y) and in w (towards z): deflection and slope at its top, then at its bottom.
struct ElementDofs {
    std::array<int, 4> v;
    std::array<int, 4> w;
};

/// Adds a Gauss point's share of the tangent: the section's bending tangent `d`, which couples the planes, and the
/// geometric part of the axial force.
void addPointTangent(std::vector<double>& stiffness, int n, const ElementDofs& dofs, const Shape& shape, double weight,
                     double axial, const std::array<double, 4>& d) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const double cc = weight * shape.curvature[i] * shape.curvature[j];
            // Compression is negative and takes stiffness away. This term is what lets the tangent
            // lose its positive definiteness when the column buckles.
            const double geometric = weight * axial * shape.slope[i] * shape.slope[j];
            stiffness[dofs.v[i] * n + dofs.v[j]] += cc * d[3] + geometric;
            stiffness[dofs.w[i] * n + dofs.w[j]] += cc * d[0] + geometric;
            // The mixed terms are negative because curvatureY is -w'' while curvatureZ is v''. In
            // the w-w term the sign occurs twice and cancels.
            stiffness[dofs.v[i] * n + dofs.w[j]] -= cc * d[2];
            stiffness[dofs.w[i] * n + dofs.v[j]] -= cc * d[1];
        }
    }
}

}

/// Adds the internal forces of element `e` and its tangent, the geometric part with the axial force at `factor`.
bool StableColumn::addElement(State& state, std::size_t e, double factor) const {
    const int n = static_cast<int>(state.u.size());
    const std::vector<double>& u = state.u;
    const Element& element = elements[e];
    // Element e spans nodes e and e + 1, so neighbours share four freedoms. There must be one node
    // more than there are elements, in order along the column.
    const int top = static_cast<int>(e) * dofsPerNode;
    const ElementDofs dofs{{top, top + 1, top + 4, top + 5}, {top + 2, top + 3, top + 6, top + 7}};
    std::array<double, 8>& forces = state.elementForces[e];
    forces.fill(0);
    for (std::size_t g = 0; g < gaussPoints.size(); ++g) {
        const auto [xi, share] = gaussPoints[g];
        const double weight = share * element.length;
        const Shape shape(xi, element.length);
        // With second order switched off, the section law is given an axial force of 0 as well,
        // not just the geometric terms.
        const double axial = secondOrder ? factor * std::lerp(element.axialTop, element.axialBottom, xi) : 0;
        // The imperfection enters as a slope that is constant along the element. It gives the
        // axial force a lever arm but no curvature, so the bar is free of moments in its imperfect
        // shape.
        double slopeV = element.initialSlopeY;
        double slopeW = element.initialSlopeZ;
        double curvatureV = 0;
        double curvatureW = 0;
        for (int i = 0; i < 4; ++i) {
            slopeV += shape.slope[i] * u[dofs.v[i]];
            slopeW += shape.slope[i] * u[dofs.w[i]];
            curvatureV += shape.curvature[i] * u[dofs.v[i]];
            curvatureW += shape.curvature[i] * u[dofs.w[i]];
        }
        // A deflection w towards z shortens the fibres at +z: curvatureY = -w''. One towards y: curvatureZ = v''.
        const std::optional<SectionResponse> response =
            element.law->respond(axial, -curvatureW, curvatureV, state.centres[e][g]);
        // The section cannot balance these strains. The failure passes through assemble() and
        // newton() to solve(), which tries a smaller load step.
        if (!response)
            return false;
        // The next iteration, and the next load step, start their search for the centre strain
        // here.
        state.centres[e][g] = response->centre;
        for (int i = 0; i < 4; ++i) {
            // Virtual work: the moment acts on the curvature of each shape function, the axial
            // force on its slope. The w plane takes -My for the same reason that its curvature is
            // -w''.
            forces[i] += weight * (response->mz * shape.curvature[i] + axial * slopeV * shape.slope[i]);
            forces[4 + i] += weight * (-response->my * shape.curvature[i] + axial * slopeW * shape.slope[i]);
        }
        addPointTangent(state.stiffness, n, dofs, shape, weight, axial, response->tangent);
    }
    for (int i = 0; i < 4; ++i) {
        state.residual[dofs.v[i]] += forces[i];
        state.residual[dofs.w[i]] += forces[4 + i];
    }
    return true;
}

/// Springs add to the diagonal; a rigid support, or a plane that is not examined, holds its freedom at 0.
void StableColumn::applySupports(State& state) const {
    const int n = static_cast<int>(state.u.size());
    for (int dof = 0; dof < n; ++dof) {
        if (isFixed(dof)) {
            // Clearing the column along with the row keeps the matrix symmetric. It changes
            // nothing for the other freedoms, since the step of a held one is 0.
            for (int k = 0; k < n; ++k)
                state.stiffness[dof * n + k] = state.stiffness[k * n + dof] = 0;
            state.stiffness[dof * n + dof] = 1;
            state.residual[dof] = 0;
        } else {
            // Spring values are negative, so subtracting them adds stiffness: a support of -50
            // puts +50 on the diagonal and a force of 50 u into the residual.
            state.stiffness[dof * n + dof] -= support(dof);
            state.residual[dof] -= support(dof) * state.u[dof];
        }
    }
}

/// The residual of internal and external forces and the tangent, at the load factor `factor`.
bool StableColumn::assemble(State& state, double factor) const {
    // Starts from zero each time, because the factorisation of the previous iteration has
    // overwritten the matrix.
    std::ranges::fill(state.stiffness, 0.0);
    std::ranges::fill(state.residual, 0.0);
    for (std::size_t e = 0; e < elements.size(); ++e)
        if (!addElement(state, e, factor))
            return false;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        state.residual[k * dofsPerNode] -= factor * nodes[k].forceY;
        state.residual[k * dofsPerNode + 1] -= factor * nodes[k].momentZ;
        state.residual[k * dofsPerNode + 2] -= factor * nodes[k].forceZ;
        state.residual[k * dofsPerNode + 3] -= factor * nodes[k].momentY;
    }
    // Must come after the loads: it clears the residual of held freedoms, where a load on a rigid
    // support would otherwise remain and keep newton() from converging.
    applySupports(state);
    return true;
}

/// Converges from the state given; false when it does not or the tangent at the solution is not positive definite.
bool StableColumn::newton(State& state, double factor) const {
    const int n = static_cast<int>(state.u.size());
    double loads = 0;
    for (const Node& node : nodes)
        loads += std::abs(node.forceY) + std::abs(node.forceZ) + std::abs(node.momentY) + std::abs(node.momentZ);
    double axial = 0;
    for (const Element& element : elements)
        axial = std::max({axial, std::abs(element.axialTop), std::abs(element.axialBottom)});
    // Scales with the loads applied, and with a hundredth of the axial force in case there is
    // hardly any other load. Loads of 100 and an axial force of 500 at factor 1 give 1e-7 · (1 +
    // 100 + 5), about 1.1e-5.
    const double tolerance = 1e-7 * (1 + factor * (loads + 0.01 * axial));

    double previous = infinity;
    std::vector<double> step(n, 0.0);
    int halvings = 0;
    for (int iteration = 0; iteration < 60; ++iteration) {
        if (!assemble(state, factor))
            return false;
        const double size = largestMagnitude(state.residual);
        // After five halvings the iterate is accepted even with a larger residual, so that the
        // search can move on. The first iteration never halves, as `previous` is still infinite.
        if (size > 1.5 * previous && halvings < 5) {
            // Overshot across a kink of the section laws: go back half the way.
            ++halvings;
            // `step` holds the move last made, so taking off half of it goes back half the way: a
            // move of 8 mm shrinks to 4, then 2, then 1.
            for (int i = 0; i < n; ++i)
                state.u[i] -= (step[i] /= 2);
            continue;
        }
        // Factorised before the residual is tested, so that an equilibrium with an indefinite
        // tangent, one beyond the stable branch, is refused even when it is exact.
        if (!choleskyFactor(state.stiffness, n))
            return false;
        if (size < tolerance)
            return true;
        previous = size;
        halvings = 0;
        step = choleskySolve(state.stiffness, n, state.residual);
        for (int i = 0; i < n; ++i)
            state.u[i] -= step[i];
        // From here on `step` is the move actually made, as the halving above expects.
        for (double& s : step)
            s = -s;
    }
    return false;
}

/// The bar undeformed, at no load.
StableColumn::State StableColumn::straight() const {
    const int n = static_cast<int>(nodes.size()) * dofsPerNode;
    // The centre strains start at a slight compression of 0.1 per mille; each search then replaces
    // them by its own result.
    return {.u = std::vector<double>(n, 0.0),
            .centres = std::vector<std::array<double, gaussPoints.size()>>(elements.size(), {-1e-4, -1e-4}),
            .stiffness = std::vector<double>(static_cast<std::size_t>(n) * n),
            .residual = std::vector<double>(n),
            .elementForces = std::vector<std::array<double, 8>>(elements.size())};
}

std::optional<std::vector<double>> StableColumn::bucklingShape(bool alongY) const {
    // A column without compression in any element has no buckling shape.
    if (std::ranges::none_of(elements, [](const Element& e) { return e.axialTop < 0 || e.axialBottom < 0; }))
        return {};
    State state = straight();
    const int n = static_cast<int>(state.u.size());
    if (!assemble(state, 1))
        return {};
    std::vector<double> geometric = state.stiffness;
    if (!assemble(state, 0))
        return {};
    // Both tangents belong to the straight bar. Springs and held freedoms cancel in the
    // difference, which leaves the effect of the axial force.
    for (std::size_t i = 0; i < geometric.size(); ++i)
        geometric[i] -= state.stiffness[i];
    // Fails when the column is not held firmly enough to stand even without axial force.
    if (!choleskyFactor(state.stiffness, n))
        return {};
    const int first = alongY ? 0 : 2;
    std::vector<double> shape(n, 0.0);
    for (int dof = first; dof < n; dof += dofsPerNode)
        shape[dof] = 1;
    // Inverse iteration: the axial force turns the shape into lateral loads, and the deflection
    // under them is the next shape. The part with the lowest critical load grows fastest and
    // remains after the repeats.
    for (int iteration = 0; iteration < 60; ++iteration) {
        std::vector<double> pushed(n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = std::max(0, i - halfBand); j < std::min(n, i + halfBand + 1); ++j)
                pushed[i] -= geometric[i * n + j] * shape[j];
        shape = choleskySolve(state.stiffness, n, pushed);
        const double size = largestMagnitude(shape);
        // Nothing moves if this direction is not examined, since its freedoms are all held, or if
        // second order is switched off.
        if (!(size > 0))
            return {};
        // Keeps the numbers in range. The largest value may be a slope, so the deflections
        // returned have no fixed scale; only their ratios have a meaning.
        for (double& value : shape)
            value /= size;
    }
    std::vector<double> atNodes;
    for (std::size_t k = 0; k < nodes.size(); ++k)
        atNodes.push_back(shape[k * dofsPerNode + first]);
    return atNodes;
}

StableColumn::Equilibrium StableColumn::solve(double target, double resolution) const {
    State state = straight();
    const int n = static_cast<int>(state.u.size());
    Equilibrium equilibrium;
    double factor = 0;
    // For a target of 1 without failures the factors are 0.25, 0.625 and 1: the step grows by half
    // each time, to at most half the target.
    double step = target / 4;
    std::vector<double> before = state.u; // at the factor before, to extrapolate from
    double stepBefore = 0;
    while (factor < target && step > target * resolution) {
        const double next = std::min(factor + step, target);
        State trial = state;
        // Extends the last change of the deflections in proportion to the new step: after a step
        // of 0.25, one of 0.375 adds 1.5 times that change. The first step has nothing to extend.
        if (stepBefore > 0)
            for (int i = 0; i < n; ++i)
                trial.u[i] += (state.u[i] - before[i]) * (next - factor) / stepBefore;
        if (newton(trial, next)) {
            before = state.u;
            stepBefore = next - factor;
            state = std::move(trial);
            factor = next;
            step = std::min(step * 1.5, target / 2);
        } else {
            // Halving closes in on the highest factor that still converges. With a resolution of
            // 0.01, five failures in a row from the first step end the search.
            step /= 2;
        }
    }
    equilibrium.loadFactor = factor;
    finish(state, target, equilibrium);
    return equilibrium;
}

void StableColumn::finish(State& state, double target, Equilibrium& equilibrium) const {
    const double factor = equilibrium.loadFactor;
    // Fills the element forces for the final state, even if no step converged and it is still the
    // straight bar. If this fails, the deflections and end forces stay empty.
    if (!assemble(state, factor))
        return;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        equilibrium.v.push_back(state.u[k * dofsPerNode]);
        equilibrium.w.push_back(state.u[k * dofsPerNode + 2]);
    }
    // The end moments are the element's own forces at its rotations (integrated by parts).
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const auto& f = state.elementForces[e];
        const double axialTop = secondOrder ? factor * elements[e].axialTop : 0;
        const double axialBottom = secondOrder ? factor * elements[e].axialBottom : 0;
        // The signs turn nodal forces into section moments. A constant Mz of 10 gives f[1] = -10
        // at the top and f[3] = 10 at the bottom, and both ends then read 10; for My the signs are
        // reversed.
        equilibrium.ends.push_back({EndForces{axialTop, f[5], -f[1]}, EndForces{axialBottom, -f[7], f[3]}});
    }
    equilibrium.carried = equilibrium.reached(target) && carriesAll(equilibrium.ends);
}

/// Along a section, what it carries falls with the moment and the compression: its ends with the three largest
/// moments and the most compressed one decide.
bool StableColumn::carriesAll(const std::vector<std::array<EndForces, 2>>& ends) const {
    struct End {
        const SectionLaw* law;
        EndForces forces;
    };
    std::vector<End> all;
    for (std::size_t e = 0; e < elements.size(); ++e)
        for (const EndForces& end : ends[e])
            all.push_back({elements[e].law, end});
    // Largest resultant moment first, over all elements. The order holds within each law too, so
    // the first three ends met below are its three largest.
    std::ranges::sort(all, std::greater{}, [](const End& end) { return std::hypot(end.forces.my, end.forces.mz); });
    // Elements that share a law are recognised by its address, so equal laws held as separate
    // objects are checked separately.
    std::vector<const SectionLaw*> laws;
    for (const Element& element : elements)
        if (std::ranges::find(laws, element.law) == laws.end())
            laws.push_back(element.law);
    for (const SectionLaw* law : laws) {
        int checked = 0;
        const End* mostCompressed = nullptr;
        for (const End& end : all) {
            if (end.law != law)
                continue;
            if (checked < 3 && !law->carries(end.forces.n, end.forces.my, end.forces.mz))
                return false;
            ++checked;
            if (!mostCompressed || end.forces.n < mostCompressed->forces.n)
                mostCompressed = &end;
        }
        // Checked on its own because it may have a small moment and so not be among the first
        // three.
        if (mostCompressed &&
            !law->carries(mostCompressed->forces.n, mostCompressed->forces.my, mostCompressed->forces.mz))
            return false;
    }
    return true;
}

}
