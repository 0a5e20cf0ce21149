#include "cantilever_reference.h"

#include <array>
#include <cmath>
#include <numbers>

namespace support {
namespace {

constexpr float steelStrength = 500;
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

using Bending = CantileverReference::Bending;

/// Positive when it bends the column towards the positive direction. The weight of each interval acts at its middle.
double momentAt(const CantileverReference& column, const Bending& bending, const Line& deflection, int i) {
    double weightMoment = 0;
    for (int above = i; above < intervals; ++above)
        weightMoment += (deflection[above] + deflection[above + 1]) / 2 - deflection[i];
    return bending.force * column.length * (intervals - i) / intervals +
           column.axialLoad * (bending.eccentricity + deflection.back() - deflection[i]) +
           column.weight * column.length / intervals * weightMoment;
}

double compressionAt(const CantileverReference& column, int i) {
    return column.axialLoad + column.weight * column.length * (intervals - i) / intervals;
}

Line firstOrderShape(const CantileverReference& column, const Bending& bending) {
    Line curvature{};
    for (int i = 0; i <= intervals; ++i)
        curvature[i] = momentAt(column, bending, Line{}, i) / bending.grossInertia;
    return integrateTwice(curvature, column.length / intervals);
}

Line plus(Line line, double factor, const Line& other) {
    for (int i = 0; i <= intervals; ++i)
        line[i] += factor * other[i];
    return line;
}

/// The imperfection with what the elastic second-order deflection under permanent load adds to it by creep.
Line afterCreep(const CantileverReference& column, const Bending& bending, const Line& imperfection) {
    const auto& [coefficient, permanentShare, modulus] = column.creep;
    if (coefficient == 0)
        return imperfection;
    Line deflection = imperfection;
    for (int round = 0; round < 100; ++round) {
        Line curvature{};
        for (int i = 0; i <= intervals; ++i)
            curvature[i] = permanentShare * momentAt(column, bending, deflection, i) /
                           (modulus(1.0 * i / intervals) * bending.grossInertia);
        deflection = plus(imperfection, 1, integrateTwice(curvature, column.length / intervals));
    }
    return plus(imperfection, 0.8 * coefficient / (4 - 0.4 * coefficient), deflection);
}

/// In the shape of the first-order deflection, the imperfection at the head. A direction that the loads bend by less
/// than 1 % of the other takes the shape in which the cantilever buckles under its head load, w ~ 1 - cos(pi/2 s)
/// with s the share of the height, towards the little that they bend it. `reversed` turns it where this direction
/// bends less than the other.
Line imperfectionOf(const CantileverReference& column, const Bending& bending, const Bending& other, bool reversed) {
    const Line shape = firstOrderShape(column, bending);
    const double otherHead = firstOrderShape(column, other).back();
    const double sense = reversed && std::abs(shape.back()) < std::abs(otherHead) ? -1 : 1;
    if (shape.back() != 0 && std::abs(shape.back()) >= 0.01 * std::abs(otherHead))
        return plus({}, sense * column.imperfection / std::abs(shape.back()), shape);
    Line buckled{};
    for (int i = 0; i <= intervals; ++i)
        buckled[i] = 1 - std::cos(std::numbers::pi / 2 * i / intervals);
    return plus({}, sense * (shape.back() < 0 ? -column.imperfection : column.imperfection), buckled);
}

}

std::optional<CantileverReference::Equilibrium> CantileverReference::solve(double steelArea) const {
    const std::optional<Equilibrium> along = solveInSense(steelArea, false);
    if (!along || !bendsInY || !bendsInZ || !(imperfection > 0))
        return along;
    const std::optional<Equilibrium> against = solveInSense(steelArea, true);
    if (!against)
        return against;
    const FibreSection fibres = section(steelArea, steelStrength);
    const auto utilisation = [&](const Equilibrium& e) { return e.foot.moment() / fibres.momentCapacity(e.foot); };
    // Where the section is mirrored in the plane, the two senses differ by rounding only.
    constexpr double mirrorNoise = 1e-3;
    return utilisation(*against) > (1 + mirrorNoise) * utilisation(*along) ? against : along;
}

std::optional<CantileverReference::Equilibrium> CantileverReference::solveInSense(double steelArea,
                                                                                  bool reversesLesser) const {
    const double step = length / intervals;
    const Line initialY = bendsInY ? afterCreep(*this, y, imperfectionOf(*this, y, z, reversesLesser)) : Line{};
    const Line initialZ = bendsInZ ? afterCreep(*this, z, imperfectionOf(*this, z, y, reversesLesser)) : Line{};

    const FibreSection fibres = section(steelArea, steelYields ? steelStrength : 1e9f);
    Line deflectionY{};
    Line deflectionZ{};
    const auto forcesAt = [&](int i) {
        return column::section::Forces{static_cast<float>(-compressionAt(*this, i)),
                                       static_cast<float>(-momentAt(*this, z, deflectionZ, i)),
                                       static_cast<float>(momentAt(*this, y, deflectionY, i))};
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
        deflectionY = plus(initialY, 1, integrateTwice(curvatureY, step));
        deflectionZ = plus(initialZ, 1, integrateTwice(curvatureZ, step));
        if (std::abs(std::hypot(deflectionY.back(), deflectionZ.back()) - headBefore) < 2e-4 * headBefore)
            return Equilibrium{deflectionY.back(), deflectionZ.back(), forcesAt(0)};
    }
    return std::nullopt;
}

double CantileverReference::requiredSteel(double low, double high) const {
    for (int halving = 0; halving < 7; ++halving) {
        const double middle = (low + high) / 2;
        const std::optional<Equilibrium> state = solve(middle);
        const bool carried =
            state && section(middle, steelStrength).momentCapacity(state->foot) >= state->foot.moment();
        (carried ? high : low) = middle;
    }
    return high;
}

}
