#pragma once

// The longitudinal steel as it is listed. `nodes` are those of the course that was designed.

#include "beam/design/records.h"
#include "beam/model/model.h"
#include "beam/results/design_table.h"

#include <span>

namespace beam {

// Of one combination. Both sides of a node are listed where the moment or the section changes.
DesignTable bendingTable(const Model& model, std::span<const Node> nodes, const DinDesign& design);
DesignTable bendingTable(const Model& model, std::span<const Node> nodes, const GlobalFactorDesign& design);
DesignTable bendingTable(const Model& model, std::span<const Node> nodes, const PartialFactorDesign& design);

// Of the envelope. A hogging and a sagging moment share a row, which shows the larger steel that each face needs.
DesignTable envelopeBendingTable(const Model& model, std::span<const Node> nodes, const DinDesign& design);
DesignTable envelopeBendingTable(const Model& model, std::span<const Node> nodes, const GlobalFactorDesign& design);
DesignTable envelopeBendingTable(const Model& model, std::span<const Node> nodes, const PartialFactorDesign& design);

}
