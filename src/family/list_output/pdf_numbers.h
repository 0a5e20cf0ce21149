#pragma once

#include <string>

namespace family::list_output {

/// Appends `value` in fixed point with 0 to 4 decimals, rounded to the nearest and a tie to the even digit, as
/// `std::to_chars` writes it; a negative value keeps its sign where it rounds to zero.
void appendFixed(std::string& text, float value, int decimals);

}
