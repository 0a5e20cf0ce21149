#pragma once

// What the settings say about the engineer's office.

#include <array>
#include <string>
#include <string_view>

namespace project {

inline constexpr std::string_view officeSettings = "tesorarz.ini";
inline constexpr std::string_view officeSection = "Bueroname";

using Footers = std::array<std::string, 3>;

/// The footer lines of the main menu and of every printed page.
Footers readFooters();

}
