#pragma once

// The word of the output scope. Item n of its chapter is bit n: 1 to 4 choose the tables and 5 to 8 the pictures,
// 9 to 23 are the bits of `OutputFlag`.

#include <cstdint>

namespace column::input {

inline constexpr int lastPresetItem = 8;
inline constexpr int lastOutputItem = 23;

[[nodiscard]] constexpr bool hasItem(std::uint32_t word, int item) {
    return (word >> item & 1) != 0;
}

/// The word after an item was chosen. A single table or picture changes only in an own selection.
[[nodiscard]] std::uint32_t afterChoosing(std::uint32_t word, int item);

/// Both "no tables" and "no pictures" are chosen.
[[nodiscard]] bool refusesAllOutput(std::uint32_t word);

/// At least one table or picture is selected.
[[nodiscard]] bool selectsAnything(std::uint32_t word);

/// The word of a new position, in "RALK1.DFT". A missing or damaged file is shown and ends the program.
[[nodiscard]] std::uint32_t readDefaultScope();
void writeDefaultScope(std::uint32_t word);

}
