#pragma once

#include "beam/model/model.h"
#include "beam/sketch/drafting.h"

namespace beam {

/// Draws the bedding moduli downward from the beam: the second set solid, the first dashed.
void Ppbett(Graphics& graphics, const Model& model, Storey storey, Pen pen);

/// Draws the soil layers below the beam, with their numbers.
void Ppschg(Graphics& graphics, const Model& model, Storey storey, Pen pen);

}
