#pragma once

#include "family/load_transfer/bind_file.h"

#include <optional>
#include <string_view>

namespace family {

/// Lets the engineer bind a field to a reaction of another position of the project, or to a fixed value.
///
/// `current` gives the field and its kind, and what the dialog starts with. Only reactions with the field's unit are
/// offered. The result has the number 1 for a reaction and -1 for a fixed value, and the caller renumbers it; nothing
/// is returned when the dialog was cancelled.
[[nodiscard]] std::optional<LoadBinding>
DoModalLoadTransferDialog(const LoadBinding& current, std::string_view directory, std::string_view ownPosition);

}
