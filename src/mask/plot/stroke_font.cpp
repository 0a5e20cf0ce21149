/*
 * Packs and unpacks the stroke font and turns text into strokes. `decode` and `encode` pass the
 * three tables in the same order, which the file form depends on. `strokesOf` finds each
 * character's words through `glyph` and unpacks them with `GlyphStep::fromWord`.
 */
#include "mask/plot/stroke_font.h"

#include "base/records.h"

namespace mask {
namespace {

constexpr int penPlace = GlyphStep::span * GlyphStep::span;

}

GlyphStep GlyphStep::fromWord(int word) {
    // 13929 draws to (0, 0): 13929 / 10000 is 1, the middle digits 39 give x = 39 - 39, and the
    // last digits 29 give y = 29 - 29.
    return {.draws = word / penPlace == 1, .x = word / span % span + lowestX, .y = word % span + lowestY};
}

std::int16_t GlyphStep::word() const {
    return static_cast<std::int16_t>((draws ? penPlace : 0) + (x - lowestX) * span + y - lowestY);
}

std::optional<StrokeFont> StrokeFont::decode(std::string_view bytes) {
    try {
        base::SequentialReader file{std::string(bytes)};
        StrokeFont font;
        file.read(font.firstStep);
        file.read(font.lastStep);
        file.read(font.words);
        return font;
    } catch (const base::DamagedFile&) {
        return std::nullopt;
    }
}

std::string StrokeFont::encode() const {
    base::SequentialWriter file;
    file.write(firstStep);
    file.write(lastStep);
    file.write(words);
    return file.bytes();
}

std::span<const std::int16_t> StrokeFont::glyph(char character) const {
    const auto code = static_cast<unsigned char>(character);
    if (code == 0)
        return {};
    const int first = firstStep[code - 1];
    const int last = lastStep[code - 1];
    // Both places are 1-based and inclusive: 3 and 5 give the words at indices 2 to 4.
    if (first < 1 || last < first || last > std::ssize(words))
        return {};
    return {words.begin() + first - 1, words.begin() + last};
}

StrokedText StrokeFont::strokesOf(std::string_view text) const {
    StrokedText stroked;
    int offset = 0;
    int advance = 0;
    for (const char character : text) {
        if (character == '\b') {
            // The next character adds the same advance again, so it starts where the one before
            // did.
            offset -= advance;
            continue;
        }
        offset += advance;
        for (const int word : glyph(character)) {
            const GlyphStep step = GlyphStep::fromWord(word);
            const PlotPoint point{static_cast<float>(step.x + offset) / unitsPerCell,
                                  static_cast<float>(step.y) / unitsPerCell};
            if (step.draws)
                stroked.strokes.push_back({stroked.end, point});
            stroked.end = point;
            // A character without steps leaves this as it was, and so takes the advance of the one
            // before.
            advance = step.x;
        }
    }
    return stroked;
}

}
