#pragma once

#include "column/analysis/results.h"
#include "column/listing/layout.h"
#include "column/listing/texts.h"
#include "column/model/model.h"
#include "column/model/output_flags.h"

#include <string>

namespace column {

/// One load case as the result list sees it. The model has no defect and holds its section areas.
struct ListedCase {
    const ColumnModel& model;
    int loadCaseNo;
    const CaseResults& results;

    const LoadCase& loadCase() const { return model.loadCases.at(loadCaseNo - 1); }
    bool wants(OutputFlag flag) const { return isSet(model.outputFlags, flag); }
};

/// The diagrams of a load case stand between its two groups of tables.
enum class CaseTables { ForcesAndDeformations, ReactionsAndDesign };

/// Prints one group of the result tables of a load case, as far as the output flags ask for them.
void Stause(ListingTexts& texts, const ListedCase& listed, CaseTables tables);

/// The 14 columns that name a point at the start of a row.
std::string pointLabel(const TextBlock& labels, const ResultPoint& point);

}
