#pragma once

#include "beam/model/model.h"
#include "beam/sketch/drafting.h"

namespace beam {

/// Which loads bear their values. The values are the family's label modes.
enum class LoadLabels {
    None = 0,
    Largest = 1,
    All = 2,
    Legend = 3, ///< only the moments; the others are read from a scale at the left edge
};

struct LoadPens {
    Pen concentrated;
    Pen line;
    Pen emphasis;
};

/// The loads of all load cases as they add up: one force and one moment for each position, and line loads cut
/// wherever another one starts or ends.
std::vector<Load> superposed(const std::vector<Load>& loads);

/// Draws the superposed loads, and over them `highlightedLoad` (from 1) with its own values.
void Pplast(Graphics& graphics, const Model& model, Storey storey, LoadLabels labels, LoadPens pens,
            int highlightedLoad = 0);

}
