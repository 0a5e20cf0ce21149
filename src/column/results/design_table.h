#pragma once

#include "column/results/case_tables.h"

namespace column {

/// Prints the verdict on a load case and, if it is proved or the output flags ask for it all the same, the
/// reinforcement of every point.
void printDesign(ListingTexts& texts, const ListedCase& listed);

}
