#include "column/analysis/imperfection.h"

#include "column/analysis/plane_solution.h"

#include <algorithm>
#include <cmath>

namespace column {
namespace {

constexpr float straight = 1e-20f;

/// The value of largest magnitude, with its sign.
float extremeOf(std::span<const float> shape) {
    float extreme = 0;
    for (const float value : shape) {
        if (std::abs(value) > std::abs(extreme))
            extreme = value;
    }
    return extreme;
}

std::vector<float> firstOrderShape(std::span<const ResultPoint> points, float OrderResult::*deflection) {
    std::vector<float> shape;
    for (const ResultPoint& point : points)
        shape.push_back(point.firstOrder.*deflection);
    return shape;
}

/// The first-order deflection under 1 kN/m across the whole column, without axial force, in the plane's elements.
std::vector<float> unitLineLoadShape(const Mesh& mesh, const Plane& plane, std::span<const ElementState> elements) {
    const Load unitLoad{.type = plane.lineLoad,
                        .firstSegment = 1,
                        .lastSegment = mesh.model.segmentCount(),
                        .value1 = 1,
                        .value2 = 1,
                        .loadFactor = 1};
    std::vector<ElementState> straightElements;
    for (const ElementState& element : elements)
        straightElements.push_back({.inertia = element.inertia});
    const Loading loading{
        .loads = {&unitLoad, 1}, .cycle = Cycle::FirstOrder, .axialForces = std::vector<float>(mesh.pointCount)};
    std::vector<float> shape;
    for (const PlanePoint& point : Schngr(mesh, plane, loading, straightElements).points)
        shape.push_back(point.deflection);
    return shape;
}

/// The largest resultant of the first-order deflections in the planes that take their shape from them.
float largestFirstOrderResultant(const CaseState& state) {
    float largest = 0;
    for (const ResultPoint& point : state.points) {
        float squares = 0;
        for (const PlaneState& planeState : state.planes) {
            const Plane& plane = planeState.plane;
            const float amplitude = state.mesh.model.imperfection;
            if (imperfectionShape(state.points, plane.deflection, amplitude) == ImperfectionShape::FirstOrder)
                squares += std::pow(point.firstOrder.*plane.deflection, 2.0f);
        }
        largest = std::max(largest, std::sqrt(squares));
    }
    return largest;
}

}

ImperfectionShape imperfectionShape(std::span<const ResultPoint> points, float OrderResult::*deflection,
                                    float amplitude) {
    if (!(amplitude > 0))
        return ImperfectionShape::None;
    constexpr float negligibleShare = 0.01f;
    float inPlane = 0;
    float resultant = 0;
    for (const ResultPoint& point : points) {
        inPlane = std::max(inPlane, std::abs(point.firstOrder.*deflection));
        resultant = std::max(resultant, std::hypot(point.firstOrder.wy, point.firstOrder.wz));
    }
    const bool bends = resultant > straight && inPlane >= negligibleShare * resultant;
    return bends ? ImperfectionShape::FirstOrder : ImperfectionShape::UnitLineLoad;
}

void Ugwaus(const Mesh& mesh, std::span<const float> shape, float scale, std::span<ElementState> elements) {
    mesh.forEachElement([&](const MeshSegment& segment, int element, int point) {
        elements[element].preInclination = (shape[point] - shape[point + 1]) * scale / segment.elementLength;
    });
}

void applyImperfection(CaseState& state) {
    const float amplitude = state.mesh.model.imperfection;
    const float resultant = largestFirstOrderResultant(state);
    for (PlaneState& planeState : state.planes) {
        const Plane& plane = planeState.plane;
        std::vector<float> shape = firstOrderShape(state.points, plane.deflection);
        float scale = 0;
        switch (imperfectionShape(state.points, plane.deflection, amplitude)) {
        case ImperfectionShape::None: break;
        case ImperfectionShape::FirstOrder: scale = resultant > straight ? amplitude / resultant : 0; break;
        case ImperfectionShape::UnitLineLoad: {
            // Towards whatever little the loads bend the plane, since that is the unfavourable side.
            const float loaded = extremeOf(shape);
            shape = unitLineLoadShape(state.mesh, plane, planeState.elements);
            const float extreme = extremeOf(shape);
            if (std::abs(extreme) > straight)
                scale = std::copysign(amplitude / std::abs(extreme), extreme * (loaded < 0 ? -1.0f : 1.0f));
            break;
        }
        }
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
