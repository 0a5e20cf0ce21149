#include "column/analysis/imperfection.h"

#include <algorithm>
#include <cmath>

namespace column {

void Ugwaus(const Mesh& mesh, std::span<const float> shape, float scale, std::span<ElementState> elements) {
    mesh.forEachElement([&](const MeshSegment& segment, int element, int point) {
        elements[element].preInclination = (shape[point] - shape[point + 1]) * scale / segment.elementLength;
    });
}

void applyImperfection(CaseState& state) {
    float largest = 0;
    for (const ResultPoint& point : state.points)
        largest = std::max(largest, std::hypot(point.firstOrder.wy, point.firstOrder.wz));
    constexpr float straight = 1e-20f;
    const float scale = largest > straight ? state.mesh.model.imperfection / largest : 0;

    for (PlaneState& planeState : state.planes) {
        std::vector<float> shape;
        for (const ResultPoint& point : state.points)
            shape.push_back(point.firstOrder.*planeState.plane.deflection);
        Ugwaus(state.mesh, shape, scale, planeState.elements);
    }
}

void applyCreep(CaseState& state) {
    const float phi = state.mesh.model.creepCoefficient;
    const float creepShare = 0.8f * phi / (4 - 0.4f * phi);

    for (PlaneState& planeState : state.planes) {
        const Plane& plane = planeState.plane;
        std::vector<float> shape;
        for (ResultPoint& point : state.points) {
            const float creep = point.secondOrder.*plane.deflection * creepShare;
            point.*plane.initialDeflection = creep + point.*plane.imperfection;
            shape.push_back(point.*plane.initialDeflection);
        }
        Ugwaus(state.mesh, shape, 1, planeState.elements);
    }
}

}
