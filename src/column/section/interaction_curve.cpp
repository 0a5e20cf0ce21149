#include "column/section/interaction_curve.h"

#include "column/section/secant.h"

#include <optional>

namespace column::section {
namespace {

/// The ultimate forces that have the axial force `n`; nothing when it is out of reach.
std::optional<Forces> ultimateForces(const ReinforcedPolygon& section, float angle, float n) {
    // ξ = t/(1 − |t|) maps (−1, 1) onto all planes from uniform tension to uniform compression.
    const auto forcesAt = [&](float t) { return Innsgr(section, {angle, t / (1 - std::abs(t))}).forces; };
    Bracket bracket{-0.9999f, 0.9999f};
    if (n > forcesAt(bracket.low).n || n < forcesAt(bracket.high).n)
        return {};

    constexpr int halvings = 14;
    for (int i = 0; i < halvings; ++i) {
        const float t = bracket.middle();
        (forcesAt(t).n > n ? bracket.low : bracket.high) = t;
    }
    return forcesAt(bracket.middle());
}

}

bool carries(const ReinforcedPolygon& section, const Forces& load) {
    std::vector<Corner> curve;
    for (int angle = 0; angle < 360; angle += 10) {
        const std::optional<Forces> ultimate = ultimateForces(section, static_cast<float>(angle), load.n);
        if (!ultimate)
            return false;
        curve.push_back({ultimate->my, ultimate->mz});
    }
    curve.push_back(curve.front());
    return encloses(curve, {load.my, load.mz});
}

}
