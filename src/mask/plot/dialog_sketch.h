#pragma once

#include "platform/dialog.h"

#include <optional>
#include <string_view>

namespace mask {

/// The metafile `name` as a dialog's picture, fitted into the middle of `area`, with texts in the host's font.
/// Nothing when the file is missing or one of its records is faulty.
[[nodiscard]] std::optional<platform::Picture> metagdi(std::string_view name, platform::Rect area);

}
