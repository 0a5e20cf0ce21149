#pragma once

// The tables of the input, as both the input listing and the result list print them. They show the model as it is
// stored and use none of its numbers as an index, so a half-finished input can be listed too.

#include "column/listing/texts.h"
#include "column/model/model.h"
#include "column/model/polygon.h"
#include "project/bindings/bindings.h"

namespace column {

/// Prints the materials and the assumptions of the calculation.
void Staus1(ListingTexts& texts, const ColumnModel& model);

/// Prints the cross-sections and the segments, each if the model's output flags ask for it.
void Stausq(ListingTexts& texts, const ColumnModel& model, const Polygons& polygons);

/// Prints the supports of all nodes.
void Stausa(ListingTexts& texts, const ColumnModel& model);

/// Prints the loads of one load case, with their bindings from `bindings`, which the caller has opened.
void Stausl(ListingTexts& texts, const ColumnModel& model, const project::BindingTable& bindings, int loadCaseNo);

/// Tells the user that a section's polygon cannot be read.
void reportUnreadablePolygon();

}
