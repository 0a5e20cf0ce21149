#include "column/section/compression_zone.h"

#include "column/section/materials.h"

#include <optional>

namespace column::section {
namespace {

/// A point of the outline in the frame of the neutral axis.
struct Vertex {
    float u = 0;
    float v = 0;
};

/// The integrals of 1, u and v over an area, which is all that a constant stress needs.
struct PlateauIntegrals {
    float area = 0;
    float u = 0;
    float v = 0;
};

/// A stress that is quadratic in v needs those of v², v³, u·v and u·v² as well.
struct ParabolaIntegrals : PlateauIntegrals {
    float vv = 0;
    float vvv = 0;
    float uv = 0;
    float uvv = 0;
};

/// Adds the trapezium between an edge and the u axis to the integrals of the constant part.
void Schbe2(PlateauIntegrals& sums, Vertex from, Vertex to) {
    const float a = from.u - to.u;
    const float e = from.v - to.v;
    const auto [u, v] = to;
    sums.area += (e * 0.5f + v) * a;
    sums.v += ((e + v) * v + e * e / 3) * a * 0.5f;
    sums.u += ((v * 0.5f + e / 3) * a + (e * 0.5f + v) * u) * a;
}

/// Adds it to the integrals of the parabolic part.
void Schbe1(ParabolaIntegrals& sums, Vertex from, Vertex to) {
    Schbe2(sums, from, to);
    const float a = from.u - to.u;
    const float e = from.v - to.v;
    const float e2 = e * e;
    const float e3 = e2 * e;
    const auto [u, v] = to;
    const float meanSquare = (v + e) * v + e2 / 3;
    const float meanCube = ((e * 1.5f + v) * v + e2) * v + e3 / 4;
    sums.vv += meanCube * a / 3;
    sums.vvv += ((((e * 2 + v) * v + e2 * 2) * v + e3) * v + e2 * e2 / 5) * a / 4;
    sums.uv += meanSquare * a * u / 2;
    sums.uv += ((e * 2 / 3 + v / 2) * v + e2 / 4) * a * a * 0.5f;
    sums.uvv += meanCube * a * u / 3;
    sums.uvv += (((v * 0.5f + e) * v + e2 * 0.75f) * v + e3 / 5) * a * a / 3;
}

/// Integrates a polygon whose vertices arrive one by one.
template <typename Integrals, void (*addEdge)(Integrals&, Vertex, Vertex)>
class Region {
public:
    void add(Vertex vertex) {
        if (first_)
            addEdge(sums_, previous_, vertex);
        else
            first_ = vertex;
        previous_ = vertex;
    }

    const Integrals& close() {
        if (first_)
            add(*first_);
        return sums_;
    }

private:
    Integrals sums_;
    std::optional<Vertex> first_;
    Vertex previous_;
};

/// The outline cut along the lines ε = 0 and ε = −2 ‰.
struct ZoneIntegrals {
    Region<ParabolaIntegrals, Schbe1> parabola;
    Region<PlateauIntegrals, Schbe2> plateau;

    void addEdge(Vertex from, float fromStrain, Vertex to, float toStrain) {
        const auto pointAt = [&](float strain) {
            const float share = (strain - fromStrain) / (toStrain - fromStrain);
            return Vertex{from.u + share * (to.u - from.u), from.v + share * (to.v - from.v)};
        };
        if (fromStrain > 0 && toStrain <= 0)
            parabola.add(pointAt(0));
        if ((fromStrain < -peakStrain) != (toStrain < -peakStrain)) {
            const Vertex peak = pointAt(-peakStrain);
            plateau.add(peak);
            parabola.add(peak);
        }
        if (fromStrain <= 0 && toStrain > 0)
            parabola.add(pointAt(0));

        if (toStrain < -peakStrain)
            plateau.add(to);
        else if (toStrain <= 0)
            parabola.add(to);
    }
};

}

Forces concreteForces(std::span<const Corner> outline, const StrainPlane& plane, float peakStress) {
    const AxisFrame& frame = plane.frame;
    const auto turned = [&](Corner corner) {
        return Vertex{frame.along(corner.y, corner.z), frame.across(corner.y, corner.z)};
    };

    ZoneIntegrals zone;
    Vertex from = turned(outline.front());
    for (const Corner& corner : outline.subspan(1)) {
        const Vertex to = turned(corner);
        zone.addEdge(from, plane.strainAt(from.v), to, plane.strainAt(to.v));
        from = to;
    }
    const ParabolaIntegrals& parabola = zone.parabola.close();
    const PlateauIntegrals& plateau = zone.plateau.close();

    // ε + ε²/4 as a polynomial in v
    const float centreStrain = plane.strainAt(0);
    const float constant = centreStrain + centreStrain * centreStrain / 4;
    const float linear = plane.curvature + plane.curvature * centreStrain / 2;
    const float quadratic = plane.curvature * plane.curvature / 4;

    const float n = constant * parabola.area + linear * parabola.v + quadratic * parabola.vv - plateau.area;
    const float byV = constant * parabola.v + linear * parabola.vv + quadratic * parabola.vvv - plateau.v;
    const float byU = constant * parabola.u + linear * parabola.uv + quadratic * parabola.uvv - plateau.u;
    return {.n = peakStress * n,
            .my = peakStress * (byV * frame.cosine + byU * frame.sine),
            .mz = peakStress * (byV * frame.sine - byU * frame.cosine)};
}

}
