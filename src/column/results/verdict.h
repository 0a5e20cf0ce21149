#pragma once

// What the outcome of a load case means for those who read the list or take loads from the column.

#include "column/analysis/results.h"
#include "column/listing/texts.h"
#include "column/position/reaction_export.h"

namespace column {

/// The forces at the foot as the calculation left them, whether they are valid or not. The second-order moments are
/// those that the foundation takes: of both senses of the imperfection where the calculation gives them.
FootForces calculatedFootForces(const CaseResults& results);

/// Those that may be passed on. A case that failed in first order has none. One that failed later keeps its first
/// order, which does not rest on the reinforcement.
FootForces validFootForces(const CaseResults& results);

/// The line of the block of verdicts that words a result.
int verdictLine(CaseResult result);

/// Prints a warning under a heading of its own, unless the case has converged.
void printWarning(ListingTexts& texts, CaseResult result, int loadCaseNo);

/// Adds a warning to the head of a table unless the case is proved, so that it stands on every page of the table.
void warnInHead(TextBlock& head, ListingTexts& texts, CaseResult result);

/// Prints which of the reactions above are not passed on, if there are any, or that the second-order moments are those
/// of both senses of the imperfection.
void printWithheldReactions(ListingTexts& texts, const CaseResults& results);

}
