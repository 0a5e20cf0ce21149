#pragma once

#include <cstddef>
#include <string>

namespace family::list_output {

/// The most characters that a float takes with 4 decimals: 39 digits, the point, the decimals and a sign.
inline constexpr std::size_t longestFixed = 48;

/// Writes `value` in fixed point with 0 to 4 decimals, rounded to the nearest and a tie to the even digit, as
/// `std::to_chars` writes it; a negative value keeps its sign where it rounds to zero. `at` has room for
/// `longestFixed` characters, of which those after the number returned may be written over.
char* writeFixed(char* at, float value, int decimals);
/// The same, appended to `text`.
void appendFixed(std::string& text, float value, int decimals);

}
