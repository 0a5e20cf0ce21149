#include "column/section/compression_zone.h"

#include "column/section/materials.h"

#include <array>
#include <optional>

namespace column::section {
namespace {

using Vertex = AxisPoint;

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

/// Edges in batches of eight, so that the terms of a batch are formed side by side. Each sum still takes the terms
/// one edge after another, in the order of the outline.
constexpr int batchSize = 8;
using Lanes = std::array<float, batchSize>;

/// Edges between consecutive vertices, in the order of the outline: edge i runs from vertex i to vertex i + 1.
struct EdgeBatch {
    std::array<float, batchSize + 1> vertexU;
    std::array<float, batchSize + 1> vertexV;
    int count = 0; ///< of edges

    void put(int vertex, Vertex at) {
        vertexU[vertex] = at.u;
        vertexV[vertex] = at.v;
    }

    /// Puts the vertices beyond the last at the origin: the lanes beyond `count` are formed, but not summed.
    void pad() {
        for (int i = count + 1; i <= batchSize; ++i)
            vertexU[i] = vertexV[i] = 0;
    }

    /// The edge from (u + a, v + e) to (u, v).
    [[nodiscard]] float a(int i) const { return vertexU[i] - vertexU[i + 1]; }
    [[nodiscard]] float e(int i) const { return vertexV[i] - vertexV[i + 1]; }
    [[nodiscard]] float u(int i) const { return vertexU[i + 1]; }
    [[nodiscard]] float v(int i) const { return vertexV[i + 1]; }
};

/// Adds the trapeziums between the edges and the u axis to the integrals of the constant part.
void Schbe2(PlateauIntegrals& sums, const EdgeBatch& edges) {
    Lanes area, byV, byU;
    for (int i = 0; i < batchSize; ++i) {
        const float a = edges.a(i);
        const float e = edges.e(i);
        const float u = edges.u(i);
        const float v = edges.v(i);
        area[i] = (e * 0.5f + v) * a;
        byV[i] = ((e + v) * v + e * e / 3) * a * 0.5f;
        byU[i] = ((v * 0.5f + e / 3) * a + (e * 0.5f + v) * u) * a;
    }
    for (int i = 0; i < edges.count; ++i) {
        sums.area += area[i];
        sums.v += byV[i];
        sums.u += byU[i];
    }
}

/// Adds them to the integrals of the parabolic part.
void Schbe1(ParabolaIntegrals& sums, const EdgeBatch& edges) {
    Schbe2(sums, edges);
    Lanes vv, vvv, uvMean, uvSlope, uvvMean, uvvSlope;
    for (int i = 0; i < batchSize; ++i) {
        const float a = edges.a(i);
        const float e = edges.e(i);
        const float u = edges.u(i);
        const float v = edges.v(i);
        const float e2 = e * e;
        const float e3 = e2 * e;
        const float meanSquare = (v + e) * v + e2 / 3;
        const float meanCube = ((e * 1.5f + v) * v + e2) * v + e3 / 4;
        vv[i] = meanCube * a / 3;
        vvv[i] = ((((e * 2 + v) * v + e2 * 2) * v + e3) * v + e2 * e2 / 5) * a / 4;
        uvMean[i] = meanSquare * a * u / 2;
        uvSlope[i] = ((e * 2 / 3 + v / 2) * v + e2 / 4) * a * a * 0.5f;
        uvvMean[i] = meanCube * a * u / 3;
        uvvSlope[i] = (((v * 0.5f + e) * v + e2 * 0.75f) * v + e3 / 5) * a * a / 3;
    }
    for (int i = 0; i < edges.count; ++i) {
        sums.vv += vv[i];
        sums.vvv += vvv[i];
        sums.uv += uvMean[i];
        sums.uv += uvSlope[i];
        sums.uvv += uvvMean[i];
        sums.uvv += uvvSlope[i];
    }
}

/// Integrates a polygon whose vertices arrive one by one.
template <typename Integrals, void (*addEdges)(Integrals&, const EdgeBatch&)>
class Region {
public:
    void add(Vertex vertex) {
        if (!first_) {
            first_ = vertex;
            edges_.put(0, vertex);
            return;
        }
        edges_.put(++edges_.count, vertex);
        if (edges_.count == batchSize) {
            addEdges(sums_, edges_);
            edges_.count = 0;
            edges_.put(0, vertex);
        }
    }

    const Integrals& close() {
        if (first_)
            add(*first_);
        if (edges_.count > 0) {
            edges_.pad();
            addEdges(sums_, edges_);
        }
        return sums_;
    }

private:
    Integrals sums_;
    EdgeBatch edges_;
    std::optional<Vertex> first_;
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

Forces concreteForces(std::span<const AxisPoint> outline, const StrainPlane& plane, float peakStress) {
    const AxisFrame& frame = plane.frame;
    ZoneIntegrals zone;
    Vertex from = outline.front();
    float fromStrain = plane.strainAt(from.v);
    for (const Vertex& to : outline.subspan(1)) {
        const float toStrain = plane.strainAt(to.v);
        zone.addEdge(from, fromStrain, to, toStrain);
        from = to;
        fromStrain = toStrain;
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
