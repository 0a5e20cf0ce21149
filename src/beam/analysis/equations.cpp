#include "beam/analysis/equations.h"

#include <algorithm>

namespace beam {

namespace {

/// A quantity on one side of a node as factors · C + constant: the constant is what the bedding's rest and the line
/// load's particular solution add.
struct Term {
    Coefficients factors{};
    double constant = 0;
};

constexpr Term none{};

Term times(double factor, Term term) {
    for (double& factorOfConstant : term.factors)
        factorOfConstant *= factor;
    term.constant *= factor;
    return term;
}

Term negated(const Term& term) {
    return times(-1, term);
}

/// term + spring * displacement
Term withSpring(Term term, double spring, const Term& displacement) {
    for (std::size_t i = 0; i < term.factors.size(); ++i)
        term.factors[i] += spring * displacement.factors[i];
    term.constant += spring * displacement.constant;
    return term;
}

/// w, w', EI w'' and EI w''' on one side of a node, in terms of that segment's constants.
struct SideTerms {
    SideTerms(const BeddedSegment& segment, Side side)
        : deflection(of(segment, Derivative::Deflection, side)), slope(of(segment, Derivative::Slope, side)),
          bending(times(segment.stiffness(), of(segment, Derivative::Curvature, side))),
          shearing(times(segment.stiffness(), of(segment, Derivative::Third, side))) {
        deflection.constant += segment.rest();
    }

    static Term of(const BeddedSegment& segment, Derivative derivative, Side side) {
        return {segment.Koeffi(derivative, side), segment.particular(derivative, side)};
    }

    Term deflection;
    Term slope;
    Term bending;
    Term shearing;
};

/// first · C(left) + second · C(right) = rightSide, the terms' constants taken over to the right.
Equation equation(const Term& first, const Term& second, double rightSide = 0) {
    Equation result{.rightSide = rightSide - first.constant - second.constant};
    std::ranges::copy(second.factors, std::ranges::copy(first.factors, result.factors.begin()).out);
    return result;
}

/// The two conditions at an end. `outwards` is -1 at the left end and +1 at the right one.
void addEnd(EquationSystem& system, const SideTerms& inner, const NodeActions& node, double outwards) {
    const Support& support = node.support;
    if (support.holdsDeflection()) {
        system.push_back(equation(inner.deflection, none));
    } else {
        const double spring = -outwards * support.verticalSpring;
        const auto forces = withSpring(inner.shearing, spring, inner.deflection);
        system.push_back(equation(forces, none, -outwards * node.totalForce()));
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
    const auto bothZero = [&](Term SideTerms::*quantity) {
        system.push_back(equation(left.*quantity, none));
        system.push_back(equation(none, right.*quantity));
    };
    const auto continuous = [&](Term SideTerms::*quantity) {
        system.push_back(equation(left.*quantity, negated(right.*quantity)));
    };

    const Support& support = node.support;
    if (support.holdsDeflection()) {
        system.push_back(equation(left.deflection, none));
        system.push_back(equation(none, right.deflection));
    } else {
        system.push_back(equation(left.deflection, negated(right.deflection)));
        const auto forces = withSpring(left.shearing, -support.verticalSpring, left.deflection);
        system.push_back(equation(forces, negated(right.shearing), -node.totalForce()));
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
    system.reserve(none.factors.size() * segments.size());
    Lirand(system, segments.front(), nodes.front());
    for (std::size_t node = 1; node < segments.size(); ++node)
        Innenp(system, {segments[node - 1], Side::Left}, {segments[node], Side::Right}, nodes[node]);
    Rerand(system, segments.back(), nodes.back());
    return system;
}

}
