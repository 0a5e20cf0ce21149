#pragma once

#include "column/analysis/case_state.h"

namespace column {

enum class DesignBasis {
    FirstOrder,  ///< working loads, with safety factors on the resistance and the section's minimum rule
    Impact,      ///< the same without safety factors
    SecondOrder, ///< factored loads; never less steel than in first order
};

/// Designs every point for the forces of one order and enters its reinforcement and status.
void Bemssg(CaseState& state, DesignBasis basis);

}
