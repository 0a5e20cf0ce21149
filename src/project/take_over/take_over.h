#pragma once

// Fetching a value from another position's results by commands typed into a field.

#include "mask/fields/take_over.h"

namespace project {

/// Carries out the command in a field: "L" lists the positions that have results, and choosing one lists its values.
mask::TakeOverAnswer Lmlast(const mask::TakeOverRequest& request, mask::TakeOverState& state);

}
