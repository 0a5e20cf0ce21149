#pragma once

#include "column/analysis/results.h"
#include "column/drawing/drafting.h"

#include <string>

namespace column::drawing {

/// Whether a load of the case bends the column in this plane by itself. Axial loads do not count.
bool Lastvh(const LoadCase& loadCase, Plane plane);

std::string diagramTitle(Plane plane);

/// Draws moment, shear force and deflection of one plane, by both theories. The case must have its points.
void Stmete(WorldPlot& plot, const ColumnModel& model, const CaseResults& results, Plane plane);

}
