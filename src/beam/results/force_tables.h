#pragma once

// The tables of deflections, soil pressures, internal forces and support reactions.

#include "beam/results/report.h"

namespace beam {

/// A combination's results at the main nodes, and their extremes. A failed uplift iteration is always mentioned.
void Oschnu(Report& report, const CombinationResults& combination);

/// A combination's support reactions.
void Oaufkr(Report& report, const CombinationResults& combination);

/// The envelope of all combinations, its extremes, and the range of each reaction.
void Oextre(Report& report);

}
