#pragma once

// Message windows. Each beeps, waits for its answer and leaves the screen as it found it.

#include "forms/texts/text_number.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

/// Shows a message until a key is pressed; without texts, only the request for the key.
void Winerr(TextRange message);

/// `Winerr` with `number` written into every line that has a place for it.
void Winern(TextRange message, int number);

/// `Winerr` for lines that are not in the text table.
void showMessage(const std::vector<std::string>& lines);

enum class ErrorAnswer {
    Correct,
    Skip,
    SkipAll,
    Escape, ///< skips all, and like Escape in any mask gives up the input
};

/// `Winerr` or `Winern` in error mode: asks how to go on. Confirming at once means `Correct`.
[[nodiscard]] ErrorAnswer errorForm(TextRange message, std::optional<int> number = std::nullopt);

/// The same for a message that names two entries: the first number takes its first marker, the second the next.
[[nodiscard]] ErrorAnswer errorForm(TextRange message, int number, int otherNumber);

/// `text` with `number` in the place of a marker such as "$(I2)": a blank, the digits, and blanks for the rest.
std::string withNumber(std::string text, int number);

/// The lines of a message with `numbers` in its markers, in their order over all lines. A single number takes every
/// marker, one per line, as `withNumber` does.
std::vector<std::string> withNumbers(std::vector<std::string> lines, std::span<const int> numbers);

}
