/*
 * Implements trimming, column access, case conversion, splitting and number parsing for texts with
 * one byte per character. Trimming and splitting return views into the caller's text, which must
 * outlive them, while padding and `columns` build new strings and `putAt` changes its line in
 * place. Positions outside a text are clamped or read as blanks instead of failing. Case
 * conversion looks each byte up in a table computed at compile time.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace base {
namespace {

// Both strings must have the same length and order, because `translation` pairs their letters by
// index.
constexpr std::string_view lowerLetters = "abcdefghijklmnopqrstuvwxyzäöü"_cp;
constexpr std::string_view upperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"_cp;

/// What each of the 256 characters becomes.
constexpr std::array<char, 256> translation(std::string_view from, std::string_view to) {
    std::array<char, 256> table{};
    // Each character first maps to itself, so those not listed stay unchanged. The index below
    // goes through `unsigned char` because a plain `char` may be negative for umlauts.
    std::iota(table.begin(), table.end(), 0);
    for (std::size_t index = 0; index < from.size(); ++index)
        table[static_cast<unsigned char>(from[index])] = to[index];
    return table;
}

constexpr std::array upperCase = translation(lowerLetters, upperLetters);
constexpr std::array lowerCase = translation(upperLetters, lowerLetters);

template <typename Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
    // thereby rejected instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping early rejects "12a", and `isfinite` rejects "inf" and "nan", which `from_chars`
    // accepts for reals. Empty text and numbers out of range come back as errors.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}

std::string_view trimLeft(std::string_view text) {
    // For a blank text the search gives `npos`; without the minimum, `substr` would throw.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view trimRight(std::string_view text) {
    // For a blank text `npos` + 1 wraps to 0, which gives the empty view. Only blanks count, not
    // tabs.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

bool isBlank(std::string_view text) {
    return trimRight(text).empty();
}

int trimmedLength(std::string_view text) {
    return std::max(1, length(trimRight(text)));
}

std::string_view beforeNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

bool equalPadded(std::string_view left, std::string_view right) {
    return trimRight(left) == trimRight(right);
}

bool equalIgnoringCase(std::string_view left, std::string_view right) {
    // Texts of different lengths are unequal, so trailing blanks matter here, unlike in
    // `equalPadded`.
    return std::ranges::equal(left, right, [](char one, char other) { return toUpper(one) == toUpper(other); });
}

std::string padded(std::string_view text, int width) {
    std::string field(text);
    field.resize(std::max(width, 0), ' ');
    return field;
}

std::string rightAligned(std::string_view text, int width) {
    std::string field(static_cast<std::size_t>(std::max(width, 0)), ' ');
    // "abc" in width 5 gets two blanks in front; in width 2 the fill is 0 and "ab" remains.
    const int fill = std::max(width - length(text), 0);
    text.copy(field.data() + fill, static_cast<std::size_t>(std::max(width - fill, 0)));
    return field;
}

std::string blanks(int count) {
    return std::string(std::max(count, 0), ' ');
}

char characterAt(std::string_view text, int column) {
    return column >= 1 && column <= length(text) ? text[column - 1] : ' ';
}

std::string columns(std::string_view text, int first, int last) {
    if (last < first)
        return {};
    // Blank where the columns lie beyond the text; the part within it is copied whole.
    std::string part(static_cast<std::size_t>(last - first) + 1, ' ');
    // Columns left of 1 stay blank too: -1 to 2 of "abc" is four characters, two blanks and then
    // "ab", copied to offset 1 - (-1) = 2.
    const int from = std::max(first, 1);
    const int to = std::min(last, length(text));
    if (from <= to)
        text.copy(part.data() + (from - first), static_cast<std::size_t>(to - from + 1), from - 1);
    return part;
}

void putAt(std::string& line, int column, std::string_view text) {
    if (column < 1) {
        // At column -1 the first two characters of "abcd" are dropped and "cd" lands at column 1.
        // The minimum covers a text that lies wholly to the left.
        text.remove_prefix(std::min(1 - column, length(text)));
        column = 1;
    }
    const std::size_t start = column - 1;
    // `replace` throws for a start past the end, so the gap is filled first: "ab" written to at
    // column 5 becomes four characters long before the text is added.
    if (line.size() < start)
        line.resize(start, ' ');
    // Fields mostly follow one another: at the end of the line, replacing is appending.
    if (line.size() == start)
        line.append(text);
    else
        line.replace(start, text.size(), text);
}

char toUpper(char character) {
    return upperCase[static_cast<unsigned char>(character)];
}

char toLower(char character) {
    return lowerCase[static_cast<unsigned char>(character)];
}

std::string toUpper(std::string_view text) {
    std::string upper(text);
    for (char& character : upper)
        character = toUpper(character);
    return upper;
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        character = toLower(character);
    return lower;
}

std::vector<std::string_view> splitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        // Without a line feed the line runs to the end of the content. "a\n" is one line and
        // "a\n\n" is two, the second empty.
        const std::size_t end = std::min(content.find('\n'), content.size());
        std::string_view line = content.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        // `end` + 1 would pass the end after a last line without a line feed, and removing more
        // than the view holds is undefined.
        content.remove_prefix(std::min(end + 1, content.size()));
    }
    return lines;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    constexpr std::string_view separators = " \t";
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        words.push_back(text.substr(start, end - start));
        // Searching on from `end` skips a whole run of separators, so no empty words arise; a text
        // of separators alone gives none.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<int> parseInteger(std::string_view text) {
    // The whole text must be an integer that fits an `int`: "12.0" gives nothing.
    return parse<int>(text);
}

std::optional<double> parseReal(std::string_view text) {
    return parse<double>(text);
}

}
