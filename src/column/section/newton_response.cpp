#include "column/section/newton_response.h"

#include "column/section/elastic_bending.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace column::section {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

/// ε(y, z) = centre + aboutY·z − aboutZ·y, in per mille and per mille per m.
struct Plane {
    double centre = 0;
    double aboutY = 0;
    double aboutZ = 0;

    [[nodiscard]] double& operator[](int i) { return i == 0 ? centre : i == 1 ? aboutY : aboutZ; }

    [[nodiscard]] Plane movedBy(const Vector& change, double share) const {
        return {centre + share * change[0], aboutY + share * change[1], aboutZ + share * change[2]};
    }
};

double determinant(const Matrix& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

/// Solves a·x = b by Cramer's rule, which keeps a mirrored system's solution the mirror image to the last bit.
/// Nothing when a is all but singular, as it is where every fibre has yielded or cracked.
std::optional<Vector> solved(const Matrix& a, const Vector& b) {
    const double whole = determinant(a);
    const double diagonal = std::abs(a[0][0] * a[1][1] * a[2][2]);
    if (!(std::abs(whole) > 1e-9 * diagonal))
        return {};
    Vector x;
    for (int column = 0; column < 3; ++column) {
        Matrix replaced = a;
        for (int row = 0; row < 3; ++row)
            replaced[row][column] = b[row];
        x[column] = determinant(replaced) / whole;
    }
    return x;
}

class NewtonSolve {
public:
    NewtonSolve(const ReinforcedPolygon& section, const Forces& load) : section_(section), load_(load) {
        const SectionValues& values = section.shape.values;
        force_ = values.area * section.materials.concreteStress();
        depth_ = values.extentY + values.extentZ;
        loadMoment_ = load.moment();
    }

    /// The first step from where a search under another load ended, taken with that search's derivatives: the forces
    /// there are that load's, so the step needs no integration. Where it leaves the strain limits, the seed's plane.
    [[nodiscard]] Plane stepFrom(const StrainSeed& seed) {
        const Plane start{seed.plane[0], seed.plane[1], seed.plane[2]};
        const std::optional<Vector> change = solved(seed.tangent, negated(residual(seed.load)));
        if (!change)
            return start;
        const Plane moved = start.movedBy(*change, 1);
        return withinLimits(moved) ? moved : start;
    }

    /// With `tangent`, the derivatives of a state nearby, the first step needs no new ones.
    std::optional<Response> run(Plane plane, const Matrix* tangent = nullptr) {
        // Each step takes one integration; a new tangent takes three more.
        constexpr int maxIntegrations = 24;
        Reached reached = reachedAt(plane);
        bool tangentHolds = tangent != nullptr;
        if (tangent)
            tangent_ = *tangent;
        while (integrations_ < maxIntegrations) {
            const bool renewed = !tangentHolds;
            if (renewed)
                tangent_ = tangentAt(plane, reached);
            const std::optional<Vector> change = solved(tangent_, negated(reached.residual));
            if (change && settles(*change, reached)) {
                const Plane last = plane.movedBy(*change, 1);
                return withinLimits(last) ? std::optional(responseAt(last, reached.forces)) : std::nullopt;
            }
            const double before = reached.size;
            if (!change || !dampedStep(plane, reached, *change)) {
                if (renewed)
                    return {};
                tangentHolds = false;
                continue;
            }
            // A tangent is kept while it cuts the residual to a fifth at each step, which pays for the three
            // integrations of a new one.
            tangentHolds = reached.size < 0.2 * before;
        }
        return {};
    }

private:
    /// The forces that a plane reaches, with their residual and its size.
    struct Reached {
        Forces forces;
        Vector residual;
        double size = 0;
        double curvature = 0; ///< of the plane, per mille per m
    };

    /// The residual as shares of the concrete force Fc = Ac·fc and of its moment Fc·(hy + hz).
    [[nodiscard]] Vector residual(const Forces& reached) const {
        const double moment = force_ * depth_;
        return {(reached.n - load_.n) / force_, (reached.my - load_.my) / moment, (reached.mz - load_.mz) / moment};
    }

    static Vector negated(const Vector& v) { return {-v[0], -v[1], -v[2]}; }
    static double size(const Vector& v) { return std::hypot(v[0], v[1], v[2]); }

    /// Converged once the step K⁻¹·(F_load − F) that the residual still asks for moves the strain of no fibre by more
    /// than max(1e-5·κ·(hy + hz), 1e-6 ‰): the curvature is then settled to a hundred thousandth, which makes a
    /// state independent of where it was started, and 1e-6 ‰ is what single precision resolves in a strain of a few
    /// per mille. The forces must match as the search of the limit planes has them too: N within 1e-5·Fc, the moment
    /// within 1e-3 of the load's.
    [[nodiscard]] bool settles(const Vector& change, const Reached& reached) const {
        // Most steps still miss the forces, which are cheaper to test than the step.
        const Forces missing{reached.forces.n - load_.n, reached.forces.my - load_.my, reached.forces.mz - load_.mz};
        if (!(std::abs(missing.n) <= 1e-5f * force_ &&
              missing.moment() <= 1e-3f * loadMoment_ + 1e-6f * force_ * depth_))
            return false;
        const double strainSpread = reached.curvature * depth_;
        const double strainChange = std::abs(change[0]) + std::hypot(change[1], change[2]) * depth_;
        return strainChange <= std::max(1e-5 * strainSpread, 1e-6);
    }

    /// A step asks first whether its plane stays within the limits and then for its forces, so the last plane's
    /// strains are kept.
    [[nodiscard]] StrainPlane strainPlane(const Plane& plane) {
        if (strainsOf_ && sameBits(*strainsOf_, plane))
            return strains_;
        // A step of the strain at the centre alone, as the tangent takes one, keeps the curvature and its axis.
        if (!strainsOf_ || !sameCurvatures(*strainsOf_, plane))
            turnTo(plane);
        // Below this curvature, in per mille per m, the neutral axis lies too far out for single precision.
        constexpr double leastCurvature = 1e-6;
        const double curvature = std::max(curvatureOf_, leastCurvature);
        strainsOf_ = plane;
        strains_ = {turned_.frame, static_cast<float>(curvature), static_cast<float>(-plane.centre / curvature)};
        return strains_;
    }

    /// Takes the size of the plane's curvature, and turns the section to its neutral axis unless it lies there.
    void turnTo(const Plane& plane) {
        curvatureOf_ = std::hypot(plane.aboutY, plane.aboutZ);
        const float angle =
            curvatureOf_ > 0 ? Fnatan(static_cast<float>(plane.aboutZ), static_cast<float>(plane.aboutY)) : 0;
        if (!turnedOnce_ || std::bit_cast<std::uint32_t>(turned_.angle) != std::bit_cast<std::uint32_t>(angle)) {
            turned_.turn(section_.shape, angle);
            turnedOnce_ = true;
        }
    }

    static bool sameBits(double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }

    static bool sameCurvatures(const Plane& a, const Plane& b) {
        return sameBits(a.aboutY, b.aboutY) && sameBits(a.aboutZ, b.aboutZ);
    }

    static bool sameBits(const Plane& a, const Plane& b) {
        return sameBits(a.centre, b.centre) && sameCurvatures(a, b);
    }

    [[nodiscard]] Forces forcesAt(const Plane& plane) {
        ++integrations_;
        const StrainPlane strains = strainPlane(plane);
        return forcesUnder(section_, turned_, strains);
    }

    [[nodiscard]] Reached reachedAt(const Plane& plane) {
        const Forces forces = forcesAt(plane);
        const Vector missing = residual(forces);
        return {forces, missing, size(missing), curvatureOf_};
    }

    /// By forward differences of a thousandth of a per mille at the farthest fibre. Each curvature steps in the sense
    /// of its moment, so that a mirrored load takes the mirrored steps to the mirrored state.
    [[nodiscard]] Matrix tangentAt(const Plane& plane, const Reached& reached) {
        const Vector& base = reached.residual;
        const double curvatureStep = 2e-3 / depth_;
        const Vector steps{1e-3, std::copysign(curvatureStep, load_.my), std::copysign(curvatureStep, load_.mz)};
        Matrix tangent;
        for (int unknown = 0; unknown < 3; ++unknown) {
            Plane moved = plane;
            moved[unknown] += steps[unknown];
            const Vector shifted = residual(forcesAt(moved));
            for (int row = 0; row < 3; ++row)
                tangent[row][unknown] = (shifted[row] - base[row]) / steps[unknown];
        }
        return tangent;
    }

    /// Halves the step until the residual falls and the state stays within the strain limits.
    bool dampedStep(Plane& plane, Reached& reached, const Vector& change) {
        const double before = reached.size;
        double share = 1;
        for (int halving = 0; halving < 4; ++halving, share /= 2) {
            const Plane trial = plane.movedBy(change, share);
            if (!withinLimits(trial))
                continue;
            const Reached trialReached = reachedAt(trial);
            if (trialReached.size < before) {
                plane = trial;
                reached = trialReached;
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] bool withinLimits(const Plane& plane) {
        const StrainPlane strains = strainPlane(plane);
        const Depths& depths = turned_.depths;
        const auto strainAtDepth = [&](float depth) { return strains.strainAt(depths.compressedEdge + depth); };
        const StrainLimits& limits = section_.limits;
        return strainAtDepth(depths.effective) <= limits.steel && strainAtDepth(0) >= -limits.concrete &&
               strainAtDepth(limits.pivotDepth(depths.total)) >= -peakStrain;
    }

    [[nodiscard]] Response responseAt(const Plane& plane, const Forces& reached) {
        const StrainPlane strains = strainPlane(plane);
        const Depths& depths = turned_.depths;
        const float steel = strains.strainAt(depths.compressedEdge + depths.effective);
        return {.strains = StrainState{std::max(steel, -section_.limits.steel),
                                       std::min(strains.strainAt(depths.compressedEdge), 0.0f), turned_.angle},
                .curvature = {static_cast<float>(plane.aboutY / 1000), static_cast<float>(plane.aboutZ / 1000)},
                .effectiveDepth = depths.effective,
                .ultimateMoment = reached.moment(),
                .seed = StrainSeed{{plane.centre, plane.aboutY, plane.aboutZ}, tangent_, load_}};
    }

    const ReinforcedPolygon& section_;
    Forces load_;
    double force_ = 0;
    double depth_ = 0;
    float loadMoment_ = 0;
    TurnedPolygon turned_;
    bool turnedOnce_ = false;
    std::optional<Plane> strainsOf_; ///< the plane of `strains_`, which `turned_` still belongs to
    double curvatureOf_ = 0;         ///< its size of curvature
    StrainPlane strains_{AxisFrame(0)};
    Matrix tangent_{};
    int integrations_ = 0;
};

/// The plane through the strains the result list shows: the concrete's at the compressed edge, the steel's at the
/// farthest bar.
Plane planeThrough(const Polygon& shape, const StrainState& strains) {
    const AxisFrame frame(strains.axisAngle);
    const Depths depths = depthsAcross(frame, shape);
    if (depths.effective <= 0)
        return {};
    const double curvature = (strains.steel - strains.concrete) / depths.effective;
    return {strains.concrete - curvature * depths.compressedEdge, curvature * frame.cosine, curvature * frame.sine};
}

/// The state of the uncracked section, whose bars count n − 1 times more with n = Es/Ec, about the concrete's
/// centroid. With the initial modulus per per mille, Ec = fc, strain and curvature are N/(fc·Ai) and M/(fc·Ii).
Plane elasticPlane(const ReinforcedPolygon& section, const Forces& load) {
    const Materials& materials = section.materials;
    const double modularRatio = 1000 * materials.steelModulus / materials.concreteModulus();
    SectionValues ideal = section.shape.values;
    double area = ideal.area;
    for (const Bar& bar : section.shape.bars) {
        const double added = (modularRatio - 1) * bar.area * section.barScale * 1e-4;
        area += added;
        ideal.inertiaY += static_cast<float>(bar.z * bar.z * added);
        ideal.inertiaZ += static_cast<float>(bar.y * bar.y * added);
        ideal.productOfInertia += static_cast<float>(bar.y * bar.z * added);
    }
    const double modulus = materials.concreteStress();
    const Curvature gradient = elasticCurvature(ideal, load);
    return {load.n / (modulus * area), gradient.aboutY / modulus, gradient.aboutZ / modulus};
}

}

std::optional<Response> newtonResponse(const ReinforcedPolygon& section, const Forces& load,
                                       const std::optional<StrainState>& start, const StrainSeed* seed) {
    if (section.safety.ductile != 1 || section.safety.brittle != 1)
        return {};
    if (seed) {
        NewtonSolve solve(section, load);
        return solve.run(solve.stepFrom(*seed), &seed->tangent);
    }
    // A state of all zeros is what a point has before its first stiffness.
    const bool fromStart = start && (start->steel != 0 || start->concrete != 0);
    return NewtonSolve(section, load)
        .run(fromStart ? planeThrough(section.shape, *start) : elasticPlane(section, load));
}

}
