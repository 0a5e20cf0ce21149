/*
 * Checks the writing and reading of values by Fortran-style format texts. Tables of literal cases
 * fix the layout rules, while two random tests compare `formatFixed` and `formatExponent` with a
 * slow reckoning on decimal strings. That reckoning takes a float's exact digits, rounds them once
 * with `roundUp` and places them with `fieldByHand`. Further tests use format texts repeatedly,
 * since parsed ones are kept between calls, and the last ones scan text back into variables, where
 * a failed field must be reported.
 */
#include "base/format.h"

#include "base/array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace base {
namespace {

TEST(Format, WritesRealsRoundedOnceAndNeverCut) {
    // The value is rounded before its width is judged: 99.996 becomes 100.00, six characters, and
    // fills F5.2 with asterisks. A value that rounds to zero loses its minus. G12.4 chooses its
    // form after rounding too, so 9999.6 becomes 10000 and goes over to the exponent, while
    // 12.345678 stays in fixed point with four blanks behind it. An exponent of three digits takes
    // the place of the E.
    const struct {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"(F7.3)", 1.5, "  1.500"},
        {"(F5.2)", 0.125, " 0.13"},
        {"(F5.2)", -0.125, "-0.13"},
        {"(F5.2)", 1.005f, " 1.00"}, // The float lies just below the half.
        {"(F5.2)", 9.996, "10.00"},
        {"(F5.2)", 99.996, "*****"},
        {"(F5.2)", -0.004, " 0.00"},
        {"(F5.2)", 0.005001, " 0.01"},
        {"(F5.2)", 1e-30, " 0.00"},
        {"(F4.2)", -0.5, "-.50"},
        {"(F4.0)", 2.5, "  3."},
        {"(F1.0)", 0, "*"},
        {"(F6.1)", 1e300, "******"},
        {"(F6.1)", std::numeric_limits<double>::quiet_NaN(), "******"},
        {"(E12.4)", 12345.678, "  0.1235E+05"},
        {"(E10.4)", -0.00099996, "-.1000E-02"},
        {"(E10.3)", 0, " 0.000E+00"},
        {"(E10.3)", 1e300, " 0.100+301"},
        {"(1PE10.3)", 12345.678, " 1.235E+04"},
        {"(G12.4)", 12.345678, "   12.35    "},
        {"(G12.4)", 0, "   0.000    "},
        {"(G12.4)", 9999.6, "  0.1000E+05"},
        {"(G12.4)", 0.05, "  0.5000E-01"},
        {"(I3)", -2.5, " -3"},
        // 0.1f is 0.100000001490116119384765625 exactly: a field may ask for every digit, and a half at the end of
        // them rounds up.
        {"(F40.30)", 0.1f, "        0.100000001490116119384765625000"},
        {"(E25.18)", 0.1f, " 0.100000001490116119E+00"},
        {"(F30.26)", 0.1f, "  0.10000000149011611938476563"},
        {"(F30.26)", -0.1f, " -0.10000000149011611938476563"},
    };
    for (const auto& [formatText, value, expected] : cases)
        EXPECT_EQ(format(formatText, value), expected) << formatText << ' ' << value;
}

/// The float's exact digits, as the library writes them when asked for more than there are.
std::string exactText(float value, std::chars_format form) {
    // The smallest float, 2^-149, has 149 decimals, so 150 places hold every float exactly in both
    // forms. The longest fixed text, 39 digits, a point and 150 decimals, fits the buffer.
    std::array<char, 256> buffer{};
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), std::abs(double{value}), form, 150).ptr};
}

/// Adds one in the last place; true where the carry runs through every digit and a new one leads.
bool roundUp(std::string& digits) {
    // Nines turn to zeros from the right until another digit takes the carry: "199" becomes "200"
    // and returns false, "99" becomes "100", one digit longer, and returns true.
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit != digits.rend()) {
        ++*digit;
        return false;
    }
    digits.insert(0, "1");
    return true;
}

/// Right-aligned, the zero before the point given up where the field is that narrow, else asterisks.
std::string fieldByHand(bool negative, std::string number, int width) {
    const auto size = [&] { return static_cast<int>(number.size()) + (negative ? 1 : 0); };
    // -0.50 in four columns becomes -.50. A bare "0." keeps its zero, since only the point would
    // be left, and so ends as an asterisk in a field of one.
    if (size() > width && number.starts_with("0.") && number != "0.")
        number.erase(0, 1);
    if (size() > width)
        return std::string(width, '*');
    return std::string(width - size(), ' ') + (negative ? "-" : "") + number;
}

/// F by hand: the float's exact digits, rounded half away from zero on them.
std::string fixedByHand(float value, int width, int decimals) {
    const std::string exact = exactText(value, std::chars_format::fixed);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    // The first digit dropped decides alone, because the digits are exact and carry no sign.
    if (exact[point + 1 + decimals] >= '5')
        roundUp(digits);
    // The point is counted from the end, so a carry that lengthens the digits needs no special
    // case: 9.996 with two decimals gives "999", then "1000", then 10.00.
    std::string magnitude = digits.substr(0, digits.size() - decimals) + '.' + digits.substr(digits.size() - decimals);
    magnitude.erase(0, std::min(magnitude.find_first_not_of('0'), magnitude.find('.') - 1));
    // The minus depends on the rounded digits: -0.004 with two decimals leaves "000" and is
    // written without it.
    return fieldByHand(value < 0 && digits.find_first_not_of('0') != std::string::npos, magnitude, width);
}

TEST(Format, WritesEveryFloatInFixedPointAsItsExactDigitsRoundOnce) {
    std::mt19937 random(1229);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> listed(-20'000, 20'000);
    std::uniform_int_distribution<int> decimals(0, 14), width(1, 24), units(-2'000'000, 2'000'000);
    for (int i = 0; i < 60'000; ++i) {
        // With no decimals the third value is k + 0.5, which a float holds exactly at this size,
        // so true halves do occur. Widths start at 1 so that dropped zeros and asterisks are met
        // as well.
        const int d = decimals(random);
        // Any float; values as lists hold them; and halves in the last place of the field, which round up.
        const float values[] = {std::bit_cast<float>(bits(random)), listed(random),
                                static_cast<float>((units(random) + 0.5) / std::pow(10.0, d % 4))};
        for (const float value : values) {
            if (std::isfinite(value)) {
                const int w = width(random);
                ASSERT_EQ(formatFixed(value, w, d), fixedByHand(value, w, d)) << value << " F" << w << '.' << d;
            }
        }
    }
}

/// E by hand, with `scale` digits before the point: the float's exact digits, rounded half away from zero on them.
std::string exponentByHand(float value, int width, int decimals, int scale) {
    const std::string exact = exactText(value, std::chars_format::scientific); // d.ddd...e+xx
    std::string digits = exact.substr(0, 1) + exact.substr(2, 150);
    int exponent = std::stoi(exact.substr(exact.find('e') + 1)) + 1;
    // A scale above zero gives one digit more than the decimals: 12345.678 is 0.1235E+05 with four
    // decimals, but 1.235E+04 with three under 1P.
    const std::size_t significant = scale > 0 ? decimals + 1 : decimals;
    // This must be read before the resize, which removes the deciding digit.
    const bool up = digits[significant] >= '5';
    digits.resize(significant);
    if (up && roundUp(digits)) {
        // A full carry makes one digit too many, and the last is a zero: "9999" becomes "10000",
        // is cut to "1000", and the exponent grows by one.
        digits.pop_back();
        ++exponent;
    }
    std::string number = (scale > 0 ? digits.substr(0, scale) : "0") + '.' + digits.substr(scale);
    const int shown = std::abs(exponent - scale);
    number += shown < 100 ? "E" : "";
    number += exponent - scale < 0 ? '-' : '+';
    number += (shown < 10 ? "0" : "") + std::to_string(shown);
    return fieldByHand(value < 0, number, width);
}

TEST(Format, WritesEveryFloatWithAnExponentAsItsExactDigitsRoundOnce) {
    std::mt19937 random(1229);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> listed(-20'000, 20'000);
    std::uniform_int_distribution<int> decimals(1, 10), width(6, 20), scale(0, 2), units(1, 9'999'999);
    for (int i = 0; i < 60'000; ++i) {
        // The scale is held to the number of decimals, so one decimal is never paired with two
        // digits before the point.
        const int d = decimals(random), p = std::min(scale(random), d);
        // Any float; values as pictures hold them; and halves after the last digit kept, which round up.
        const float values[] = {std::bit_cast<float>(bits(random)), listed(random),
                                static_cast<float>((units(random) * 10 + 5) * std::pow(10.0, -(d % 8)))};
        for (const float value : values) {
            // Zero is left out because `exponentByHand` adds one to the printed exponent and would
            // give E+01, where the table above expects E+00.
            if (std::isfinite(value) && value != 0) {
                const int w = width(random);
                ASSERT_EQ(formatExponent(value, w, d, p), exponentByHand(value, w, d, p))
                    << value << ' ' << p << "PE" << w << '.' << d;
            }
        }
    }
}

TEST(Format, LaysOutLines) {
    EXPECT_EQ(format("('dat',I4.4,'.',I3.3)", 7, 16), "dat0007.016");
    EXPECT_EQ(format("(I2,I2,I2)", 100, -10, 0), "**** 0");
    EXPECT_EQ(format("( a3, 2x, a5, A, 3X)", "Beton", "ab", 'c'), "Bet     abc");
    // T6 puts the b in column 6, TL4 goes back from column 7 to 3, and the quoted text then
    // overwrites the b. 3H takes the next three characters literally, comma included.
    EXPECT_EQ(format("(T6,'b',TL4,'it''s',3Ha,b)"), "  it'sa,b");
    // Output ends at the first number without a value, but the text before it is still written.
    // The colon in the next case ends it earlier, before the comma.
    EXPECT_EQ(format("(I2,' m',I2,' kN')", 1), " 1 m");
    EXPECT_EQ(format("(2(I2,:,','))", 1, 2), " 1, 2");
    // An array supplies its elements one by one. When the format runs out, it resumes at its last
    // group on a new line, so the 3 stands alone.
    EXPECT_EQ(format("(A/2(I2))", FixedText<3>("x"), Array1<int, 3>{{1, 2, 3}}), "x  \n 1 2\n 3");
}

TEST(Format, WritesAnEnteredValueWithNoPlaceLost) {
    struct Case {
        double value;
        int width, decimals, fewest;
        const char* written;
    };
    for (const Case& one : {Case{2.5, 5, 2, 1, "  2.5"},
                            {2.25, 5, 2, 1, " 2.25"},
                            {0, 5, 2, 1, "  0.0"},
                            {17.5, 5, 2, 2, "17.50"},
                            {999.99, 5, 2, 2, "999.99"},
                            {-123456.75, 9, 2, 2, "-123456.75"},
                            {6.75e-4, 10, 7, 6, "  0.000675"},
                            {5e-7, 10, 7, 6, " 0.0000005"}}) {
        EXPECT_EQ(formatAsEntered(one.value, one.width, one.decimals, one.fewest), one.written) << one.value;
    }
}

TEST(Format, RefusesDamagedFormatsAtEveryUse) {
    // The second round makes sure that a refused text is refused again and not found among the
    // kept ones.
    for (int use = 1; use <= 2; ++use) {
        for (const char* formatText : {"", "I2", "(I2", "(F7)", "(Q3)", "('open)", "(9999(9999(I2)))", "(3X)", "(A)"})
            EXPECT_THROW(format(formatText, 1), FormatError) << formatText << " at use " << use;
    }
}

TEST(Format, AFormatUsedAgainWritesAsAtItsFirstUse) {
    const std::string_view units = "(I2,' m',I2,' kN')";
    EXPECT_EQ(format(units, 1, 2), " 1 m 2 kN");
    EXPECT_EQ(format(units, 1), " 1 m");
    EXPECT_EQ(format(units, 1, 2, 3), " 1 m 2 kN\n 3 m");
    // More texts than are kept, so that the kept ones are dropped on the way.
    for (int round = 1; round <= 2; ++round) {
        // Each text is a temporary that is gone after its statement, so the formatter cannot lean
        // on the caller's characters later. Number 42 in round 1 gives "    1.42".
        for (int number = 0; number < 5000; ++number)
            ASSERT_EQ(format(std::to_string(number).insert(0, "(I5,'.").append("')"), round),
                      "    " + std::to_string(round) + "." + std::to_string(number));
    }
    EXPECT_EQ(format(units, 3, 4), " 3 m 4 kN");
}

TEST(Scan, ReadsRealsAsTypedOrStored) {
    // Blanks within a field are skipped and a typed point overrides the format's decimals, so " 1
    // 2.5" reads as 12.5, while "125" under F8.2 is 1.25. A comma ends the field, and an exponent
    // may come without its E.
    const struct {
        const char* format;
        const char* text;
        std::optional<float> expected;
    } cases[] = {
        {"(F8.2)", " 1 2.5", 12.5f},
        {"(F8.2)", "125", 1.25f},
        {"(F8.2)", "", 0.0f},
        {"(F20.0)", "-3,junk", -3.0f},
        {"(F8.0)", "-.5", -0.5f},
        {"(E20.0)", "1.5e3", 1500.0f},
        {"(E20.0)", "0.15+04", 1500.0f},
        {"(F8.0)", "1.2.3", {}},
        {"(F8.0)", "****", {}},
        {"(F8.0)", "1E", {}},
        {"(F8.0)", "1E39", {}},
        {"(F8.0)", "nan", {}},
        {"(F8.0)", "--1", {}},
        {"(F8.0)", "E5", {}},
    };
    for (const auto& [formatText, text, expected] : cases) {
        // The 99 shows that a failed scan leaves the variable as it was.
        float value = 99;
        EXPECT_EQ(scan(formatText, text, value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(99)) << text;
    }
}

TEST(Scan, ReadsColumnsAndLines) {
    int left = 0;
    std::int16_t small = 0;
    FixedText<4> name;
    std::string rest;
    // The blanks after 12 do not count as zeros, 1X passes over the bar, and the slash moves to
    // the second line, where A into a string takes all that remains.
    ASSERT_TRUE(scan("(I4,1X,A2/I3,A)", "12  |ab\n -7 tail", left, name, small, rest));
    EXPECT_EQ(left, 12);
    EXPECT_EQ(name.view(), "ab  ");
    EXPECT_EQ(small, -7);
    EXPECT_EQ(rest, " tail");

    // 40000 is a valid number but exceeds the 32767 of a 16-bit integer.
    EXPECT_FALSE(scan("(I6)", "40000", small));
    EXPECT_FALSE(scan("(I4)", "1.0", left));
    EXPECT_FALSE(scan("(I4)", "1", left, small));
}

}
}
