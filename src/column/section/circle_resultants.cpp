#include "column/section/circle_resultants.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>

namespace column::section {
namespace {

/// An angle from 0 to π. Its sine is exactly 0 at both ends, so a ring that yields all round has no moment at all.
struct Arc {
    explicit Arc(float unclampedCosine)
        : angle(Arko(unclampedCosine)), cosine(std::clamp(unclampedCosine, -1.0f, 1.0f)),
          sine(std::sqrt((1 - cosine) * (1 + cosine))) {}

    [[nodiscard]] float sineOfDouble() const { return 2 * sine * cosine; }
    [[nodiscard]] float sineOfQuadruple() const { return 2 * sineOfDouble() * (cosine * cosine - sine * sine); }
    [[nodiscard]] float sineCubed() const { return sine * sine * sine; }

    float angle;
    float cosine;
    float sine;
};

/// Where the strain `centre + amplitude·cos θ` reaches `strain`.
Arc arcAt(float strain, float centre, float amplitude) {
    return Arc((strain - centre) / amplitude);
}

/// Below this curvature, in 1/m, the strain counts as uniform.
constexpr float leastCurvature = 1e-9f;

}

ReinforcedCircle::ReinforcedCircle(const Circle& circle, const Materials& materials)
    : shape(circle), concreteStress(materials.concreteStress()), steelModulus(materials.steelModulus * 1000),
      yieldStrain(materials.yieldStrain() / 1000) {}

float Arko(float cosine) {
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

AxialAndMoment Betkr(float radius, float edgeStrain, float curvature, float peakStress) {
    if (edgeStrain >= 0 || radius <= 0)
        return {};

    // On the parabola σ = a1·ε + a2·ε².
    const float a1 = -2 * peakStress / parabolaEnd;
    const float a2 = peakStress / (parabolaEnd * parabolaEnd);
    const float square = radius * radius;
    // With θ measured from the compressed edge, ε = centre + amplitude·cos θ. Over a tiny radius the strain is uniform.
    const float amplitude = -curvature * radius;
    if (curvature <= leastCurvature || amplitude == 0) {
        const float strain = std::max(edgeStrain, parabolaEnd);
        return {.n = base::pi * square * (a1 + a2 * strain) * strain};
    }

    const float centre = edgeStrain - amplitude;
    const Arc from = arcAt(parabolaEnd, centre, amplitude);
    const Arc to = arcAt(0, centre, amplitude);
    const AxialAndMoment plateau{.n = -(from.angle - from.sineOfDouble() / 2) * peakStress * square,
                                 .m = 2 * peakStress * square * radius * from.sineCubed() / 3};

    // r²·σ = c0 + c1·cos θ + c2·cos²θ; ik is the integral of cosᵏθ·sin²θ over the parabola's part.
    const float c0 = square * (a2 * centre + a1) * centre;
    const float c1 = square * (2 * a2 * centre + a1) * amplitude;
    const float c2 = square * a2 * amplitude * amplitude;
    const float i0 = (to.angle - from.angle) / 2 - (to.sineOfDouble() - from.sineOfDouble()) / 4;
    const float i1 = (to.sineCubed() - from.sineCubed()) / 3;
    const float i2 = (to.angle - from.angle) / 8 - (to.sineOfQuadruple() - from.sineOfQuadruple()) / 32;
    const float i3 =
        (to.cosine * to.cosine * to.sineCubed() - from.cosine * from.cosine * from.sineCubed() + 2 * i1) / 5;
    return {.n = plateau.n + 2 * (c0 * i0 + c1 * i1 + c2 * i2),
            .m = plateau.m - 2 * radius * (c0 * i1 + c1 * i2 + c2 * i3)};
}

AxialAndMoment Stahl(const ReinforcedCircle& section, CircleStrains strains, float steelArea) {
    const float rigidity = section.steelModulus * steelArea * 1e-4f;
    const float yield = section.yieldStrain;
    const float curvature = section.curvature(strains);
    // With φ measured from the far point, ε = centre + amplitude·cos φ. The ring is elastic between `from` and `to`.
    const float radius = section.shape.barRadius;
    const float amplitude = curvature * radius;
    if (curvature <= leastCurvature || amplitude == 0)
        return {.n = rigidity * std::clamp(strains.steel, -yield, yield)};

    const float centre = strains.steel - amplitude;
    const Arc from = arcAt(yield, centre, amplitude);
    const Arc to = arcAt(-yield, centre, amplitude);
    const float elasticArc = to.angle - from.angle;

    const float elasticForce = elasticArc * centre + (to.sine - from.sine) * amplitude;
    const float plasticForce = (from.angle - (base::pi - to.angle)) * yield;
    const float elasticMoment =
        (to.sine - from.sine) * centre + (elasticArc / 2 + (to.sineOfDouble() - from.sineOfDouble()) / 4) * amplitude;
    const float plasticMoment = (from.sine + to.sine) * yield;
    return {.n = rigidity / base::pi * (elasticForce + plasticForce),
            .m = rigidity / base::pi * radius * (elasticMoment + plasticMoment)};
}

AxialAndMoment concreteResultants(const ReinforcedCircle& section, CircleStrains strains) {
    const Circle& shape = section.shape;
    const float curvature = section.curvature(strains);
    const float holeStrain = strains.edge + curvature * (shape.outerRadius - shape.innerRadius);
    const AxialAndMoment disc = Betkr(shape.outerRadius, strains.edge, curvature, section.concreteStress);
    const AxialAndMoment hole = Betkr(shape.innerRadius, holeStrain, curvature, section.concreteStress);
    return {disc.n - hole.n, disc.m - hole.m};
}

AxialAndMoment Betsta(const ReinforcedCircle& section, CircleStrains strains, float steelArea) {
    const AxialAndMoment concrete = concreteResultants(section, strains);
    const AxialAndMoment steel = Stahl(section, strains, steelArea);
    return {concrete.n + steel.n, concrete.m + steel.m};
}

}
