#pragma once

#include "column/section/materials.h"
#include "column/section/shapes.h"

/// Closed forms for discs and rings. Strains are plain numbers here, stresses in kN/m², and ordinates run from the
/// centre towards the compressed edge.
namespace column::section {

/// The strain at the end of the concrete's parabola.
inline constexpr float parabolaEnd = -peakStrain / 1000;

struct AxialAndMoment {
    float n = 0;
    float m = 0; ///< positive when it compresses the compressed edge
};

struct CircleStrains {
    float edge = 0;  ///< at the compressed edge
    float steel = 0; ///< at the point of the ring farthest from it
};

struct ReinforcedCircle {
    ReinforcedCircle(const Circle& circle, const Materials& materials);

    /// Change of the strain per m of depth.
    [[nodiscard]] float curvature(CircleStrains strains) const {
        return (strains.steel - strains.edge) / (shape.outerRadius + shape.barRadius);
    }

    Circle shape;
    float concreteStress;
    float steelModulus;
    float yieldStrain;
};

/// The arc cosine of a value that may have strayed beyond ±1.
[[nodiscard]] float Arko(float cosine);

/// Resultants of a full disc of concrete with `edgeStrain` at its compressed edge.
[[nodiscard]] AxialAndMoment Betkr(float radius, float edgeStrain, float curvature, float peakStress);

/// Resultants of the steel ring, whose whole area is `steelArea` cm².
[[nodiscard]] AxialAndMoment Stahl(const ReinforcedCircle& section, CircleStrains strains, float steelArea);

/// Resultants of the concrete: the disc less its hole.
[[nodiscard]] AxialAndMoment concreteResultants(const ReinforcedCircle& section, CircleStrains strains);

/// Resultants of the whole section.
[[nodiscard]] AxialAndMoment Betsta(const ReinforcedCircle& section, CircleStrains strains, float steelArea);

}
