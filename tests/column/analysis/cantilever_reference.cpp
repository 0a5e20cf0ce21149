#include "cantilever_reference.h"

#include <array>
#include <cmath>

namespace support {
namespace {

constexpr int intervals = 12;
using Line = std::array<double, intervals + 1>; // from the foot up

/// The deflection of a line that is clamped at its foot, for a curvature that is linear in each interval.
Line integrateTwice(const Line& curvature, double step) {
    Line deflection{};
    double slope = 0;
    for (int i = 0; i < intervals; ++i) {
        deflection[i + 1] = deflection[i] + slope * step + (2 * curvature[i] + curvature[i + 1]) * step * step / 6;
        slope += (curvature[i] + curvature[i + 1]) * step / 2;
    }
    return deflection;
}

}

std::optional<CantileverReference::Equilibrium> CantileverReference::solve(double steelArea) const {
    const double step = length / intervals;
    // Positive when it bends the column towards the positive direction.
    const auto moment = [&](const Bending& bending, const Line& deflection, int i) {
        return bending.force * (length - i * step) +
               axialLoad * (bending.eccentricity + deflection.back() - deflection[i]);
    };
    const auto firstOrderShape = [&](const Bending& bending) {
        Line curvature{};
        for (int i = 0; i <= intervals; ++i)
            curvature[i] = moment(bending, Line{}, i) / bending.grossInertia;
        return integrateTwice(curvature, step);
    };
    const Line shapeY = firstOrderShape(y);
    const Line shapeZ = firstOrderShape(z);
    const double scale = imperfection / std::hypot(shapeY.back(), shapeZ.back());

    const FibreSection fibres = section(steelArea, 1e9f);
    Line deflectionY{};
    Line deflectionZ{};
    const auto forcesAt = [&](int i) {
        return column::section::Forces{static_cast<float>(-axialLoad), static_cast<float>(-moment(z, deflectionZ, i)),
                                       static_cast<float>(moment(y, deflectionY, i))};
    };
    for (int round = 0; round < 100 && std::hypot(deflectionY.back(), deflectionZ.back()) < length / 5; ++round) {
        Line curvatureY{};
        Line curvatureZ{};
        for (int i = 0; i <= intervals; ++i) {
            const std::optional<FibrePlane> plane = fibres.planeUnder(forcesAt(i));
            if (!plane)
                return std::nullopt;
            curvatureY[i] = plane->curvatureZ;
            curvatureZ[i] = -plane->curvatureY;
        }
        const double headBefore = std::hypot(deflectionY.back(), deflectionZ.back());
        deflectionY = integrateTwice(curvatureY, step);
        deflectionZ = integrateTwice(curvatureZ, step);
        for (int i = 0; i <= intervals; ++i) {
            deflectionY[i] += scale * shapeY[i];
            deflectionZ[i] += scale * shapeZ[i];
        }
        if (std::abs(std::hypot(deflectionY.back(), deflectionZ.back()) - headBefore) < 2e-4 * headBefore)
            return Equilibrium{deflectionY.back(), deflectionZ.back(), forcesAt(0)};
    }
    return std::nullopt;
}

double CantileverReference::requiredSteel(double low, double high) const {
    for (int halving = 0; halving < 7; ++halving) {
        const double middle = (low + high) / 2;
        const std::optional<Equilibrium> state = solve(middle);
        const bool carried = state && section(middle, 500).momentCapacity(state->foot) >= state->foot.moment();
        (carried ? high : low) = middle;
    }
    return high;
}

}
