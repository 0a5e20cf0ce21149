#pragma once

#include "column/section/forces.h"
#include "column/section/materials.h"
#include "column/section/shapes.h"

namespace column::section {

/// Least steel of a compression member, as a share of the statically required section.
enum class MinimumRule { None, HalfPercent, EightTenthsPercent };

/// The steel of a minimum rule in cm² per m² of concrete.
[[nodiscard]] constexpr float steelPerArea(MinimumRule rule) {
    switch (rule) {
    case MinimumRule::None: return 0;
    case MinimumRule::HalfPercent: return 50;
    case MinimumRule::EightTenthsPercent: return 80;
    }
    return 0;
}

/// The most steel that a design admits, 9 %, in cm² per m².
inline constexpr float maxSteelPerArea = 900;

/// Up to this ratio of eccentricity to depth a member counts as a compression member.
inline constexpr float compressionMemberEccentricity = 3.5f;

struct DesignRules {
    SafetyFactors safety;
    StrainLimits limits;
    MinimumRule minimum = MinimumRule::None;
};

/// How a design ended; the same for every shape. "Too large" means for 9 % of steel.
enum class DesignStatus {
    NoSteelNeeded = -2,
    Designed = 0,
    MinimumGoverns = 1,
    AxialForceTooLarge = 2,
    MomentTooLarge = 3, ///< a circle also reports too large a centric force this way
    NoForces = 4,
    EccentricitySearchStalled = 6, ///< like 8 and 9 only of a circle; the other shapes go on by bisection
    InvalidSection = 7,            ///< no area, no bars, or a bar on or outside the outline
    ForceSearchStalled = 8,
    TooManyTrials = 9,
};

struct [[nodiscard]] Design {
    float steelArea = 0; ///< of all bars together, cm². After a failure 0, but for a circle that of its last trial.
    DesignStatus status = DesignStatus::NoForces;

    /// Whether the section with `steelArea` carries the forces.
    [[nodiscard]] bool succeeded() const { return status <= DesignStatus::MinimumGoverns; }
};

/// Finds the steel with which a rectangle carries `forces` in the ultimate limit state.
Design Rechtk(const Rectangle& rectangle, const Materials& materials, const DesignRules& rules, const Forces& forces);
Design Rechtk(const OutlinedRectangle& rectangle, const Materials& materials, const DesignRules& rules,
              const Forces& forces);

/// The same for a disc or an annulus, under the resultant moment.
Design Kreisr(const Circle& circle, const Materials& materials, const DesignRules& rules, const Forces& forces);

/// The same for a polygon, whose bars keep the proportions of their areas.
Design Polyp(const Polygon& polygon, const Materials& materials, const DesignRules& rules, const Forces& forces);

}
