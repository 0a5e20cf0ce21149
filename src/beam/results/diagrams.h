#pragma once

// The diagrams of the results along the beam.

#include "beam/results/curves.h"
#include "beam/results/report.h"

namespace beam {

/// Draws one diagram, with its titles, legend and length scale, into the open graphics window.
void Pverlf(forms::Graphics& graphics, const Model& model, DiagramKind kind, const DiagramData& data);

/// Writes the diagrams of a combination that its output switches ask for.
void Oschgr(Report& report, const CombinationResults& combination);

/// Writes those of the envelope.
void drawEnvelopeDiagrams(Report& report);

}
