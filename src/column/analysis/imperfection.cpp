#include "column/analysis/imperfection.h"

#include "column/analysis/plane_solution.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

std::vector<ElementState> straightened(std::span<const ElementState> elements) {
    std::vector<ElementState> result;
    for (const ElementState& element : elements)
        result.push_back({.inertia = element.inertia});
    return result;
}

/// The first-order deflection under 1 kN/m across the whole column, without axial force, in the plane's elements.
std::vector<float> unitLineLoadShape(const Mesh& mesh, const Plane& plane, std::span<const ElementState> elements) {
    const Load unitLoad{.type = plane.lineLoad,
                        .firstSegment = 1,
                        .lastSegment = mesh.model.segmentCount(),
                        .value1 = 1,
                        .value2 = 1,
                        .loadFactor = 1};
    const std::vector<ElementState> straightElements = straightened(elements);
    const Loading loading{
        .loads = {&unitLoad, 1}, .cycle = Cycle::FirstOrder, .axialForces = std::vector<float>(mesh.pointCount)};
    std::vector<float> shape;
    for (const PlanePoint& point : Schngr(mesh, plane, loading, straightElements).points)
        shape.push_back(point.deflection);
    return shape;
}

/// The deflection that the axial forces of `loading` add to an imperfection of the largest value 1 in `shape`, beyond
/// what they do at the offsets of segments. Nothing when the column is unstable under them.
std::optional<std::vector<float>> addedDeflection(const Mesh& mesh, const Plane& plane, const Loading& loading,
                                                  std::span<const ElementState> elements,
                                                  std::span<const float> shape) {
    std::vector<ElementState> imperfect = straightened(elements);
    const PlaneSolution offsetsOnly = Schngr(mesh, plane, loading, imperfect);
    Ugwaus(mesh, shape, 1 / std::abs(extremeOf(shape)), imperfect);
    const PlaneSolution solution = Schngr(mesh, plane, loading, imperfect);
    if (!offsetsOnly.stable || !solution.stable)
        return std::nullopt;
    std::vector<float> added;
    for (int p = 0; p < mesh.pointCount; ++p) {
        const PlanePoint& point = solution.points[p];
        added.push_back(point.deflection - point.preDeformation - offsetsOnly.points[p].deflection);
    }
    return added;
}

/// The first buckling shape of a plane under the first-order axial forces, by inverse iteration from `shape`: the
/// deflection that the axial forces add to an imperfection in the shape of the last estimate is the next one. The
/// shape does not depend on the scale of the axial forces, so they are scaled to leave the column stable and to add
/// between a tenth and ten times the imperfection, which lets the higher shapes die out within a few estimates.
std::vector<float> bucklingShape(const Mesh& mesh, const Plane& plane, std::span<const ResultPoint> points,
                                 std::span<const ElementState> elements, std::vector<float> shape) {
    Loading loading{.cycle = Cycle::SecondOrder};
    for (const ResultPoint& point : points)
        loading.axialForces.push_back(point.firstOrder.n);
    const auto rescale = [&loading](float factor) {
        for (float& force : loading.axialForces)
            force *= factor;
    };
    constexpr int estimates = 12;
    constexpr int trials = 60;
    constexpr float largestScale = 1e6f; // beyond it the compression is too slight to buckle the column
    float scale = 1;
    for (int trial = 0, estimate = 0; trial < trials && estimate < estimates; ++trial) {
        if (std::abs(extremeOf(shape)) <= straight)
            break;
        const std::optional<std::vector<float>> added = addedDeflection(mesh, plane, loading, elements, shape);
        const float growth = added ? std::abs(extremeOf(*added)) : 0;
        if (!added || growth > 10) {
            rescale(0.5f);
            scale *= 0.5f;
        } else if (growth < 0.1f && estimate == 0 && scale < largestScale) {
            rescale(4);
            scale *= 4;
        } else if (growth < 1e-4f) {
            break; // single precision would leave nothing but noise
        } else {
            shape = *added;
            ++estimate;
        }
    }
    return shape;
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
    if (resultant > straight && inPlane >= negligibleShare * resultant)
        return ImperfectionShape::FirstOrder;
    const bool compressed =
        std::ranges::any_of(points, [](const ResultPoint& point) { return point.firstOrder.n < 0; });
    return compressed ? ImperfectionShape::BucklingShape : ImperfectionShape::UnitLineLoad;
}

float firstOrderScale(std::span<const ResultPoint> points, float OrderResult::*deflection, float amplitude) {
    float largest = 0;
    for (const ResultPoint& point : points)
        largest = std::max(largest, std::abs(point.firstOrder.*deflection));
    return largest > straight ? amplitude / largest : 0;
}

void Ugwaus(const Mesh& mesh, std::span<const float> shape, float scale, std::span<ElementState> elements) {
    mesh.forEachElement([&](const MeshSegment& segment, int element, int point) {
        elements[element].preInclination = (shape[point] - shape[point + 1]) * scale / segment.elementLength;
    });
}

const Plane& lesserPlane(std::span<const ResultPoint> points) {
    const auto largest = [&](const Plane& plane) {
        float deflection = 0;
        for (const ResultPoint& point : points)
            deflection = std::max(deflection, std::abs(point.firstOrder.*plane.deflection));
        return deflection;
    };
    return largest(planeYX) < largest(planeZX) ? planeYX : planeZX;
}

void reverseLesserPlane(CaseState& state) {
    if (state.planes.size() < 2)
        return;
    const Plane& lesser = lesserPlane(state.points);
    for (PlaneState& planeState : state.planes) {
        if (&planeState.plane == &lesser)
            planeState.imperfectionSense = -1;
    }
}

void applyImperfection(CaseState& state) {
    const float amplitude = state.mesh.model.imperfection;
    for (PlaneState& planeState : state.planes) {
        const Plane& plane = planeState.plane;
        std::vector<float> shape = firstOrderShape(state.points, plane.deflection);
        float scale = 0;
        switch (imperfectionShape(state.points, plane.deflection, amplitude)) {
        case ImperfectionShape::None: break;
        case ImperfectionShape::FirstOrder: scale = firstOrderScale(state.points, plane.deflection, amplitude); break;
        case ImperfectionShape::BucklingShape:
        case ImperfectionShape::UnitLineLoad: {
            // Towards whatever little the loads bend the plane, since that is the unfavourable side.
            const float loaded = extremeOf(shape);
            shape = unitLineLoadShape(state.mesh, plane, planeState.elements);
            if (imperfectionShape(state.points, plane.deflection, amplitude) == ImperfectionShape::BucklingShape)
                shape = bucklingShape(state.mesh, plane, state.points, planeState.elements, std::move(shape));
            const float extreme = extremeOf(shape);
            if (std::abs(extreme) > straight)
                scale = std::copysign(amplitude / std::abs(extreme), extreme * (loaded < 0 ? -1.0f : 1.0f));
            break;
        }
        }
        Ugwaus(state.mesh, shape, scale * planeState.imperfectionSense, planeState.elements);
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
