/*
 * Checks the text helpers, the conversion between UTF-8 and the one-byte code page, and the bounds
 * and number conversions beside them. Columns and indices count from 1 throughout; text outside
 * its ends reads as blanks, whereas an index outside an array or a `FixedText` throws.
 */
#include "base/fixed_text.h"

#include "base/array.h"
#include "base/numbers.h"

#include <gmock/gmock.h>

#include <tuple>

namespace base {
namespace {

TEST(CodePage, ConvertsBothWays) {
    EXPECT_EQ("äöüÄÖÜß²°│"_cp, "\x84\x94\x81\x8E\x99\x9A\xE1\xFD\xF8\xB3");
    // Every one of the 256 codes must survive the way to UTF-8 and back; what the page lacks, or a
    // broken sequence, becomes a question mark.
    for (int code = 0; code < 256; ++code) {
        const std::string text(1, static_cast<char>(code));
        EXPECT_EQ(fromUtf8(toUtf8(text)), text) << code;
    }
    EXPECT_EQ(fromUtf8("m³ \xC3"), "m? ?");
    EXPECT_FALSE(fitsCodePage("€"));
}

TEST(FixedText, CutsPadsAndIgnoresTrailingBlanks) {
    FixedText<4> text = "Beton";
    EXPECT_EQ(text.view(), "Beto");
    text = "B";
    EXPECT_TRUE(text == FixedText<9>("B"));
    EXPECT_TRUE(text == FixedText<4>("B"));
    EXPECT_TRUE(text != " B");
    // Text put in at column 3 is cut at the fixed end, so only "25" of "255" fits.
    text.put(3, "255");
    EXPECT_EQ(text.view(), "B 25");
    EXPECT_THROW(text[0], std::out_of_range);
}

TEST(Text, ReadsAsBlanksBeyondItsEnds) {
    EXPECT_EQ(columns("abc", 0, 4), " abc ");
    EXPECT_EQ(trimmedLength("   "), 1);
    std::string line;
    putAt(line, 4, "x");
    // Column 0 lies before the line, so the a is lost and the b lands in column 1.
    putAt(line, 0, "ab");
    EXPECT_EQ(line, "b  x");
    EXPECT_EQ(toUpper("Stütze 1"_cp), "STÜTZE 1"_cp);
    EXPECT_THAT(splitLines("a\r\n\nb"), testing::ElementsAre("a", "", "b"));
}

TEST(Text, TakesColumnsAndAlignsOnTheRightAtEveryEdge) {
    // The result has last - first + 1 characters whatever the text holds: -2 to 1 gives three
    // blanks and the a. A last column before the first gives an empty text.
    const std::tuple<std::string_view, int, int, std::string_view> parts[] = {
        {"abc", -2, 1, "   a"}, {"abc", 3, 6, "c   "},  {"abc", 2, 2, "b"},   {"abc", 5, 4, ""},
        {"", 1, 3, "   "},      {"abc", -3, -1, "   "}, {"abc", 1, 3, "abc"},
    };
    for (const auto& [text, first, last, expected] : parts)
        EXPECT_EQ(columns(text, first, last), expected) << text << ' ' << first << ' ' << last;
    const std::tuple<std::string_view, int, std::string_view> aligned[] = {
        {"abc", 5, "  abc"}, {"abcdef", 4, "abcd"}, {"abc", 3, "abc"}, {"abc", 0, ""}, {"abc", -1, ""}, {"", 2, "  "},
    };
    for (const auto& [text, width, expected] : aligned)
        EXPECT_EQ(rightAligned(text, width), expected) << text << ' ' << width;
    EXPECT_EQ(concat("a", 'b', std::string("cd"), std::string_view("e")), "abcde");
}

TEST(Array, RefusesIndicesOutsideItsBounds) {
    Array1<int, 2> pair;
    Array2<int, 2, 3> table;
    EXPECT_THROW(pair[0], std::out_of_range);
    EXPECT_THROW(pair.first(3), std::out_of_range);
    EXPECT_THROW(table(3, 1), std::out_of_range);
}

TEST(Numbers, ConvertEveryReal) {
    // Halves round away from zero, values beyond int stop at its limit, and NaN becomes 0.
    EXPECT_EQ(nint(-2.5), -3);
    EXPECT_EQ(truncated(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(nint(std::nan("")), 0);
}

}
}
