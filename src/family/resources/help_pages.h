#pragma once

#include <string_view>

namespace family {

enum class HelpPage { Keys, LoadTransfer, General, Column, Beam };

void showHelpPage(HelpPage page);

/// The page on the program of this code, such as "K.517"; the general one for a code without its own.
[[nodiscard]] HelpPage helpPageOf(std::string_view programCode);

}
