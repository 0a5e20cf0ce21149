#include "base/float_digits.h"

#include <algorithm>
#include <charconv>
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

/// |value| = whole x 10^-fifths, with whole an integer of `length` digits, at most 38.
struct Exact {
    Wide whole = 0;
    int fifths = 0;
    int length = 0;
};

int decimalLength(Wide number) {
    int length = 1;
    while (length < static_cast<int>(tenthPowers.size()) && number >= tenthPowers[length])
        ++length;
    return length;
}

std::optional<Exact> exactly(float value) {
    if (value == 0 || !std::isfinite(value))
        return std::nullopt;
    int binaryExponent = 0;
    const float fraction = std::frexp(std::abs(value), &binaryExponent);
    const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, mantissaBits));
    // |value| = mantissa x 2^-halvings = mantissa x 5^halvings x 10^-halvings.
    const int halvings = mantissaBits - binaryExponent;
    if (halvings > largestFifthPower || halvings < mantissaBits - 124)
        return std::nullopt;
    const Wide whole = halvings > 0 ? Wide{mantissa} * fifthPowers[halvings] : Wide{mantissa} << -halvings;
    return Exact{whole, std::max(halvings, 0), decimalLength(whole)};
}

}

std::optional<LeadingDigits> leadingDigits(float value) {
    const std::optional<Exact> exact = exactly(value);
    if (!exact)
        return std::nullopt;
    const auto [whole, fifths, length] = *exact;
    const Wide leading = length >= leadingCount ? whole / tenthPowers[length - leadingCount]
                                                : whole * tenthPowers[leadingCount - length];
    return LeadingDigits{static_cast<std::uint32_t>(leading), length - fifths};
}

std::optional<ExactDigits> exactDigits(float value) {
    const std::optional<Exact> exact = exactly(value);
    if (!exact)
        return std::nullopt;
    // Two halves of at most 19 digits each, so that 64-bit conversions write them.
    constexpr int lowDigits = 19;
    const auto [whole, fifths, length] = *exact;
    ExactDigits result{.count = length, .exponent = length - fifths};
    char* const digits = result.digits.data();
    if (length > lowDigits) {
        const int high = length - lowDigits;
        std::to_chars(digits, digits + high, static_cast<std::uint64_t>(whole / tenthPowers[lowDigits]));
        const auto low = static_cast<std::uint64_t>(whole % tenthPowers[lowDigits]);
        std::fill(digits + high, digits + length, '0');
        char buffer[lowDigits];
        const auto end = std::to_chars(buffer, buffer + lowDigits, low).ptr;
        std::copy(buffer, end, digits + length - (end - buffer));
    } else {
        std::to_chars(digits, digits + length, static_cast<std::uint64_t>(whole));
    }
    while (result.count > 1 && digits[result.count - 1] == '0')
        --result.count;
    return result;
}

}
