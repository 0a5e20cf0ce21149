// Makes the stroke font zgra.dat. The source explains its own form at its top.

#include "data_tool.h"

#include "base/text.h"
#include "mask/plot/stroke_font.h"

#include <algorithm>
#include <map>
#include <span>

namespace {

using mask::GlyphStep;
using mask::StrokeFont;
using Words = std::vector<std::int16_t>;
using Glyphs = std::map<unsigned char, Words>;

// One source line, parsed but not yet joined with its continuation. `line` points into the job's
// lines, which must outlive it, so that an error found later can still name its place. `steps`
// lacks the closing advance.
struct GlyphSource {
    const tools::SourceLine* line = nullptr;
    Words steps;
    std::optional<unsigned char> continuation;
};

/// Every glyph ends with this move, which makes the characters equally wide.
const std::int16_t advance = GlyphStep{.x = StrokeFont::unitsPerCell}.word();

// A word without a comma is still parsed harmlessly: `comma + 1` wraps round to 0, so both halves
// are the whole word, and the test for npos then refuses it. Each coordinate may run from its
// lowest value up to, but not including, that value plus `span`.
std::int16_t readStep(const tools::SourceLine& line, std::string_view word, bool draws) {
    const std::size_t comma = word.find(',');
    const auto x = base::parseInteger(word.substr(0, comma));
    const auto y = base::parseInteger(word.substr(comma + 1));
    const auto fits = [](std::optional<int> value, int lowest) {
        return value && *value >= lowest && *value < lowest + GlyphStep::span;
    };
    if (comma == std::string_view::npos || !fits(x, GlyphStep::lowestX) || !fits(y, GlyphStep::lowestY))
        line.fail(base::concat('"', word, "\" is no point of the character's grid"));
    return GlyphStep{draws, *x, *y}.word();
}

/// Takes the character's name off the front of `words`.
unsigned char readCode(const tools::SourceLine& line, std::span<const std::string_view>& words) {
    // There must be at least one word; readGlyphs skips blank lines for this reason. A single
    // character stands for itself, so "5" is the digit and "code 5" is the character with number
    // 5.
    const std::string_view name = words.front();
    words = words.subspan(1);
    if (name.size() == 1)
        return static_cast<unsigned char>(name.front());
    if (name == "space")
        return ' ';
    // A missing or unreadable number, or any other long name, becomes 0 and is refused by the
    // range check below.
    const int code = name == "code" && !words.empty() ? base::parseInteger(words.front()).value_or(0) : 0;
    if (code < 1 || code > static_cast<int>(StrokeFont::codes))
        line.fail("the line does not start with a character");
    words = words.subspan(1);
    return static_cast<unsigned char>(code);
}

GlyphSource readStrokes(const tools::SourceLine& line, std::span<const std::string_view> words) {
    GlyphSource glyph{.line = &line, .steps = {}, .continuation = {}};
    // A point needs a comma and a digit on either side, so a last word of two characters such as
    // "+A" cannot be mistaken for one.
    if (!words.empty() && words.back().size() == 2 && words.back().front() == '+') {
        glyph.continuation = words.back().back();
        words = words.first(words.size() - 1);
    }
    // The pen is up at the start and after each "/", so the next point is a move and those after
    // it are drawn. "P Q / R S" gives move, draw, move, draw.
    bool penDown = false;
    for (const std::string_view word : words) {
        if (word != "/")
            glyph.steps.push_back(readStep(line, word, penDown));
        penDown = word != "/";
    }
    return glyph;
}

// Works in two passes, because a continuation may name a character that is defined further down.
Glyphs readGlyphs(const std::vector<tools::SourceLine>& lines) {
    std::map<unsigned char, GlyphSource> sources;
    for (const tools::SourceLine& line : lines) {
        const std::vector<std::string_view> allWords = base::splitWords(line.text);
        if (allWords.empty() || line.text.starts_with("//"))
            continue;
        std::span words(allWords);
        // This needs its own statement before readStrokes: it shortens `words`, and the order in
        // which the arguments of emplace are evaluated is not fixed.
        const unsigned char code = readCode(line, words);
        if (!sources.emplace(code, readStrokes(line, words)).second)
            line.fail("the character is defined twice");
    }

    Glyphs glyphs;
    for (const auto& [code, source] : sources) {
        Words& steps = glyphs[code] = source.steps;
        if (source.continuation) {
            const auto other = sources.find(*source.continuation);
            // Continuations go one level deep. This also refuses a character that continues with
            // itself.
            if (other == sources.end() || other->second.continuation)
                source.line->fail("only a character with strokes of its own alone can follow '+'");
            steps.insert(steps.end(), other->second.steps.begin(), other->second.steps.end());
        }
        // Added after joining, so a glyph with a continuation still has one advance, at its very
        // end.
        steps.push_back(advance);
    }
    return glyphs;
}

/// The longest glyphs are laid down first, so that one which is the end of another finds its steps already there.
StrokeFont pack(Glyphs glyphs) {
    std::vector<unsigned char> codes;
    for (std::size_t code = 1; code <= StrokeFont::codes; ++code) {
        codes.push_back(static_cast<unsigned char>(code));
        // A character without a source becomes a blank of normal width.
        glyphs.try_emplace(codes.back(), Words{advance});
    }
    // Characters of equal length stay in code order, so the same source gives the same file.
    std::ranges::stable_sort(codes, std::greater{}, [&](unsigned char code) { return glyphs[code].size(); });

    StrokeFont font;
    Words table;
    for (const unsigned char code : codes) {
        const Words& steps = glyphs[code];
        // An unsuccessful search yields the end of the table, which is just where the glyph is
        // then appended.
        const auto place = std::ranges::search(table, steps).begin() - table.begin();
        if (place == std::ssize(table))
            table.insert(table.end(), steps.begin(), steps.end());
        // Step numbers count from 1 and include both ends. A glyph of 5 words placed after 7
        // others gets steps 8 to 12.
        font.firstStep[code - 1] = static_cast<std::int16_t>(place + 1);
        font.lastStep[code - 1] = static_cast<std::int16_t>(place + std::ssize(steps));
    }
    // Checked after packing, because shared endings may bring a large font within the capacity.
    if (table.size() > StrokeFont::capacity)
        throw std::runtime_error("the font has " + std::to_string(table.size() - StrokeFont::capacity) +
                                 " points too many");
    std::ranges::copy(table, font.words.begin());
    return font;
}

void convert(const tools::Job& job) {
    tools::writeOutput(job.outputs.front(), pack(readGlyphs(job.lines)).encode());
}

}

int main(int argc, char** argv) {
    return tools::runConverter(argc, argv, convert);
}
