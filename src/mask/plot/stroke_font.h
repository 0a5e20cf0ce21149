#pragma once

#include "mask/plot/geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mask {

/// One step of a glyph, in font units above and right of where the character starts on the base line.
struct GlyphStep {
    static constexpr int lowestX = -39;
    static constexpr int lowestY = -29;
    static constexpr int span = 100; ///< values along each axis

    bool draws = false;
    int x = 0;
    int y = 0;

    [[nodiscard]] static GlyphStep fromWord(int word);
    [[nodiscard]] std::int16_t word() const;
};

/// A text as strokes, in character widths and heights from its start on the base line.
struct StrokedText {
    std::vector<PlotSegment> strokes;
    PlotPoint end; ///< where the last step leaves the pen
};

/// The stroke font, as the file zgra.dat holds it. Every glyph starts with a move; its last x is its advance.
struct StrokeFont {
    static constexpr std::string_view fileName = "zgra.dat";
    static constexpr int unitsPerCell = 60;
    static constexpr std::size_t codes = 255;
    static constexpr std::size_t capacity = 1250;

    std::array<std::int16_t, codes> firstStep{}; ///< by code - 1: the 1-based place in `words` where the glyph starts
    std::array<std::int16_t, codes> lastStep{};
    std::array<std::int16_t, capacity> words{};

    /// Nothing if the bytes are not the three framed tables.
    [[nodiscard]] static std::optional<StrokeFont> decode(std::string_view bytes);
    [[nodiscard]] std::string encode() const;

    /// The words of a character's steps; none when its entry points outside the table.
    [[nodiscard]] std::span<const std::int16_t> glyph(char character) const;
    /// A backspace lets the next character overprint the one before.
    [[nodiscard]] StrokedText strokesOf(std::string_view text) const;
};

}
