#pragma once

// The program's numbered texts. The whole table is read at once; it is some 64 kB. It is kept with the screen, and
// ends with it.

#include "forms/texts/text_number.h"

#include <string>
#include <string_view>
#include <vector>

namespace forms {

/// Reads `programId`.sqn and `programId`.rnn from the configuration directory, and forgets the program's own texts.
/// A missing or damaged file ends the program with a message.
void Intxtn(std::string_view programId);

/// Makes `texts` the table, as if they had been read from the files. The first is text 1.
void setTextTable(std::vector<std::string> texts);

/// A text, of the files or the program's own; empty for a number without one.
std::string Extqel(TextNumber number);

/// The texts of a range.
std::vector<std::string> Extqel(TextRange range);

/// Numbers texts that the program has made, such as the entries of a choice. They take the place of those registered
/// before.
TextRange registerTexts(std::vector<std::string> texts);

/// The number of characters before the end mark (NUL or 0xFF), at most 255.
int Strlen(std::string_view text);

/// The characters that `Strlen` counts.
std::string_view beforeEndMark(std::string_view text);

/// The length of the longest text.
int longest(const std::vector<std::string>& texts);

}
