#pragma once

// A bedding pulls as well as it pushes, but soil does not. The uplift iteration beds the beam where its last solution
// pressed into the soil and nowhere else, and solves again, until the contact that it assumes is the contact that it
// finds: no pull where the beam is bedded, no penetration where it has lifted off. A segment on the border of contact
// is bedded up to the point where its deflection passes zero, and what has lifted off carries nothing wherever the
// soil still holds that stretch of the beam (solution.h).

#include "beam/analysis/solution.h"

#include <algorithm>
#include <vector>

namespace beam {

/// How many solutions a bedding set may take.
enum class UpliftEffort {
    None,            ///< one solution, tension and all
    QuickCorrection, ///< at most two, and the second one is not examined: enough while the settlements still change
    OneCorrection,   ///< at most two
    Full,            ///< until the contact holds both ways
};

struct UpliftOutcome {
    Solution solution; ///< the last one
    int cycles = 1;

    /// The iteration found no consistent contact within 50 solutions, or the bedding that stands for none carries a
    /// share of the loads or props the beam against its contact by a moment that a list would show, as where the
    /// beam tips over, or an arm that has lifted off wholly cannot rest so.
    bool failed = false;
};

/// A stretch of the beam between a hinge and a free end, which only the soil and its own supports hold.
struct Arm {
    int hinge = 0;
    int freeEnd = 0;
    bool loaded = false;    ///< a force, a moment, a line load or a support acts on it
    bool supported = false; ///< a support other than the hinge holds it

    int firstSegment() const { return std::min(hinge, freeEnd); }
    int endSegment() const { return std::max(hinge, freeEnd); }
};

/// The arms beside the outermost hinges.
std::vector<Arm> armsOf(const ComputationModel& beam);

/// Whether soil lies below an arm, as `onSoil` gives for each segment, and a solution has it lifted off wholly.
bool liftedWholly(const Arm& arm, const std::vector<bool>& onSoil, const Solution& solution);

/// Solves one bedding set. The moduli in `beam` are afterwards those of the solution: `noBedding` where a segment
/// has lifted off wholly. Throws `Stop` when the beam has no solution, or when as it enters nothing but the bedding
/// that stands for none holds it.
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
