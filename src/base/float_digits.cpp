#include "base/leading_digits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace base {
namespace {

using Wide = unsigned __int128;

/// A float is m x 2^(exponent - 24) with m below 2^24. m x 5^k needs at most 24 + 93 bits for k up to 40.
constexpr int largestFifthPower = 40;
constexpr int mantissaBits = 24;
constexpr int leadingCount = 8;

constexpr std::array<Wide, largestFifthPower + 1> fifthPowers = [] {
    std::array<Wide, largestFifthPower + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

/// 10^38 is the largest power of ten below 2^128.
constexpr std::array<Wide, 39> tenthPowers = [] {
    std::array<Wide, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

int decimalLength(Wide number) {
    int length = 1;
    while (length < static_cast<int>(tenthPowers.size()) && number >= tenthPowers[length])
        ++length;
    return length;
}

}

std::optional<LeadingDigits> leadingDigits(float value) {
    if (value == 0 || !std::isfinite(value))
        return std::nullopt;
    int binaryExponent = 0;
    const float fraction = std::frexp(std::abs(value), &binaryExponent);
    const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, mantissaBits));
    // |value| = mantissa x 2^-halvings = whole x 10^-fifths exactly, with whole an integer of at most 38 digits.
    const int halvings = mantissaBits - binaryExponent;
    if (halvings > largestFifthPower || halvings < mantissaBits - 124)
        return std::nullopt;
    const int fifths = std::max(halvings, 0);
    const Wide whole = halvings > 0 ? Wide{mantissa} * fifthPowers[fifths] : Wide{mantissa} << -halvings;
    const int length = decimalLength(whole);
    const Wide leading = length >= leadingCount ? whole / tenthPowers[length - leadingCount]
                                                : whole * tenthPowers[leadingCount - length];
    return LeadingDigits{static_cast<std::uint32_t>(leading), length - fifths};
}

}
