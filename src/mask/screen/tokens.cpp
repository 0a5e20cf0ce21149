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
    const std::vector<std::string_view> words = base::splitWords(line);
    if (n < 1 || n > std::ssize(words))
        return {};
    const std::string_view word = words[n - 1];
    const bool touchesEnd = word.data() + word.size() == line.data() + line.size();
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
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

void Idp13w(std::string& line, int n, int value) {
    const std::string_view old = token(line, n);
    if (!old.empty())
        line.replace(old.data() - line.data(), old.size(), std::to_string(value));
}

int Lmrbco(std::string_view& text) {
    text = base::trimLeft(text);
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return base::parseInteger(word).value_or(0);
}

void Lmwbco(std::string& text, int value) {
    text += std::to_string(value) + ' ';
}

}
