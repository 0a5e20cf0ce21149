#pragma once

#include <string_view>

namespace family {

/// What every window's title begins with.
inline constexpr std::string_view frameTitle = "Tessora";

inline constexpr std::string_view columnProgramCode = "K.517";
inline constexpr std::string_view beamProgramCode = "K.603";

/// One line on what the program of this code calculates.
[[nodiscard]] std::string_view programPurpose(std::string_view programCode);

}
