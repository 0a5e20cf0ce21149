/*
 * Checks `exactDigits` and `leadingDigits` against the C library's own printing of the same float.
 * The first test draws random bit patterns, compares both functions with the printed digits and
 * then asks for shorter results, which must be cut and not rounded. The second test visits the
 * ends of the accepted range, from 2^-17 up to but not including 2^124, and values that must be
 * refused.
 */
#include "base/float_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace base {
namespace {

/// The digits and the exponent of |value| = 0.ddd x 10^exponent as the C library prints them, without the zeros at
/// the end. Forty-five places print every float of the range exactly.
std::pair<std::string, int> printedDigits(float value) {
    char text[80];
    std::snprintf(text, sizeof text, "%.45e", std::abs(static_cast<double>(value)));
    const std::string printed = text;
    std::string digits = printed.substr(0, 1) + printed.substr(2, 45);
    digits.erase(digits.find_last_not_of('0') + 1);
    // The library prints d.ddd, while the exponent wanted belongs to 0.ddd, hence the one added:
    // 1.5 prints as 1.5000...e+00 and gives the digits "15" with the exponent 1.
    return {digits, std::stoi(printed.substr(printed.find('e') + 1)) + 1};
}

TEST(FloatDigits, AreTheExactDigitsOfEveryFloatInTheirRange) {
    std::mt19937 random(20261229);
    std::uniform_int_distribution<std::uint32_t> bits;
    int inRange = 0;
    for (int i = 0; i < 200'000; ++i) {
        // Random bits also yield NaN, infinities, subnormals and both signs. The range takes 141
        // of the 256 binary exponents, so about 110,000 of the 200,000 draws fall inside it, well
        // above the 50,000 demanded at the end.
        const float value = std::bit_cast<float>(bits(random));
        const std::optional<ExactDigits> exact = exactDigits(value);
        const std::optional<LeadingDigits> leading = leadingDigits(value);
        const float magnitude = std::abs(value);
        const bool expected = std::isfinite(value) && magnitude >= 0x1p-17f && magnitude < 0x1p124f;
        ASSERT_EQ(exact.has_value(), expected) << value;
        ASSERT_EQ(leading.has_value(), expected) << value;
        if (!expected)
            continue;
        ++inRange;
        const auto [digits, exponent] = printedDigits(value);
        ASSERT_EQ(std::string(exact->digits.data(), exact->count), digits) << value;
        ASSERT_EQ(exact->exponent, exponent) << value;
        // Eight digits is the default count, short values being filled with zeros: "15" is
        // expected as 15000000.
        ASSERT_EQ(std::to_string(leading->digits), (digits + "0000000").substr(0, 8)) << value;
        ASSERT_EQ(leading->exponent, exponent) << value;
        const int count = 1 + i % 9;
        const std::optional<LeadingDigits> few = leadingDigits(value, count);
        ASSERT_EQ(std::to_string(few->digits), (digits + "00000000").substr(0, count)) << value << ' ' << count;
        ASSERT_EQ(few->exponent, exponent) << value;
        const int most = 1 + i % 20;
        const std::optional<ExactDigits> first = exactDigits(value, most);
        // The printed digits end in a non-zero one, so a longer string means that something other
        // than zeros was dropped.
        const bool cut = static_cast<int>(digits.size()) > most;
        ASSERT_EQ(std::string(first->digits.data(), first->count), cut ? digits.substr(0, most) : digits) << value;
        ASSERT_EQ(first->cut, cut) << value << ' ' << most;
        ASSERT_EQ(first->exponent, exponent) << value;
    }
    EXPECT_GT(inRange, 50'000);
}

TEST(FloatDigits, CoverTheEdgesOfTheirRange) {
    for (const float value : {0x1p-17f, 0x1p124f, std::nextafter(0x1p124f, 0.f), 1.f, -1.f, 16777215.f, 0.1f}) {
        const std::optional<ExactDigits> exact = exactDigits(value);
        ASSERT_EQ(exact.has_value(), std::abs(value) < 0x1p124f) << value;
        if (exact) {
            const auto [digits, exponent] = printedDigits(value);
            EXPECT_EQ(std::string(exact->digits.data(), exact->count), digits) << value;
            EXPECT_EQ(exact->exponent, exponent) << value;
        }
    }
    for (const float value : {0.f, -0.f, INFINITY, NAN, std::nextafter(0x1p-17f, 0.f)})
        EXPECT_FALSE(exactDigits(value) || leadingDigits(value)) << value;
}

}
}
