#pragma once

// Whether the lists of a beam prove what they show.

#include "beam/analysis/results.h"

namespace beam {

/// False when the uplift of a combination found no contact that carries the loads, or when a section or its stirrups
/// could not be designed. More than 9 % of steel that a code allows to be listed does not count.
[[nodiscard]] bool isProved(const Results& results);

}
