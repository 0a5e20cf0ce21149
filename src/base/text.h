#pragma once

// Blank-padded texts and their columns. Columns count from 1, and a text reads as blanks beyond its end.

#include "base/code_page.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

/// The size as an int, which is what columns and widths are.
constexpr int length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string_view trimLeft(std::string_view text);
std::string_view trimRight(std::string_view text);
std::string_view trim(std::string_view text);
bool isBlank(std::string_view text);

/// The column of the last non-blank, but at least 1.
int trimmedLength(std::string_view text);

/// The text before its first NUL.
std::string_view beforeNul(std::string_view text);

/// Equality that disregards trailing blanks.
bool equalPadded(std::string_view left, std::string_view right);
bool equalIgnoringCase(std::string_view left, std::string_view right);

/// Exactly `width` characters: cut, or filled with blanks on the right.
std::string padded(std::string_view text, int width);
/// Exactly `width` characters: cut on the right, or filled with blanks on the left.
std::string rightAligned(std::string_view text, int width);
/// `count` blanks; none for a negative count.
std::string blanks(int count);

char characterAt(std::string_view text, int column);
/// The columns `first` to `last`, both included.
std::string columns(std::string_view text, int first, int last);
/// Overwrites `line` with `text` from `column` on; the line grows as needed. What lies left of column 1 is lost.
void putAt(std::string& line, int column, std::string_view text);

/// Letters of ASCII and the German umlauts change; every other character stays.
char toUpper(char character);
char toLower(char character);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

namespace detail {

template <typename Text>
std::size_t sizeOf(const Text& text) {
    if constexpr (std::is_same_v<Text, char>)
        return 1;
    else
        return std::string_view(text).size();
}

}

/// Joins any mix of strings, views, fixed texts and characters, in one piece of memory.
template <typename... Texts>
std::string concat(const Texts&... texts) {
    std::string joined;
    joined.reserve((detail::sizeOf(texts) + ... + 0));
    ((joined += texts), ...);
    return joined;
}

/// The lines of a text file, without their LF or CR LF. A last line needs no line end.
std::vector<std::string_view> splitLines(std::string_view content);
/// The runs of characters between blanks and tabs.
std::vector<std::string_view> splitWords(std::string_view text);

/// The number that the whole text spells, blanks around it aside. For fields of a fixed format see `scan`.
std::optional<int> parseInteger(std::string_view text);
std::optional<double> parseReal(std::string_view text);

}
