/*
 * Checks the text form of metafiles in both directions, then the geometry taken from them. Numbers
 * are compared with independent conversions over many random values, and records by parsing bytes
 * and encoding them again. Damaged input must cost its own record and leave the next one readable,
 * so the fault cases end with a sound record that has to come through. The last two tests turn
 * arcs into chords and clip segments to a window.
 */
#include "support/drawn.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>

namespace mask::meta {
namespace {

// The two lines that open a file. encode writes them too, so the expected texts begin with them as
// well.
const std::string head = "ANFANG METAFILE\n0 0\n";

TEST(Metafile, RealsAreCompacted) {
    const float values[] = {0, 240, -2.5f, 94.48819f, 0.05f, 12345678, 1000000, 1e-11f};
    // From 0.1 up to below ten million a number keeps its point and loses the zeros behind it.
    // Outside that range it gets an exponent and seven digits, so 0.05 becomes 0.5000000E-01. Zero
    // has no point at all.
    EXPECT_EQ(Mcreal(values), "0 240. -2.5 94.48819 0.5000000E-01 0.1234568E+08 1000000. 0.1000000E-10");
}

/// A parameter as the general edit descriptor writes it, without blanks and without zeros after the point.
std::string compactedByFormat(float value) {
    // This holds for negative zero too, which therefore loses its sign.
    if (value == 0)
        return "0";
    std::string field(base::trim(base::format("(G15.7)", value)));
    // With an exponent the last zeros may belong to it: E+10 would turn into E+1. The blanks must
    // be gone before this step, because the general form leaves some behind the number and the
    // search for zeros would stop at them.
    if (field.find('E') == std::string::npos)
        field.erase(field.find_last_not_of('0') + 1);
    return field;
}

TEST(Metafile, EveryRealIsWrittenAsItsGeneralFieldWouldBe) {
    std::mt19937 random(1229);
    std::vector<float> values;
    // Any bit pattern: every magnitude from the smallest to the largest.
    std::uniform_int_distribution<std::uint32_t> bits;
    while (values.size() < 100'000) {
        const float value = std::bit_cast<float>(bits(random));
        // Infinities and NaN are drawn as well and dropped, so the loop counts the values kept and
        // not the draws.
        if (std::isfinite(value))
            values.push_back(value);
    }
    // Short decimals, as lengths are entered, and the floats on either side of a half in the eighth digit, where the
    // rounding turns, also where it carries into a new digit.
    std::uniform_int_distribution<int> whole(-99'999, 99'999), point(0, 12), seventh(1'000'000, 9'999'999);
    for (int i = 0; i < 50'000; ++i) {
        const int places = point(random);
        values.push_back(static_cast<float>(whole(random) / std::pow(10.0, places)));
        // Seven digits and a half: 1234567 with 9 places gives 1234567.5. The neighbouring floats
        // 1234567.375 and 1234567.625 must round to 1234567 and 1234568.
        const double half = (seventh(random) + 0.5) * std::pow(10.0, places - 9);
        values.push_back(std::nextafter(static_cast<float>(half), 0.f));
        values.push_back(std::nextafter(static_cast<float>(half), INFINITY));
        // Rounding 9999999.5 up to seven digits gives 10000000, one digit more, so the point or
        // the exponent has to move.
        values.push_back(std::nextafter(static_cast<float>((9'999'999.5) * std::pow(10.0, places - 9)), INFINITY));
    }
    for (const float value : values)
        ASSERT_EQ(Mcreal(std::span(&value, 1)), compactedByFormat(value)) << std::bit_cast<std::uint32_t>(value);
}

TEST(Metafile, NumbersAreReadAsTheLibraryConvertsThem) {
    std::mt19937 random(2912);
    std::uniform_int_distribution<int> digitCount(1, 12), digit(0, 9), pointAt(0, 12), form(0, 9);
    // The fixed texts hold the edges: a negative zero, numbers without digits on one side of the
    // point, and 16777217, the first whole number that a float cannot hold and that is read as
    // 16777216.
    std::vector<std::string> texts = {
        "-0",           "5.", ".5", "-.25", "16777216", "16777217", "0.00000000001", "1.5E+02", "2e-3", "0.1000000E-10",
        "-0.0000000001"};
    for (int i = 0; i < 20'000; ++i) {
        std::string digits;
        const int count = digitCount(random);
        for (int d = 0; d < count; ++d)
            digits += static_cast<char>('0' + digit(random));
        // The place must not exceed the number of digits, as insert throws beyond the end. Place 0
        // gives a number such as ".57".
        digits.insert(std::min(count, pointAt(random)), ".");
        std::string text = (form(random) < 3 ? "-" : "") + digits;
        if (form(random) == 0)
            text += "E-0" + std::to_string(digit(random));
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        float expected = 0;
        // First makes sure that the generated text is one whole number; otherwise the comparison
        // below would have no valid reference.
        ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), expected).ptr, text.data() + text.size())
            << text;
        const Metafile read = parse(head + " 6\n" + text + " 0\n");
        ASSERT_EQ(read.records.size(), 1u) << text;
        const float x = std::get<LineTo>(read.records.front()).point.x;
        // Comparing bits tells -0 from 0, which compare as equal floats.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(expected)) << text;
    }
}

TEST(Metafile, EveryKindOfRecordSurvivesReadingWithEitherLineEnd) {
    const std::string file = head + " 1\n2. 3.\n 2\n0 1. 2. 3.\n 3\n1. 1.\n 4\n1. 2.\n 5\n3. 4.\n 6\n5. 6.\n 7\n7. 8.\n"
                                    " 8\n 3\n a \n 9\n1. 2. 3.\n11\n1. 2.\n12\n2. 1.\n13\n 4\n14\n 2\n"
                                    "15\n2. 1. 2. 3. 4. 5. 6. 7.\n91\n 1\n100\n5.\n140\n12\n10\n0 0\n";
    std::string withReturns;
    for (const char character : file)
        withReturns += character == '\n' ? "\r\n" : std::string(1, character);

    for (const std::string& bytes : {file, withReturns}) {
        // Record 10 ends the picture. The move appended after it must not turn up in the encoded
        // result, which has to equal the file without it.
        const Metafile read = parse(bytes + " 4\n9. 9.\n");
        EXPECT_FALSE(read.damaged);
        EXPECT_EQ(encode(read.records), file);
    }
}

TEST(Metafile, FaultyRecordsAreLeftOutWithoutLosingStep) {
    struct Case {
        std::string before;
        Reader reader;
        bool damaged;
        std::string kept;
    };
    // An unknown code is passed over with one parameter line and does not count as damage. Code 0
    // takes two lines for the Device reader and three for the Screen reader. With an unreadable
    // text length the Device reader expects no text line, whereas the Screen reader takes the line
    // and keeps it with length 0. NaN and numbers beyond a float are refused like letters.
    const Case cases[] = {
        {"77\n1 2 3\n", Reader::Device, false, ""},   {" 0\na\nb\n", Reader::Device, false, ""},
        {" 0\na\nb\nc\n", Reader::Screen, false, ""}, {" 4\n1. x\n", Reader::Screen, true, ""},
        {" 4\nnan 1e99\n", Reader::Device, true, ""}, {"xx\n1. 1.\n", Reader::Device, true, ""},
        {" 8\n**\n", Reader::Device, true, ""},       {" 8\n**\nlong\n", Reader::Screen, true, " 8\n 0\nlong\n"},
    };
    for (const Case& c : cases) {
        const Metafile read = parse(head + c.before + " 6\n1. 2.\n", c.reader);
        EXPECT_EQ(read.damaged, c.damaged) << c.before;
        EXPECT_EQ(encode(read.records), head + c.kept + " 6\n1. 2.\n") << c.before;
    }
    // A file that ends within its head, or between a code and its parameters, is damaged.
    EXPECT_TRUE(parse("ANFANG METAFILE\n").damaged);
    EXPECT_TRUE(parse(head + " 4\n").damaged);
}

TEST(Metafile, NoTextCanPutAReaderOutOfStep) {
    const Record records[] = {Text{120, std::string(120, 'x')}, Text{3, "a\nb"}, Pen{2}};
    // The length has two columns, so it stops at 99 and the text is cut with it. A line feed
    // inside a text would begin a new line of the file and becomes a blank. The pen behind them
    // shows that a reader still finds the next code.
    EXPECT_EQ(encode(records), head + " 8\n99\n" + std::string(99, 'x') + "\n 8\n 3\na b\n13\n 2\n");
}

TEST(Metafile, ArcsBecomeABoundedNumberOfChords) {
    Arc arc{
        .chordDegrees = 90, .centre = {10, 20}, .radiusX = 2, .radiusY = 1, .sweep = base::pi, .rotationDegrees = 90};
    // Half a turn in steps of 90 degrees gives two chords. The start (2, 0) is turned by 90
    // degrees to (0, 2) and lands at (10, 22).
    EXPECT_THAT(chordPoints(arc), testing::ElementsAre(IsAt(10, 22), IsAt(9, 20), IsAt(10, 18)));
    arc.chordDegrees = 0;
    // Without a usable step, chords of 10 degrees are taken: 18 for half a turn, with 19 points.
    EXPECT_EQ(chordPoints(arc).size(), 19u);
    arc.chordDegrees = 1e-30f;
    EXPECT_LT(chordPoints(arc).size(), 1000u);
}

TEST(Clipping, KeepsThePartInsideTheWindow) {
    // The result runs from the smaller x to the larger, whichever way the segment was given; an
    // almost upright one runs from the lower y. The segment from (-10, 5) to (5, -10) passes
    // outside the corner, at y = -5 where x is 0, although its enclosing box overlaps the window.
    const std::pair<PlotSegment, std::optional<PlotSegment>> cases[] = {
        {{{10, 10}, {20, 30}}, {{{10, 10}, {20, 30}}}},
        {{{150, 50}, {-50, 50}}, {{{0, 50}, {100, 50}}}},
        {{{40, 500}, {40.005f, 20}}, {{{40, 20}, {40, 100}}}},
        {{{-50, -10}, {150, 90}}, {{{0, 15}, {100, 65}}}},
        {{{-10, 120}, {110, 0}}, {{{10, 100}, {100, 10}}}},
        {{{-10, 5}, {5, -10}}, std::nullopt},
        {{{-10, 5}, {-1, 50}}, std::nullopt},
        {{{NAN, 5}, {5, 50}}, std::nullopt},
    };
    for (const auto& [segment, expected] : cases) {
        const auto visible = Ochkvec(segment, {0, 100, 0, 100});
        ASSERT_EQ(visible.has_value(), expected.has_value()) << testing::PrintToString(segment.from);
        if (visible) {
            EXPECT_NEAR(visible->from.x, expected->from.x, 0.01);
            EXPECT_NEAR(visible->from.y, expected->from.y, 0.01);
            EXPECT_THAT(visible->to, IsAt(expected->to.x, expected->to.y));
        }
    }
}

}
}
