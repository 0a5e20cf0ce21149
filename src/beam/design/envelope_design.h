#pragma once

#include "beam/design/records.h"
#include "beam/model/model.h"
#include "beam/model/progress.h"

#include <span>

namespace beam {

/// Designs the envelope, if a list asks for it, and marks the envelope's own extremes as design sections.
///
/// By DIN 1045 the stirrups depend on the zones of each combination's shear force, so a side takes the row of the
/// combination that is worst there. The other codes design for the shear force that is largest.
Design Reexbe(const Model& model, Course& envelope, const SideTable<float>& momentAtShear,
              std::span<const Design* const> combinations, const Progress& progress = ignoreProgress);

}
