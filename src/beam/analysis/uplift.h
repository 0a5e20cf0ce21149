#pragma once

// A bedding pulls as well as it pushes, but soil does not. The uplift iteration takes the bedding away from every
// segment that has lifted off at both ends and solves again. A lifted segment stays lifted.

#include "beam/analysis/solution.h"

namespace beam {

/// How many solutions a bedding set may take.
enum class UpliftEffort {
    None,            ///< one solution, tension and all
    QuickCorrection, ///< at most two, and the second one is not examined: enough while the settlements still change
    OneCorrection,   ///< at most two
    Full,            ///< until nothing changes
};

struct UpliftOutcome {
    Solution solution; ///< the last one
    int cycles = 1;

    /// The iteration did not end within 21 solutions, left fewer than about one segment in 21 on the soil, or ended
    /// with a soil that still pulls with more than a tenth of what it carries.
    bool failed = false;
};

/// Solves one bedding set. The moduli in `beam` are afterwards those of the solution. Throws `Stop` when the beam has
/// no solution, or when as it enters nothing but the bedding that stands for none holds it.
UpliftOutcome solveWithUplift(ComputationModel& beam, int set, UpliftEffort effort, const Progress& progress);

/// What a model's uplift mode asks for.
UpliftEffort effortFor(UpliftMode mode);

struct SolvedCombination {
    Solutions solutions;
    bool upliftFailed = false;
};

/// Solves every set of a beam whose bedding moduli are given. A set whose iteration fails is solved anew with one
/// correction, and that solution stands.
SolvedCombination solveOnModuli(ComputationModel beam, UpliftMode mode, const Progress& progress);

}
