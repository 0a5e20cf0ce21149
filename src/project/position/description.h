#pragma once

// The position description: free text that heads every list of the position.

#include "base/array.h"
#include "base/fixed_text.h"
#include "project/position/current_position.h"

#include <string>
#include <system_error>

namespace project {

inline constexpr int descriptionWidth = 66;
using Description = base::Array1<base::FixedText<descriptionWidth>, 25>;

/// Reads a position's description. Lines that the file lacks are blank, as are all when there is no file.
Description Dat0(const CurrentPosition& position);

/// Reads the description from its work file.
Description Dat0rd();

/// Writes a position's description.
[[nodiscard]] std::error_code Dat0wp(const CurrentPosition& position, const Description& description);

/// Writes the description to its work file. A failure is shown and ends the program.
void Dat0wa(const Description& description);

}
