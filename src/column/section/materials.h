#pragma once

#include <algorithm>

namespace column::section {

/// Concrete follows the parabola-rectangle law and takes no tension; steel is elastic-perfectly plastic. In MN/m².
struct Materials {
    float concreteStrength = 17.5f; ///< β_R, the plateau of the law as it stands: no factor 0.85 is applied
    float steelStrength = 500;
    float steelModulus = 210000;
    float concreteFactor = 1; ///< divides the concrete strength
    float steelFactor = 1;    ///< divides the steel strength

    /// Plateau of the concrete law in kN/m².
    [[nodiscard]] float concreteStress() const { return concreteStrength * 1000 / concreteFactor; }
    /// The initial slope of the parabola in kN/m².
    [[nodiscard]] float concreteModulus() const { return 1000 * concreteStress(); }
    /// MN/m²
    [[nodiscard]] float yieldStress() const { return steelStrength / steelFactor; }
    /// Per mille.
    [[nodiscard]] float yieldStrain() const { return yieldStress() / steelModulus * 1000; }
};

/// The shortening at which the parabola of the concrete law ends, per mille.
inline constexpr float peakStrain = 2;

/// Ultimate strains in per mille, both positive.
struct StrainLimits {
    float concrete = 3.5f;
    float steel = 5;

    /// In a section that is compressed throughout, the limit planes turn about the peak strain at this depth.
    [[nodiscard]] float pivotDepth(float sectionDepth) const {
        return (concrete - peakStrain) * sectionDepth / concrete;
    }
};

/// Between them the safety factor runs linearly with the strain of the most stretched steel.
struct SafetyFactors {
    float ductile = 1; ///< from 3 ‰ on
    float brittle = 1; ///< at 0 ‰ and in compression

    /// The factor for a steel strain in per mille.
    [[nodiscard]] float at(float steelStrain) const {
        constexpr float ductileStrain = 3;
        return brittle - (brittle - ductile) * std::clamp(steelStrain / ductileStrain, 0.0f, 1.0f);
    }
};

}
