/*
 * Designs the reinforcement of each point in the designed segments from the forces already stored
 * in its first- or second-order result, and writes steel percentage and status back beside them.
 * The basis selects both the rules and the order. A second-order pass reads the first-order steel
 * as its lower bound, so the first-order design must have been entered before.
 */
#include "column/analysis/design_pass.h"

#include "column/section/design.h"

#include <algorithm>
#include <cmath>

namespace column {
namespace {

using section::DesignStatus;

constexpr section::SafetyFactors firstOrderSafety = {.ductile = 1.75f, .brittle = 2.1f};

// Codes other than 0 and 1, unknown ones included, fall under the eight-tenths rule.
section::MinimumRule minimumRuleOf(const Section& section) {
    switch (section.sectionCode) {
    case 0: return section::MinimumRule::None;
    case 1: return section::MinimumRule::HalfPercent;
    default: return section::MinimumRule::EightTenthsPercent;
    }
}

section::DesignRules rulesFor(DesignBasis basis, const ColumnModel& model, const Section& section) {
    switch (basis) {
    case DesignBasis::FirstOrder: return {.safety = firstOrderSafety, .minimum = minimumRuleOf(section)};
    case DesignBasis::Impact: return {.minimum = minimumRuleOf(section)};
    case DesignBasis::SecondOrder: break;
    }
    // Safety factors and minimum rule keep their defaults here. The magnitude is taken, so the
    // model may hold the strain limit with either sign.
    return {.limits = {.steel = std::abs(model.steelStrainLimit)}};
}

section::Design design(const CrossSection& crossSection, const section::Materials& materials,
                       const section::DesignRules& rules, const section::Forces& forces) {
    if (const auto* rectangle = std::get_if<section::OutlinedRectangle>(&crossSection.shape))
        return Rechtk(*rectangle, materials, rules, forces);
    if (const auto* circle = std::get_if<section::Circle>(&crossSection.shape))
        return Kreisr(*circle, materials, rules, forces);
    // std::get throws for a section without a shape, so only sections with an outline may come
    // here.
    return Polyp(std::get<section::Polygon>(crossSection.shape), materials, rules, forces);
}

PointStatus pointStatusOf(DesignStatus status) {
    switch (status) {
    case DesignStatus::NoSteelNeeded:
    case DesignStatus::Designed: return PointStatus::Designed;
    case DesignStatus::MinimumGoverns: return PointStatus::MinimumGoverns;
    case DesignStatus::AxialForceTooLarge:
    case DesignStatus::MomentTooLarge: return PointStatus::Overloaded;
    case DesignStatus::NoForces: return PointStatus::NoForces;
    default: return PointStatus::NotSolved;
    }
}

/// Enters a design, held within the limits of the section.
void enterDesign(OrderResult& result, const section::Design& design, const MeshSegment& segment) {
    const float most = segment.section.limits().most;
    // For example, 20 cm² in 0.25 m² gives 20 / 25 = 0.8 percent.
    result.reinf = design.steelArea / (segment.crossSection.values.area * 100); // cm² of m², in percent
    // Too much steel overrides whatever status the design returned. Conversely, an overload
    // reported by the design sets the steel to the maximum, however little it had found.
    result.status = result.reinf > most ? PointStatus::Overloaded : pointStatusOf(design.status);
    if (result.status == PointStatus::Overloaded)
        result.reinf = most;
}

void boundFirstOrder(OrderResult& result, const Section& section) {
    const ReinforcementLimits limits = section.limits();
    // The status stays NotSolved although the maximum is entered, so the case can still be
    // recognised as unsolved.
    if (result.status == PointStatus::NotSolved) {
        result.reinf = limits.most;
    } else if (result.reinf < limits.least) {
        result.reinf = limits.least;
        // Once the section's own least value is higher, the minimum rule no longer governs: 0.5
        // percent raised to a least of 0.8 counts as Designed.
        if (result.status == PointStatus::MinimumGoverns)
            result.status = PointStatus::Designed;
    }
}

}

void Bemssg(CaseState& state, DesignBasis basis) {
    const section::Materials materials = materialsOf(state.mesh.model);
    const bool secondOrder = basis == DesignBasis::SecondOrder;
    for (const MeshSegment& segment : state.mesh.segments) {
        // Points of a segment that is not designed keep the reinforcement and status they had.
        if (!segment.section.isDesigned())
            continue;
        const section::DesignRules rules = rulesFor(basis, state.mesh.model, segment.section);
        for (int p = segment.firstPoint; p <= segment.lastPoint(); ++p) {
            ResultPoint& point = state.points[p];
            // The same result supplies the forces and receives the design; its forces are left
            // untouched.
            OrderResult& result = secondOrder ? point.secondOrder : point.firstOrder;
            enterDesign(result, design(segment.crossSection, materials, rules, sectionForces(result)), segment);
            // Only the steel is raised to the first-order value; the status remains that of the
            // second-order design.
            if (secondOrder)
                result.reinf = std::max(result.reinf, point.firstOrder.reinf);
            else
                boundFirstOrder(result, segment.section);
        }
    }
}

}
