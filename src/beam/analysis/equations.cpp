#include "beam/analysis/equations.h"

#include <algorithm>

namespace beam {

namespace {

constexpr Coefficients none{};

Coefficients times(double factor, Coefficients terms) {
    for (double& term : terms)
        term *= factor;
    return terms;
}

Coefficients negated(const Coefficients& terms) {
    return times(-1, terms);
}

/// terms + spring * displacement
Coefficients withSpring(Coefficients terms, double spring, const Coefficients& displacement) {
    for (std::size_t i = 0; i < terms.size(); ++i)
        terms[i] += spring * displacement[i];
    return terms;
}

/// w, w', EI w'' and EI w''' on one side of a node, in terms of that segment's constants.
struct SideTerms {
    SideTerms(const BeddedSegment& segment, Side side)
        : deflection(segment.Koeffi(Derivative::Deflection, side)), rest(segment.rest()),
          slope(segment.Koeffi(Derivative::Slope, side)),
          bending(times(segment.stiffness(), segment.Koeffi(Derivative::Curvature, side))),
          shearing(times(segment.stiffness(), segment.Koeffi(Derivative::Third, side))) {}

    Coefficients deflection; ///< of w - w0
    double rest;             ///< w0: the deflection is deflection · C + rest
    Coefficients slope;
    Coefficients bending;
    Coefficients shearing;
};

Equation equation(const Coefficients& first, const Coefficients& second, double rightSide = 0) {
    Equation result{.rightSide = rightSide};
    std::ranges::copy(second, std::ranges::copy(first, result.factors.begin()).out);
    return result;
}

/// The two conditions at an end. `outwards` is -1 at the left end and +1 at the right one.
void addEnd(EquationSystem& system, const SideTerms& inner, const NodeActions& node, double outwards) {
    const Support& support = node.support;
    if (support.holdsDeflection()) {
        system.push_back(equation(inner.deflection, none, -inner.rest));
    } else {
        const double spring = -outwards * support.verticalSpring;
        const auto forces = withSpring(inner.shearing, spring, inner.deflection);
        system.push_back(equation(forces, none, -outwards * node.totalForce() - spring * inner.rest));
    }
    if (support.holdsSlope()) {
        system.push_back(equation(inner.slope, none));
    } else {
        const auto moments = withSpring(inner.bending, outwards * support.rotationalSpring, inner.slope);
        system.push_back(equation(moments, none, outwards * node.moment));
    }
}

/// The equations of the left end.
void Lirand(EquationSystem& system, const BeddedSegment& first, const NodeActions& node) {
    addEnd(system, SideTerms(first, Side::Right), node, -1);
}

/// The equations of the right end.
void Rerand(EquationSystem& system, const BeddedSegment& last, const NodeActions& node) {
    addEnd(system, SideTerms(last, Side::Left), node, +1);
}

/// The equations of an inner node: two for its deflection and forces, two for its rotation and moments.
void Innenp(EquationSystem& system, const SideTerms& left, const SideTerms& right, const NodeActions& node) {
    const auto bothZero = [&](Coefficients SideTerms::*quantity) {
        system.push_back(equation(left.*quantity, none));
        system.push_back(equation(none, right.*quantity));
    };
    const auto continuous = [&](Coefficients SideTerms::*quantity) {
        system.push_back(equation(left.*quantity, negated(right.*quantity)));
    };

    const Support& support = node.support;
    if (support.holdsDeflection()) {
        system.push_back(equation(left.deflection, none, -left.rest));
        system.push_back(equation(none, right.deflection, -right.rest));
    } else {
        system.push_back(equation(left.deflection, negated(right.deflection), right.rest - left.rest));
        const auto forces = withSpring(left.shearing, -support.verticalSpring, left.deflection);
        system.push_back(
            equation(forces, negated(right.shearing), -node.totalForce() + support.verticalSpring * left.rest));
    }

    if (support.holdsSlope()) {
        bothZero(&SideTerms::slope);
    } else if (support.type == SupportType::Hinge) {
        // No moment passes the hinge; one that stands beside it is taken by the beam on its own side.
        system.push_back(equation(left.bending, none, node.momentLeftOfHinge));
        system.push_back(equation(none, right.bending, -(node.moment - node.momentLeftOfHinge)));
    } else {
        continuous(&SideTerms::slope);
        const auto moments = withSpring(left.bending, support.rotationalSpring, left.slope);
        system.push_back(equation(moments, negated(right.bending), node.moment));
    }
}

}

EquationSystem Resyst(std::span<const BeddedSegment> segments, std::span<const NodeActions> nodes) {
    EquationSystem system;
    system.reserve(none.size() * segments.size());
    Lirand(system, segments.front(), nodes.front());
    for (std::size_t node = 1; node < segments.size(); ++node)
        Innenp(system, {segments[node - 1], Side::Left}, {segments[node], Side::Right}, nodes[node]);
    Rerand(system, segments.back(), nodes.back());
    return system;
}

}
