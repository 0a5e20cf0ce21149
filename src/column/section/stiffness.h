#pragma once

#include "column/section/forces.h"
#include "column/section/materials.h"
#include "column/section/shapes.h"

#include <array>
#include <optional>

namespace column::section {

struct StiffnessRules {
    StrainLimits limits;
    bool steelYields = false; ///< otherwise the steel stays elastic up to its limit strain
    /// Within this share the strain state of a rectangle or a polygon carries the moment of the load. Where the steel
    /// yields, 1 % of moment can be many times that of curvature.
    float momentShare = 0.01f;

    /// Elastic steel is steel with a strength that no strain reaches.
    [[nodiscard]] Materials appliedTo(Materials materials) const {
        if (!steelYields)
            materials.steelStrength = 1e10f;
        return materials;
    }
};

/// The strain plane as the result list shows it.
struct StrainState {
    float steel = 0;     ///< largest strain of the steel, per mille
    float concrete = 0;  ///< smallest strain of the concrete, per mille
    float axisAngle = 0; ///< of the neutral axis, degrees: 0 under a positive `my`, 90 under a positive `mz`
};

/// Where Newton's method found a strain state: the plane ε = centre + aboutY·z − aboutZ·y (per mille, per mille per m)
/// and the derivatives of the residual forces by it. A search under a nearby load that starts here needs no new
/// derivatives unless they fail it.
struct StrainSeed {
    std::array<double, 3> plane{};                  ///< centre, aboutY, aboutZ
    std::array<std::array<double, 3>, 3> tangent{}; ///< of N, My, Mz (as shares) by the three
    Forces load;                                    ///< that the plane carries
};

enum class StiffnessStatus {
    Found = 0,
    Limited = 1,  ///< the forces exceed what the section carries within its strain limits
    NotFound = 2, ///< the section is invalid or the search of a circle failed; the stiffness is a fallback
};

/// Bending about one axis of the section.
struct AxisStiffness {
    float rigidity = 0;        ///< EI, kNm²
    float curvatureOffset = 0; ///< 1/m: My/EI − κy about y, κz − Mz/EI about z. Always 0 for a circle.
};

struct [[nodiscard]] Stiffness {
    AxisStiffness aboutY; ///< belongs to `Forces::my`
    AxisStiffness aboutZ; ///< belongs to `Forces::mz`
    StrainState strains;
    StiffnessStatus status = StiffnessStatus::Found;
    std::optional<StrainSeed> seed; ///< where Newton's method found the state
};

/// What the second-order iteration knows of a point from before.
struct PointHistory {
    StrainState strains;            ///< reported again where no strain plane is searched
    std::optional<StrainSeed> seed; ///< where given, the search starts there rather than at `strains`
    bool unstableAboutY = false;    ///< doubles the rigidity about that axis
    bool unstableAboutZ = false;
};

/// Secant stiffness of the cracked rectangle under `forces`, with `steelPercent` of the gross area as reinforcement.
Stiffness Steirp(const Rectangle& rectangle, const Materials& materials, const StiffnessRules& rules,
                 const Forces& forces, float steelPercent, const PointHistory& history = {});
Stiffness Steirp(const OutlinedRectangle& rectangle, const Materials& materials, const StiffnessRules& rules,
                 const Forces& forces, float steelPercent, const PointHistory& history = {});

/// The same for a polygon.
Stiffness Steirp(const Polygon& polygon, const Materials& materials, const StiffnessRules& rules, const Forces& forces,
                 float steelPercent, const PointHistory& history = {});

/// The same for a disc or an annulus.
Stiffness Steikr(const Circle& circle, const Materials& materials, const StiffnessRules& rules, const Forces& forces,
                 float steelPercent);

}
