#pragma once

// Position names as the user types them.

#include <string_view>

namespace project {

/// The column of the first '*' or '?'; 0 when there is none.
int Posz(std::string_view name);

/// The column of the first character that cannot be printed; 0 when there is none.
int Posuz(std::string_view text);

/// Whether a position can be given this name: it is not blank, holds no wildcard, and is not that of a free slot.
bool isPositionName(std::string_view name);

/// Whether a name matches a pattern, in which '*' is any run of characters and '?' any one.
/// What follows a '*' is matched where it first occurs, or, when it ends the pattern, at the end of the name.
bool wildcard(std::string_view name, std::string_view pattern);

}
