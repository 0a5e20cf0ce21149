#pragma once

#include "column/analysis/case_state.h"

namespace column {

struct Levelling {
    bool converged = true;     ///< the steel of `StoppingRule`
    bool growthCapped = false; ///< some point asked for more than twice its steel of the pass before
};

/// Levels the second-order reinforcement along the column and damps its change from the pass before.
[[nodiscard]] Levelling Bwabst(CaseState& state);

}
