#pragma once

// The position's reactions as lines of text (its file of kind 7), which the take-over command of a field lists.

#include "column/results/case_tables.h"
#include "files/file.h"
#include "project/position/current_position.h"

namespace column {

/// Opens the position's file, emptied.
files::TextFile Polast(const project::CurrentPosition& position);

/// Writes the valid reactions of a load case. True when the moments of second order were among them.
bool Staus7(files::TextFile& file, ListingTexts& texts, const ListedCase& listed);

}
