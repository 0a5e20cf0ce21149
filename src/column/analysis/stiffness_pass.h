#pragma once

#include "column/analysis/case_state.h"
#include "column/section/stiffness.h"

namespace column {

/// How the stiffness of the elements moved in a pass.
struct StiffnessChange {
    bool converged = true;  ///< the stiffness and the overloaded points of `StoppingRule`
    bool decreased = false; ///< noticeably somewhere, or a point had its growth capped
    bool increased = false;
    bool limited = false;  ///< a section reached its strain limits
    bool limitHit = false; ///< a point is overloaded with its maximum reinforcement
};

/// The secant stiffness of a designed section under `forces`, with `reinf` percent of steel.
[[nodiscard]] section::Stiffness crackedStiffness(const CrossSection& crossSection, const section::Materials& materials,
                                                  const section::StiffnessRules& rules, const section::Forces& forces,
                                                  float reinf, const section::PointHistory& history = {});

/// The strain limits and the steel law of the model's stiffness.
[[nodiscard]] section::StiffnessRules stiffnessRulesOf(const ColumnModel& model);

/// The same with strain states that meet their moments ten times as closely, for a proof near the column's limit.
[[nodiscard]] section::StiffnessRules preciseStiffnessRules(const ColumnModel& model);

/// Gives every element the stiffness of its gross section.
void useGrossStiffness(CaseState& state);

/// Gives every designed element the stiffness assumed for permanent load: (0.6 + 20 ρ) EI with its first-order steel.
void useCreepStiffness(CaseState& state);

/// Moves the stiffness of every designed element towards that of its cracked ends under the second-order forces,
/// and enters the strains of the points.
[[nodiscard]] StiffnessChange updateStiffness(CaseState& state);

}
