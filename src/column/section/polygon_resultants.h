#pragma once

#include "column/section/compression_zone.h"
#include "column/section/forces.h"
#include "column/section/materials.h"
#include "column/section/shapes.h"

#include <vector>

namespace column::section {

/// Stands for "no bound" on a depth ratio.
inline constexpr float unboundedDepth = 1e20f;

/// A sound polygon with everything that decides what it carries.
struct ReinforcedPolygon {
    const Polygon& shape;
    Materials materials;
    StrainLimits limits;
    SafetyFactors safety;
    float barScale = 1; ///< multiplies the area of every bar
};

/// One plane of the limit-strain diagram: it turns about the steel limit, then about the concrete limit, and, once the
/// whole section is compressed, about the point at −2 ‰.
struct LimitPlane {
    float angle = 0;      ///< of the neutral axis, degrees: 0 compresses the side of negative z, 90 that of positive y
    float depthRatio = 0; ///< ξ, the depth of the compression zone over the effective depth
    float scale = 1;      ///< below 1 it shrinks the plane to a state short of the limit
};

/// What a section carries under one plane.
struct Resultants {
    Forces forces; ///< divided by the safety factor of the plane
    float moment = 0;

    float lowestDepthRatio = 0; ///< there every bar yields in tension; a smaller ξ is raised to it
    float effectiveDepth = 0;   ///< from the most compressed corner to the farthest bar
    float curvature = 0;        ///< per mille per m
    float steelStrain = 0;      ///< the largest, per mille
    float concreteStrain = 0;   ///< the smallest, but at most 0

    /// Of the moment, degrees. Only a turn of the plane asks for it, so it is not formed for every depth.
    [[nodiscard]] float direction() const { return Fnatan(forces.mz, forces.my); }
};

/// How far a section reaches across a neutral axis.
struct Depths {
    float compressedEdge = 0; ///< its coordinate v; the others are measured from it
    float total = 0;
    float nearestBar = 0;
    float effective = 0; ///< of the farthest bar
};

[[nodiscard]] Depths depthsAcross(const AxisFrame& frame, const Polygon& shape);

/// A polygon in the frame of the neutral axis of one angle: what every plane of that angle shares.
struct TurnedPolygon {
    float angle = 0;
    AxisFrame frame{0};
    std::vector<AxisPoint> corners; ///< closed, as those of the polygon
    std::vector<float> barsAcross;  ///< the coordinate v of each bar
    Depths depths;

    /// Turns `shape` into the frame of `angleInDegrees`, keeping the storage.
    void turn(const Polygon& shape, float angleInDegrees);
};

/// What concrete and bars carry together under any plane, without a safety factor.
[[nodiscard]] Forces forcesUnder(const ReinforcedPolygon& section, const StrainPlane& plane);

/// The same under a plane in the frame of `turned`, as a search along one direction turns the section once.
[[nodiscard]] Forces forcesUnder(const ReinforcedPolygon& section, const TurnedPolygon& turned,
                                 const StrainPlane& plane);

/// Resultants of a rectangle made by `asPolygon`.
[[nodiscard]] Resultants Innsch(const ReinforcedPolygon& rectangle, const LimitPlane& plane);

/// Resultants of any polygon.
[[nodiscard]] Resultants Innsgr(const ReinforcedPolygon& polygon, const LimitPlane& plane);

/// The same two for a shape that is already turned to the plane's angle, as a search turns it once for many depths.
[[nodiscard]] Resultants rectangleResultants(const ReinforcedPolygon& rectangle, const LimitPlane& plane,
                                             const TurnedPolygon& turned);
[[nodiscard]] Resultants polygonResultants(const ReinforcedPolygon& polygon, const LimitPlane& plane,
                                           const TurnedPolygon& turned);

}
