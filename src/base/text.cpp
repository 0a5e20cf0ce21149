#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace base {
namespace {

constexpr std::string_view lowerLetters = "abcdefghijklmnopqrstuvwxyzäöü"_cp;
constexpr std::string_view upperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"_cp;

char translate(char character, std::string_view from, std::string_view to) {
    const std::size_t index = from.find(character);
    return index == std::string_view::npos ? character : to[index];
}

template <typename Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}

std::string_view trimLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view trimRight(std::string_view text) {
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
    return std::ranges::equal(left, right, [](char one, char other) { return toUpper(one) == toUpper(other); });
}

std::string padded(std::string_view text, int width) {
    std::string field(text);
    field.resize(std::max(width, 0), ' ');
    return field;
}

std::string rightAligned(std::string_view text, int width) {
    return padded(concat(blanks(width - length(text)), text), width);
}

std::string blanks(int count) {
    return std::string(std::max(count, 0), ' ');
}

char characterAt(std::string_view text, int column) {
    return column >= 1 && column <= length(text) ? text[column - 1] : ' ';
}

std::string columns(std::string_view text, int first, int last) {
    std::string part;
    for (int column = first; column <= last; ++column)
        part += characterAt(text, column);
    return part;
}

void putAt(std::string& line, int column, std::string_view text) {
    if (column < 1) {
        text.remove_prefix(std::min(1 - column, length(text)));
        column = 1;
    }
    const std::size_t start = column - 1;
    if (line.size() < start)
        line.resize(start, ' ');
    line.replace(start, text.size(), text);
}

char toUpper(char character) {
    return translate(character, lowerLetters, upperLetters);
}

char toLower(char character) {
    return translate(character, upperLetters, lowerLetters);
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
        const std::size_t end = std::min(content.find('\n'), content.size());
        std::string_view line = content.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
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
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<int> parseInteger(std::string_view text) {
    return parse<int>(text);
}

std::optional<double> parseReal(std::string_view text) {
    return parse<double>(text);
}

}
