#pragma once

namespace forms {

/// A text of the program's text table. The build makes the named constants from the table's sources.
enum class TextNumber : int { None = 0 };

/// Consecutive texts: the lines of a message or a heading, or the entries of a choice.
struct TextRange {
    TextNumber first = TextNumber::None;
    TextNumber last = TextNumber::None;

    constexpr TextRange() = default;
    constexpr TextRange(TextNumber only) : first(only), last(only) {}
    constexpr TextRange(TextNumber from, TextNumber to) : first(from), last(to) {}

    constexpr int size() const {
        return first == TextNumber::None ? 0 : static_cast<int>(last) - static_cast<int>(first) + 1;
    }
    constexpr bool empty() const { return size() <= 0; }

    /// Entry 1 is the first text. An entry outside the range is no text, so a damaged code shows as a blank.
    constexpr TextNumber entry(int number) const {
        if (number < 1 || number > size())
            return TextNumber::None;
        return static_cast<TextNumber>(static_cast<int>(first) + number - 1);
    }

    /// The first `count` entries.
    constexpr TextRange leading(int count) const { return {first, entry(count)}; }

    constexpr bool operator==(const TextRange&) const = default;
};

}
