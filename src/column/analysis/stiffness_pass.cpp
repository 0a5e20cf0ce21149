/*
 * Sets the bending stiffness of the column's elements in each calculated plane: gross, scaled for
 * creep, or moved towards that of the cracked sections. A cracked pass goes down the designed
 * segments, searches the strain state at both ends of each element under the second-order forces
 * stored at its points, and merges the two ends into one rigidity and one curvature offset per
 * plane. It writes strains and statuses back to the points, where the next evaluation of the same
 * point picks them up, and gathers flags that tell the caller how far the stiffness moved. The
 * section search and its rules take everything as arguments, so the equilibrium and tangent
 * searches use them with their own forces.
 */
#include "column/analysis/stiffness_pass.h"

#include "column/analysis/coupled_secant.h"
#include "column/analysis/iteration.h"
#include "column/section/stiffness.h"

#include <algorithm>
#include <cmath>

namespace column {
namespace {

using section::Stiffness;
using section::StiffnessStatus;

/// Per mille. A point that was denied the steel it asked for must not soften any further.
constexpr float cappedPointSteelStrain = 2;

/// The offset term of an element's change in `StoppingRule`.
float offsetChange(float before, float after) {
    // Keeps the division below away from zero: an offset that starts near nil is measured from
    // `leastOffset` instead of from itself.
    const float reference = std::abs(before) < StoppingRule::leastOffset ? StoppingRule::leastOffset : before;
    const float difference = after - reference;
    return std::abs(difference) < StoppingRule::noticeableOffset
               ? 0
               : StoppingRule::offsetWeight * std::abs(difference / reference);
}

class StiffnessPass {
public:
    explicit StiffnessPass(CaseState& state) : state_(state), model_(state.mesh.model) {}

    StiffnessChange run() {
        for (const MeshSegment& segment : state_.mesh.segments) {
            if (segment.section.isDesigned())
                updateSegment(segment);
        }
        // Undesigned elements add nothing to the sum but count in the divisor, so they lower the
        // mean.
        const float meanChange = changeSum_ / static_cast<float>(state_.mesh.elementCount * state_.planes.size());
        if (meanChange > StoppingRule::meanChange && outcome_.decreased)
            outcome_.converged = false;
        return outcome_;
    }

private:
    float reinfAt(int point) const { return state_.points[point].secondOrder.reinf; }

    // Looks the plane up among the calculated ones; one that is not calculated counts as stable.
    bool wasUnstable(const Plane& plane) const {
        return std::ranges::any_of(state_.planes, [&](const PlaneState& other) {
            return other.plane.exchangedCode == plane.exchangedCode && other.wasUnstable;
        });
    }

    /// Both ends of an element are evaluated with its own steel, so an inner point counts twice where that changes.
    void updateSegment(const MeshSegment& segment) {
        Stiffness lower;
        for (int k = 0; k < segment.elements; ++k) {
            const int point = segment.firstPoint + k;
            const float reinf = reinfAt(point);
            // With equal steel the lower end of the element above is this very section, so its
            // result is reused and the search saved. At k = 0 there is no element above, and
            // `lower` is still empty.
            const bool sameSteelAsAbove = k > 0 && std::abs(reinf - reinfAt(point - 1)) < 1e-8f;
            const Stiffness upper = sameSteelAsAbove ? lower : evaluate(segment, point, reinf);
            lower = evaluate(segment, point + 1, reinf);
            for (PlaneState& planeState : state_.planes) {
                const auto axis = planeState.plane.stiffness;
                updateElement(planeState.elements[segment.firstElement + k], upper.*axis, lower.*axis);
            }
        }
    }

    Stiffness evaluate(const MeshSegment& segment, int pointIndex, float reinf) {
        ResultPoint& point = state_.points[pointIndex];
        section::StiffnessRules rules = stiffnessRulesOf(model_);
        if (point.secondOrder.status == PointStatus::GrowthCapped) {
            // Replaces the rules as a whole, so `steelYields` falls back to its default as well. A
            // model limit of 5 becomes 2, one of 1.5 stays.
            rules = {.limits = {.steel = std::min(rules.limits.steel, cappedPointSteelStrain)}};
            outcome_.decreased = true;
        }
        const section::PointHistory history = {
            .strains = point.strains, .unstableAboutY = wasUnstable(planeYX), .unstableAboutZ = wasUnstable(planeZX)};

        Stiffness stiffness = crackedStiffness(segment.crossSection, materialsOf(model_), rules,
                                               sectionForces(point.secondOrder), reinf, history);
        // Stored whatever the status, and before the lift, which changes only the stiffness handed
        // to the elements.
        point.strains = stiffness.strains;
        // A moment that passes through nil while the other one curves the axis would make it a hinge for one pass.
        liftCoupledAxis(stiffness, point.secondOrder, segment.crossSection.values, state_.mesh.modulus());
        noteStatus(point.secondOrder.status, stiffness.status, atMaximum(reinf, segment.section));
        return stiffness;
    }

    void noteStatus(PointStatus& status, StiffnessStatus found, bool steelAtMaximum) {
        if (found == StiffnessStatus::Limited) {
            status = std::max(status, PointStatus::Overloaded);
            outcome_.limited = true;
        } else if (found == StiffnessStatus::NotFound) {
            status = std::max(status, PointStatus::NotSolved);
        }
        // Tests the point's status, not this search's result, so a point already marked overloaded
        // counts even if its section is found now.
        if (status != PointStatus::Overloaded)
            return;
        if (steelAtMaximum)
            outcome_.limitHit = true;
        else
            outcome_.converged = false;
    }

    void updateElement(ElementState& element, const section::AxisStiffness& upper,
                       const section::AxisStiffness& lower) {
        const float modulus = state_.mesh.modulus();
        const float before = element.inertia * modulus;
        // The harmonic mean leans to the softer end: 10000 and 30000 give 15000, not 20000.
        const float rigidity = 2 * lower.rigidity * upper.rigidity / (lower.rigidity + upper.rigidity);
        const float offset = (upper.curvatureOffset + lower.curvatureOffset) / 2;

        // Measured against the full target, before the divisor damps the step, so small steps
        // cannot pass for convergence. From 20000 to 15000 the change is 0.25, though with a
        // divisor of 2 only 17500 is stored. `before` must not be zero.
        const float change = offsetChange(element.addedCurvature, offset) + std::abs(rigidity - before) / before;
        changeSum_ += change;
        if (change > (rigidity < before ? StoppingRule::fallingChange : StoppingRule::risingChange))
            outcome_.converged = false;
        outcome_.decreased = outcome_.decreased || rigidity * StoppingRule::fallenFactor < before;
        outcome_.increased = outcome_.increased || rigidity > before;

        element.inertia += (rigidity / modulus - element.inertia) / state_.pass.divisor;
        element.addedCurvature += (offset - element.addedCurvature) / state_.pass.divisor;
    }

    CaseState& state_;
    const ColumnModel& model_;
    StiffnessChange outcome_;
    float changeSum_ = 0;
};

}

section::Stiffness crackedStiffness(const CrossSection& crossSection, const section::Materials& materials,
                                    const section::StiffnessRules& rules, const section::Forces& forces, float reinf,
                                    const section::PointHistory& history) {
    if (const auto* rectangle = std::get_if<section::OutlinedRectangle>(&crossSection.shape))
        return Steirp(*rectangle, materials, rules, forces, reinf, history);
    if (const auto* polygon = std::get_if<section::Polygon>(&crossSection.shape))
        return Steirp(*polygon, materials, rules, forces, reinf, history);
    // A circle is searched without the history, so earlier strains and unstable planes have no
    // effect on it.
    return Steikr(std::get<section::Circle>(crossSection.shape), materials, rules, forces, reinf);
}

section::StiffnessRules stiffnessRulesOf(const ColumnModel& model) {
    // The sign of the model's limit selects the steel law and its magnitude is the limit: −5 gives
    // a limit of 5 with yielding steel, 5 the same limit without.
    return {.limits = {.steel = std::abs(model.steelStrainLimit)}, .steelYields = model.steelStrainLimit < 0};
}

section::StiffnessRules preciseStiffnessRules(const ColumnModel& model) {
    section::StiffnessRules rules = stiffnessRulesOf(model);
    rules.momentShare = 0.001f;
    return rules;
}

// Resets the inertia alone; `addedCurvature` keeps its value.
void useGrossStiffness(CaseState& state) {
    for (PlaneState& planeState : state.planes) {
        state.mesh.forEachElement([&](const MeshSegment& segment, int element, int) {
            planeState.elements[element].inertia = segment.crossSection.values.*planeState.plane.inertia;
        });
    }
}

void useCreepStiffness(CaseState& state) {
    // The factor below multiplies the inertia in place, so it must start from the gross value or
    // repeated calls would compound.
    useGrossStiffness(state);
    state.mesh.forEachElement([&](const MeshSegment& segment, int element, int point) {
        if (!segment.section.isDesigned())
            return;
        // In percent, the largest of both ends' steel and the floor at the upper point: 2 % gives
        // a factor of 1.0, no steel 0.6.
        const float reinf = std::max({state.points[point].firstOrder.reinf, state.points[point + 1].firstOrder.reinf,
                                      state.history[point].floor});
        for (PlaneState& planeState : state.planes)
            planeState.elements[element].inertia *= reinf * 20 / 100 + 0.6f;
    });
}

StiffnessChange updateStiffness(CaseState& state) {
    return StiffnessPass(state).run();
}

}
