/*
 * Integrates the forces that concrete and steel bars carry when a linear strain plane is laid over
 * a polygonal section. The outline and the bars are first turned into the frame of the neutral
 * axis, which yields their coordinates across it and the depths. A limit plane then becomes a
 * curvature and a neutral axis, the forces under it are summed, and the sum is divided by the
 * safety factor of that plane. Turned bar coordinates are matched to the bars of the shape by
 * index, so both must come from the same polygon.
 */
#include "column/section/polygon_resultants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace column::section {
namespace {

// Starts inverted, so that the first value included sets both ends; a range that took in nothing
// keeps `least` above `most`.
struct Range {
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();

    void include(float v) {
        least = std::min(least, v);
        most = std::max(most, v);
    }
};

template <typename Points>
Range rangeAcross(const AxisFrame& frame, const Points& points) {
    Range range;
    for (const auto& point : points)
        range.include(frame.across(point.y, point.z));
    return range;
}

Depths depthsBetween(const Range& concrete, const Range& bars) {
    return {.compressedEdge = concrete.least,
            .total = concrete.most - concrete.least,
            .nearestBar = bars.least - concrete.least,
            .effective = bars.most - concrete.least};
}

// Solves for the ξ at which the nearest bar just yields in tension while the farthest is at
// `steelStrain`, strains being linear over the depth. Strains of 25 and 2.5 with the nearest bar
// at 0.05 of the effective depth give (1.25 − 2.5) / 22.5 ≈ −0.056.
float lowestDepthRatio(const Depths& depths, float steelStrain, float yieldStrain) {
    // No bar passes yield in tension here, and the quotient below would divide by zero or by a
    // negative number.
    if (steelStrain <= yieldStrain)
        return -unboundedDepth;
    const float ratio =
        (steelStrain * depths.nearestBar / depths.effective - yieldStrain) / (steelStrain - yieldStrain);
    // The cap keeps the bound from lifting ξ into the range where concrete is compressed.
    return std::min(ratio, 0.0f);
}

struct LimitState {
    float curvature = 0;
    float safetyFactor = 1;
};

LimitState limitState(const ReinforcedPolygon& section, const Depths& depths, float depthRatio) {
    const auto [concreteLimit, steelLimit] = section.limits;
    // At this ξ steel and concrete reach their limits together, so both curvature formulas agree;
    // limits of 3.5 and 25 give 3.5 / 28.5 ≈ 0.123. Below it the farthest bar governs, also for a
    // negative ξ, whose axis lies outside the concrete.
    if (depthRatio <= concreteLimit / (concreteLimit + steelLimit))
        return {steelLimit / ((1 - depthRatio) * depths.effective), section.safety.ductile};

    const float zoneDepth = depthRatio * depths.effective;
    // Until the neutral axis reaches the far edge, the compressed edge stays at the concrete
    // limit. The safety factor depends on the strain of the farthest bar: a limit of 3.5 at ξ =
    // 0.25 gives 3.5 · 0.75 / 0.25 = 10.5.
    if (depthRatio <= depths.total / depths.effective)
        return {concreteLimit / zoneDepth, section.safety.at(concreteLimit * (1 - depthRatio) / depthRatio)};

    return {peakStrain / (zoneDepth - section.limits.pivotDepth(depths.total)), section.safety.brittle};
}

/// Adds the force of one bar at `across`, its coordinate v; `rigidity` is in kN per cm² and per mille.
void Schsta(Forces& sum, const Bar& bar, float across, const StrainPlane& plane, float rigidity, float yieldStrain) {
    const float strain = plane.strainAt(across);
    // Elastic up to yield and constant beyond, in tension and compression alike: with a yield
    // strain of 2.5, a strain of 4 counts as 2.5.
    const float force = rigidity * bar.area * std::min(std::max(strain, -yieldStrain), yieldStrain);
    sum.n += force;
    sum.my += force * bar.z;
    sum.mz -= force * bar.y;
}

/// The forces under `plane`, whose frame is that of the turned outline and bars.
Forces forcesOfTurned(const ReinforcedPolygon& section, std::span<const AxisPoint> corners,
                      std::span<const float> barsAcross, const StrainPlane& plane) {
    const Forces concrete = concreteForces(corners, plane, section.materials.concreteStress());
    // The 1e-4 turns cm² into m². `barScale` enters here, so the stored bar areas stay as they
    // are.
    const float barRigidity = section.materials.steelModulus * section.barScale * 1e-4f;
    const float yieldStrain = section.materials.yieldStrain();
    Forces steel;
    for (std::size_t b = 0; b < section.shape.bars.size(); ++b)
        Schsta(steel, section.shape.bars[b], barsAcross[b], plane, barRigidity, yieldStrain);
    return {concrete.n + steel.n, concrete.my + steel.my, concrete.mz + steel.mz};
}

/// The outline and the bars in `frame`, with their extents across it.
void turnInto(TurnedPolygon& turned, const Polygon& shape, const AxisFrame& frame) {
    turned.frame = frame;
    // A search turns the same section at every step, so the storage is sized once and then only written.
    const std::size_t cornerCount = shape.corners.size();
    const std::size_t barCount = shape.bars.size();
    turned.corners.resize(cornerCount);
    turned.barsAcross.resize(barCount);
    // The pointers are taken after the resizing, which may move the storage.
    const Corner* corners = shape.corners.data();
    AxisPoint* turnedCorners = turned.corners.data();
    Range concrete;
    for (std::size_t c = 0; c < cornerCount; ++c) {
        const AxisPoint point{frame.along(corners[c].y, corners[c].z), frame.across(corners[c].y, corners[c].z)};
        turnedCorners[c] = point;
        concrete.include(point.v);
    }
    const Bar* bars = shape.bars.data();
    float* barsAcross = turned.barsAcross.data();
    Range barRange;
    for (std::size_t b = 0; b < barCount; ++b) {
        barsAcross[b] = frame.across(bars[b].y, bars[b].z);
        barRange.include(barsAcross[b]);
    }
    turned.depths = depthsBetween(concrete, barRange);
}

Resultants integrate(const ReinforcedPolygon& section, const LimitPlane& limitPlane, const TurnedPolygon& turned,
                     const Depths& depths) {
    const float yieldStrain = section.materials.yieldStrain();
    // The scale shrinks the steel strain too, so the bound is formed with the scaled limit. Once
    // that is no more than the yield strain, there is no bound and ξ passes unchanged.
    const float lowest = lowestDepthRatio(depths, limitPlane.scale * section.limits.steel, yieldStrain);
    const float depthRatio = std::max(limitPlane.depthRatio, lowest);
    const auto [curvature, safetyFactor] = limitState(section, depths, depthRatio);
    // The scale acts on the curvature alone; the neutral axis and the safety factor remain those
    // of the full limit plane.
    const StrainPlane plane{turned.frame, curvature * limitPlane.scale,
                            depths.compressedEdge + depthRatio * depths.effective};

    const Forces sum = forcesOfTurned(section, turned.corners, turned.barsAcross, plane);
    const Forces forces{sum.n / safetyFactor, sum.my / safetyFactor, sum.mz / safetyFactor};
    return {.forces = forces,
            .moment = forces.moment(),
            .lowestDepthRatio = lowest,
            .effectiveDepth = depths.effective,
            .curvature = plane.curvature,
            .steelStrain = std::max(plane.strainAt(depths.compressedEdge + depths.effective), -section.limits.steel),
            .concreteStrain = std::min(plane.strainAt(depths.compressedEdge), 0.0f)};
}

}

Forces forcesUnder(const ReinforcedPolygon& section, const StrainPlane& plane) {
    TurnedPolygon turned;
    turnInto(turned, section.shape, plane.frame);
    return forcesOfTurned(section, turned.corners, turned.barsAcross, plane);
}

Forces forcesUnder(const ReinforcedPolygon& section, const TurnedPolygon& turned, const StrainPlane& plane) {
    return forcesOfTurned(section, turned.corners, turned.barsAcross, plane);
}

// Takes v from the frame just as `turnInto` does, but stores no turned points.
Depths depthsAcross(const AxisFrame& frame, const Polygon& shape) {
    const Range concrete = rangeAcross(frame, shape.corners);
    return depthsBetween(concrete, rangeAcross(frame, shape.bars));
}

void TurnedPolygon::turn(const Polygon& shape, float angleInDegrees) {
    angle = angleInDegrees;
    turnInto(*this, shape, AxisFrame(angleInDegrees));
}

Resultants rectangleResultants(const ReinforcedPolygon& rectangle, const LimitPlane& plane,
                               const TurnedPolygon& turned) {
    const AxisFrame& frame = turned.frame;
    // By symmetry the largest v among the four mirrored points is this sum, so one corner and one
    // corner bar give all depths. A corner at (0.2, 0.2) reaches 0.283 at 45°. It relies on `bars`
    // being non-empty and starting with a corner bar, as `barsOf` arranges.
    const auto reach = [&](const auto& corner) {
        return std::abs(corner.z * frame.cosine) + std::abs(corner.y * frame.sine);
    };
    const float edge = reach(rectangle.shape.corners.front());
    const float bar = reach(rectangle.shape.bars.front());
    return integrate(rectangle, plane, turned,
                     {.compressedEdge = -edge, .total = 2 * edge, .nearestBar = edge - bar, .effective = edge + bar});
}

Resultants polygonResultants(const ReinforcedPolygon& polygon, const LimitPlane& plane, const TurnedPolygon& turned) {
    return integrate(polygon, plane, turned, turned.depths);
}

Resultants Innsch(const ReinforcedPolygon& rectangle, const LimitPlane& plane) {
    TurnedPolygon turned;
    // The integration reads the frame and not `plane.angle`, so the shape must be turned to that
    // angle beforehand.
    turned.turn(rectangle.shape, plane.angle);
    return rectangleResultants(rectangle, plane, turned);
}

Resultants Innsgr(const ReinforcedPolygon& polygon, const LimitPlane& plane) {
    TurnedPolygon turned;
    turned.turn(polygon.shape, plane.angle);
    return polygonResultants(polygon, plane, turned);
}

}
