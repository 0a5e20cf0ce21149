#pragma once

#include "base/text.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace base {

/// A text of exactly N characters, as the files hold it: what is assigned is cut or padded with blanks.
template <int N>
class FixedText {
public:
    constexpr FixedText() { characters_.fill(' '); }

    template <std::convertible_to<std::string_view> Text>
    constexpr FixedText(const Text& text) : FixedText() {
        const std::string_view kept = std::string_view(text).substr(0, N);
        std::copy(kept.begin(), kept.end(), characters_.begin());
    }

    static constexpr int size() { return N; }

    /// All N characters.
    constexpr std::string_view view() const { return {characters_.data(), N}; }
    constexpr operator std::string_view() const { return view(); }
    constexpr std::span<char, N> characters() { return characters_; }

    /// The text without its trailing blanks.
    std::string trimmed() const { return std::string(trimRight(view())); }
    bool isBlank() const { return base::isBlank(view()); }

    /// The character in `column`, counted from 1; throws std::out_of_range outside the text.
    constexpr char& operator[](int column) { return characters_.at(column - 1); }
    constexpr char operator[](int column) const { return characters_.at(column - 1); }

    /// Overwrites from `column` on; what does not fit is lost.
    void put(int column, std::string_view text) {
        std::string line(view());
        putAt(line, column, text);
        *this = line;
    }

    /// Trailing blanks do not count, so texts of different lengths can be equal.
    template <std::convertible_to<std::string_view> Text>
    bool operator==(const Text& other) const {
        return equalPadded(view(), other);
    }

private:
    std::array<char, N> characters_;
};

}
