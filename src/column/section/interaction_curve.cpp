#include "column/section/interaction_curve.h"

#include "column/section/secant.h"

#include <algorithm>
#include <array>
#include <optional>

namespace column::section {
namespace {

struct CurvePoint {
    float angle = 0; ///< of the neutral axis
    Forces forces;
};

/// The ultimate forces that have the axial force `n`; nothing when it is out of reach.
std::optional<CurvePoint> curvePoint(const ReinforcedPolygon& section, float angle, float n) {
    // ξ = t/(1 − |t|) maps (−1, 1) onto all planes from uniform tension to uniform compression.
    TurnedPolygon turned;
    turned.turn(section.shape, angle);
    const auto forcesAt = [&](float t) {
        return polygonResultants(section, {angle, t / (1 - std::abs(t))}, turned).forces;
    };
    const Bracket planes{-0.9999f, 0.9999f};
    const std::optional<float> t = planes.root([&](float x) { return n - forcesAt(x).n; }, 1e-6f);
    if (!t)
        return {};
    return CurvePoint{angle, forcesAt(*t)};
}

/// In the plane of the moments: positive when `point` lies to the left of the line from `from` to `to`.
float side(const Forces& from, const Forces& to, const Forces& point) {
    return (to.my - from.my) * (point.mz - from.mz) - (to.mz - from.mz) * (point.my - from.my);
}

/// The load lies in the sector between two points of the curve, seen from `centre`. Under heavy compression the curve
/// is not convex, so only the chord of a narrow sector can stand for it.
bool sectorHolds(const ReinforcedPolygon& section, const Forces& load, const Forces& centre, CurvePoint from,
                 CurvePoint to) {
    constexpr float narrowSector = 0.2f;
    while (to.angle - from.angle > narrowSector) {
        const std::optional<CurvePoint> middle = curvePoint(section, (from.angle + to.angle) / 2, load.n);
        if (!middle)
            return false;
        (side(centre, middle->forces, load) >= 0 ? from : to) = *middle;
    }
    // At a corner of the curve both ends are one point, and their chord has no direction.
    const auto distance = [&](const Forces& point) { return std::hypot(point.my - centre.my, point.mz - centre.mz); };
    const auto [nearer, farther] = std::minmax({distance(from.forces), distance(to.forces)});
    return distance(load) <= nearer || (distance(load) <= farther && side(from.forces, to.forces, load) > 0);
}

}

bool carries(const ReinforcedPolygon& section, const Forces& load) {
    // With unsymmetric bars the curve need not enclose the origin, but it does enclose the mean of its points.
    constexpr int sectors = 8;
    std::array<CurvePoint, sectors + 1> curve;
    Forces centre;
    for (int i = 0; i < sectors; ++i) {
        const std::optional<CurvePoint> point = curvePoint(section, 360.0f * static_cast<float>(i) / sectors, load.n);
        if (!point)
            return false;
        curve[i] = *point;
        centre.my += point->forces.my / sectors;
        centre.mz += point->forces.mz / sectors;
    }
    curve.back() = {360, curve.front().forces};

    for (int i = 0; i < sectors; ++i) {
        if (side(centre, curve[i].forces, load) >= 0 && side(centre, curve[i + 1].forces, load) <= 0 &&
            side(centre, curve[i].forces, curve[i + 1].forces) > 0)
            return sectorHolds(section, load, centre, curve[i], curve[i + 1]);
    }
    return false;
}

float loadReserve(const ReinforcedPolygon& section, const Forces& load) {
    const float squashLoad = Innsgr(section, {.depthRatio = 1e4f}).forces.n;
    const auto exhausts = [&](float factor) {
        return !carries(section, {factor * load.n, factor * load.my, factor * load.mz});
    };
    return Bracket{1, std::max(squashLoad / load.n, 1.0f)}.narrowedTo(exhausts, 0.001f, 0).low;
}

}
