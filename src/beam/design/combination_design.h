#pragma once

#include "beam/design/design_sections.h"
#include "beam/design/records.h"
#include "beam/model/model.h"
#include "beam/model/progress.h"

namespace beam {

/// Whether a list asks for the design of the envelope. That needs the design of every combination.
bool isEnvelopeDesigned(const Model& model);

bool isDesigned(const Model& model, const Combination& combination);

/// Designs one combination, if any list needs it, and enters its design sections into `designList` in any case.
/// Of two bedding sets the one with the larger moment, and the one with the larger shear force, is taken.
Design Rebeme(const Model& model, const Combination& combination, Course course, DesignList& designList,
              const Progress& progress = ignoreProgress);

}
