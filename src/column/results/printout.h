#pragma once

// What a calculation leaves with its position: pictures, result list, reactions, and their record in the plan list.

#include "column/analysis/results.h"
#include "column/model/model.h"
#include "column/model/polygon.h"

#include <span>

namespace project {
class Session;
}

namespace column {

/// Writes all of it for the current position, whose binding table is open. `model` has no defect and holds its
/// section areas. A failure is shown and ends the program.
void Staus(project::Session& session, const ColumnModel& model, const Polygons& polygons,
           std::span<const CaseResults> results);

/// Takes all of it back, so that the position counts as not calculated. A failure is shown and ends the program.
void withdrawResults(project::Session& session);

}
