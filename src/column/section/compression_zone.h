#pragma once

#include "column/section/direction.h"
#include "column/section/forces.h"

#include <span>

namespace column::section {

/// A plane distribution of strain, in per mille.
struct StrainPlane {
    AxisFrame frame;
    float curvature = 0;   ///< per m
    float neutralAxis = 0; ///< its coordinate v

    [[nodiscard]] float strainAt(float v) const { return (v - neutralAxis) * curvature; }
};

/// A point in the frame of a neutral axis.
struct AxisPoint {
    float u = 0; ///< along the axis
    float v = 0; ///< across it
};

/// The forces of the concrete inside a closed counter-clockwise outline, given in the frame of the plane's neutral
/// axis, integrated in closed form: σ = peakStress·(ε + ε²/4) down to −2 ‰, and −peakStress beyond.
[[nodiscard]] Forces concreteForces(std::span<const AxisPoint> outline, const StrainPlane& plane, float peakStress);

}
