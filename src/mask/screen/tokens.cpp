/*
 * Finds, reads and replaces numbers by their position in a line. `token` locates the word for the
 * `Idp13` routines, while `Lmrbco` and `Lmwbco` take a list apart from the front and build it at
 * the end.
 */
#include "mask/screen/tokens.h"

#include "base/text.h"
#include "mask/screen/cell.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mask {
namespace {

/// A view into `line`; empty when there is no such token.
std::string_view token(std::string_view line, int n) {
    constexpr std::string_view separators = " \t";
    if (n < 1)
        return {};
    std::size_t start = line.find_first_not_of(separators);
    for (int skipped = 1; skipped < n && start != std::string_view::npos; ++skipped)
        start = line.find_first_not_of(separators, std::min(line.find_first_of(separators, start), line.size()));
    if (start == std::string_view::npos)
        return {};
    const std::string_view word = line.substr(start, line.find_first_of(separators, start) - start);
    const bool touchesEnd = word.data() + word.size() == line.data() + line.size();
    // "12 34" gives 34 as number 2, but the same digits in columns 79 and 80 of a full line count
    // as missing.
    return touchesEnd && base::length(line) >= screenColumns ? std::string_view() : word;
}

}

int Idp13(std::string_view line, int n) {
    return base::parseInteger(token(line, n)).value_or(0);
}

float Idp13r(std::string_view line, int n) {
    std::string printable(line);
    std::ranges::replace_if(
        printable, [](unsigned char character) { return character < ' '; }, ' ');
    const double value = base::parseReal(token(printable, n)).value_or(0);
    // A value too large for a float gives 0 instead of an undefined conversion; NaN fails the
    // comparison and gives 0 too.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

void Idp13w(std::string& line, int n, int value) {
    // `old` points into `line`, so its offset and length are used up before the replacement
    // changes the string.
    const std::string_view old = token(line, n);
    if (!old.empty())
        line.replace(old.data() - line.data(), old.size(), std::to_string(value));
}

int Lmrbco(std::string_view& text) {
    text = base::trimLeft(text);
    const std::string_view word = text.substr(0, text.find(' '));
    // The blank behind the word stays and is trimmed by the next call: "7 12 " gives 7, then 12,
    // then 0.
    text.remove_prefix(word.size());
    return base::parseInteger(word).value_or(0);
}

void Lmwbco(std::string& text, int value) {
    text += std::to_string(value) + ' ';
}

}
