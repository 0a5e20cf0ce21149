#include "column/section/polygon_resultants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace column::section {
namespace {

struct Range {
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();
};

template <typename Points>
Range rangeAcross(const AxisFrame& frame, const Points& points) {
    Range range;
    for (const auto& point : points) {
        const float v = frame.across(point.y, point.z);
        range = {std::min(range.least, v), std::max(range.most, v)};
    }
    return range;
}

float lowestDepthRatio(const Depths& depths, float steelStrain, float yieldStrain) {
    if (steelStrain <= yieldStrain)
        return -unboundedDepth;
    const float ratio =
        (steelStrain * depths.nearestBar / depths.effective - yieldStrain) / (steelStrain - yieldStrain);
    return std::min(ratio, 0.0f);
}

struct LimitState {
    float curvature = 0;
    float safetyFactor = 1;
};

LimitState limitState(const ReinforcedPolygon& section, const Depths& depths, float depthRatio) {
    const auto [concreteLimit, steelLimit] = section.limits;
    if (depthRatio <= concreteLimit / (concreteLimit + steelLimit))
        return {steelLimit / ((1 - depthRatio) * depths.effective), section.safety.ductile};

    const float zoneDepth = depthRatio * depths.effective;
    if (depthRatio <= depths.total / depths.effective)
        return {concreteLimit / zoneDepth, section.safety.at(concreteLimit * (1 - depthRatio) / depthRatio)};

    return {peakStrain / (zoneDepth - section.limits.pivotDepth(depths.total)), section.safety.brittle};
}

/// Adds the force of one bar; `rigidity` is in kN per cm² and per mille.
void Schsta(Forces& sum, const Bar& bar, const StrainPlane& plane, float rigidity, float yieldStrain) {
    const float strain = plane.strainAt(plane.frame.across(bar.y, bar.z));
    const float force = rigidity * bar.area * std::clamp(strain, -yieldStrain, yieldStrain);
    sum.n += force;
    sum.my += force * bar.z;
    sum.mz -= force * bar.y;
}

Resultants integrate(const ReinforcedPolygon& section, const LimitPlane& limitPlane, const AxisFrame& frame,
                     const Depths& depths) {
    const float yieldStrain = section.materials.yieldStrain();
    const float lowest = lowestDepthRatio(depths, limitPlane.scale * section.limits.steel, yieldStrain);
    const float depthRatio = std::max(limitPlane.depthRatio, lowest);
    const auto [curvature, safetyFactor] = limitState(section, depths, depthRatio);
    const StrainPlane plane{frame, curvature * limitPlane.scale, depths.compressedEdge + depthRatio * depths.effective};

    const Forces sum = forcesUnder(section, plane);
    const Forces forces{sum.n / safetyFactor, sum.my / safetyFactor, sum.mz / safetyFactor};
    return {.forces = forces,
            .moment = forces.moment(),
            .direction = Fnatan(forces.mz, forces.my),
            .lowestDepthRatio = lowest,
            .effectiveDepth = depths.effective,
            .curvature = plane.curvature,
            .steelStrain = std::max(plane.strainAt(depths.compressedEdge + depths.effective), -section.limits.steel),
            .concreteStrain = std::min(plane.strainAt(depths.compressedEdge), 0.0f)};
}

}

Forces forcesUnder(const ReinforcedPolygon& section, const StrainPlane& plane) {
    const Forces concrete = concreteForces(section.shape.corners, plane, section.materials.concreteStress());
    const float barRigidity = section.materials.steelModulus * section.barScale * 1e-4f;
    const float yieldStrain = section.materials.yieldStrain();
    Forces steel;
    for (const Bar& bar : section.shape.bars)
        Schsta(steel, bar, plane, barRigidity, yieldStrain);
    return {concrete.n + steel.n, concrete.my + steel.my, concrete.mz + steel.mz};
}

Depths depthsAcross(const AxisFrame& frame, const Polygon& shape) {
    const Range concrete = rangeAcross(frame, shape.corners);
    const Range bars = rangeAcross(frame, shape.bars);
    return {.compressedEdge = concrete.least,
            .total = concrete.most - concrete.least,
            .nearestBar = bars.least - concrete.least,
            .effective = bars.most - concrete.least};
}

Resultants Innsch(const ReinforcedPolygon& rectangle, const LimitPlane& plane) {
    const AxisFrame frame(plane.angle);
    const auto reach = [&](const auto& corner) {
        return std::abs(corner.z * frame.cosine) + std::abs(corner.y * frame.sine);
    };
    const float edge = reach(rectangle.shape.corners.front());
    const float bar = reach(rectangle.shape.bars.front());
    return integrate(rectangle, plane, frame,
                     {.compressedEdge = -edge, .total = 2 * edge, .nearestBar = edge - bar, .effective = edge + bar});
}

Resultants Innsgr(const ReinforcedPolygon& polygon, const LimitPlane& plane) {
    const AxisFrame frame(plane.angle);
    return integrate(polygon, plane, frame, depthsAcross(frame, polygon.shape));
}

}
