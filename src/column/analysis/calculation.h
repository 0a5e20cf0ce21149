#pragma once

// The calculation of a column by second-order theory: a model goes in, the results of its load cases come out.

#include "column/analysis/progress.h"
#include "column/analysis/results.h"
#include "column/model/model.h"
#include "column/model/polygon.h"

#include <vector>

namespace column {

enum class RunStatus {
    Complete,          ///< every load case has its result code
    UnreadablePolygon, ///< every load case is there, as `CaseResult::NotCalculated`
    DefectiveModel,    ///< no results; `findDefect` says why
    SingularSegment,   ///< no results; a segment has no stiffness relation, which ends the program with status 111
};

struct ColumnResults {
    RunStatus status = RunStatus::Complete;
    std::vector<CaseResults> cases;
    std::vector<Envelope> envelope;  ///< for each point, over all cases; zeros unless the model asks for it
    std::vector<float> sectionAreas; ///< for each section, m2; 0 when no segment uses it
};

/// Calculates and designs every load case. Loads that are bound to other positions must be up to date.
[[nodiscard]] ColumnResults calculateColumn(const ColumnModel& model, const Polygons& polygons, Progress& progress);
[[nodiscard]] ColumnResults calculateColumn(const ColumnModel& model, const Polygons& polygons = {});

/// Enters what the data set keeps of a run, the point count and the section areas. Changes nothing else.
void enterResults(ColumnModel& model, const ColumnResults& results);

}
