#pragma once

// The stirrups as they are listed. `nodes` are those of the course that was designed.

#include "beam/design/records.h"
#include "beam/model/model.h"
#include "beam/results/design_table.h"

#include <span>

namespace beam {

// Of one combination. Both sides of a node are listed where the shear force or the section changes.
DesignTable shearTable(const Model& model, std::span<const Node> nodes, const DinDesign& design);
DesignTable shearTable(const Model& model, std::span<const Node> nodes, const GlobalFactorDesign& design);
DesignTable shearTable(const Model& model, std::span<const Node> nodes, const PartialFactorDesign& design);

// Of the envelope.
DesignTable envelopeShearTable(const Model& model, std::span<const Node> nodes, const DinDesign& design);
DesignTable envelopeShearTable(const Model& model, std::span<const Node> nodes, const GlobalFactorDesign& design);
DesignTable envelopeShearTable(const Model& model, std::span<const Node> nodes, const PartialFactorDesign& design);

}
