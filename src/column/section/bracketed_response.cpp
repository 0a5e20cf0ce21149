// No stress falls as its strain grows, so the strain energy of a section is convex. Hence N rises with the strain at
// the centroid; at constant N, Mz rises with its curvature; and at constant N and Mz, so does My. That makes three
// nested searches for the zero of a rising function.

#include "column/section/bracketed_response.h"

#include "column/section/secant.h"

#include <algorithm>

namespace column::section {
namespace {

/// Where a rising function passes zero between ±`reach`, or else the end at which it comes closest.
float zeroWithin(float reach, auto function) {
    if (const std::optional<float> zero = Bracket{-reach, reach}.root(function, 1e-6f * reach))
        return *zero;
    return function(0.0f) < 0 ? reach : -reach;
}

/// The plane with these curvatures, in per mille per m, that carries the axial force `n`.
StrainPlane planeCarrying(const ReinforcedPolygon& section, Curvature curvature, float n) {
    constexpr float leastCurvature = 1e-5f; // keeps the neutral axis finite
    const float size = std::max(std::hypot(curvature.aboutY, curvature.aboutZ), leastCurvature);
    TurnedPolygon turned;
    turned.turn(section.shape, Fnatan(curvature.aboutZ, curvature.aboutY));
    const auto planeWith = [&](float centreStrain) { return StrainPlane{turned.frame, size, -centreStrain / size}; };

    const SectionValues& values = section.shape.values;
    const float reach = std::max(section.limits.steel, peakStrain) + size * (values.extentY + values.extentZ);
    return planeWith(
        zeroWithin(reach, [&](float strain) { return forcesUnder(section, turned, planeWith(strain)).n - n; }));
}

/// Beyond the section's capacity the plane ends up far outside the strain limits.
StrainPlane planeCarrying(const ReinforcedPolygon& section, const Forces& load) {
    const SectionValues& values = section.shape.values;
    const float thickness = std::sqrt(std::min(values.inertiaY, values.inertiaZ) / values.area);
    const float reach = 2 * (section.limits.concrete + section.limits.steel) / thickness;

    const auto carryingMz = [&](float aboutY) {
        const auto excess = [&](float aboutZ) {
            return forcesUnder(section, planeCarrying(section, {aboutY, aboutZ}, load.n)).mz - load.mz;
        };
        return planeCarrying(section, {aboutY, zeroWithin(reach, excess)}, load.n);
    };
    return carryingMz(
        zeroWithin(reach, [&](float aboutY) { return forcesUnder(section, carryingMz(aboutY)).my - load.my; }));
}

/// The state under `share` of the load's moments. Nothing when it lies beyond the strain limits.
std::optional<Response> stateUnder(const ReinforcedPolygon& section, const Forces& load, float share) {
    const StrainPlane plane = planeCarrying(section, {load.n, share * load.my, share * load.mz});
    const Depths depths = depthsAcross(plane.frame, section.shape);
    const auto strainAtDepth = [&](float depth) { return plane.strainAt(depths.compressedEdge + depth); };
    const float steelStrain = strainAtDepth(depths.effective);
    const StrainLimits& limits = section.limits;
    if (!(steelStrain <= limits.steel && strainAtDepth(0) >= -limits.concrete &&
          strainAtDepth(limits.pivotDepth(depths.total)) >= -peakStrain))
        return {};

    const AxisFrame& frame = plane.frame;
    return Response{.strains =
                        StrainState{steelStrain, std::min(strainAtDepth(0), 0.0f), Fnatan(frame.sine, frame.cosine)},
                    .curvature = {plane.curvature * frame.cosine / 1000, plane.curvature * frame.sine / 1000},
                    .effectiveDepth = depths.effective,
                    .ultimateMoment = share * load.moment()};
}

}

Response bracketedResponse(const ReinforcedPolygon& section, const Forces& load) {
    if (const std::optional<Response> state = stateUnder(section, load, 1))
        return *state;

    // The last state within the limits is the one of the largest share.
    Response ultimate{Response::Kind::AxialOverload};
    const auto overloads = [&](float share) {
        const std::optional<Response> state = stateUnder(section, load, share);
        if (state) {
            ultimate = *state;
            ultimate.kind = Response::Kind::MomentOverload;
        }
        return !state;
    };
    static_cast<void>(Bracket{0, 1}.narrowedTo(overloads, 0, 0.004f));
    return ultimate;
}

}
