#pragma once

#include "beam/model/model.h"

#include <vector>

namespace beam {

/// The load cases that have a load or, if supports are used, a support.
LoadCaseSet loadCasesInUse(const Model& model);

/// Every combination of these load cases, by rising code. If the permanent loads are among them, each contains those.
std::vector<LoadCaseSet> possibleCombinations(LoadCaseSet inUse);

/// Brings the entry number and the label in line with the load cases, which alone say what is calculated.
/// The number is 0 when the combination is no longer among the possible ones.
void describeCombination(Combination& combination, LoadCaseSet inUse);

/// The same for all combinations of the model.
void describeCombinations(Model& model);

}
