#pragma once

// Foundation beams whose every value stands where its field ends: the largest and smallest number that the field
// holds and its checks let through, the most places, the longest names, the most rows, every shape, support, load
// kind, bedding method and design code. A beam is drawn again until the input's checks of the whole input find
// nothing, so that it is one that the input program lets the engineer save.

#include "beam/model/model.h"
#include "system/random_positions.h"

namespace edges {

/// Nothing when no beam of this seed passed the checks.
std::optional<beam::Model> edgeBeam(printed::Dice& dice);

}
