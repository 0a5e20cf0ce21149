#pragma once

// The initial deflection of the column: the imperfection, and what creep adds to it.

#include "column/analysis/case_state.h"

#include <span>

namespace column {

/// Gives the elements the inclinations of a deflected `shape` (a value for each point), times `scale`.
void Ugwaus(const Mesh& mesh, std::span<const float> shape, float scale, std::span<ElementState> elements);

/// Pre-deforms the column like its first-order deflection, the largest resultant being the model's imperfection.
void applyImperfection(CaseState& state);

/// Adds the creep of the deflection under permanent load, which the second-order results hold, to the imperfection.
void applyCreep(CaseState& state);

}
