#include "mask/plot/metafile.h"

#include "base/float_digits.h"
#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace mask::meta {
namespace {

constexpr int significant = 7;

/// Any value as G15.7 writes it, without the blanks and the zeros after the last significant digit.
std::string compactedByFormat(float value) {
    std::string field(base::trim(base::format("(G15.7)", value)));
    if (field.find('E') == std::string::npos)
        field.erase(field.find_last_not_of('0') + 1);
    return field;
}

/// The same text from the seven digits rounded and the exponent, |value| = 0.d1 ... d7 x 10^exponent: in fixed point
/// from 0.1 up to 10^7 and as 0.dddddddE+xx beyond. Seven digits rounded up to 10^7 are one more in the exponent.
/// Written into `at`, which has room for 14 characters, up to the returned end.
char* writeCompacted(char* at, bool negative, std::uint32_t digits, int exponent) {
    if (digits == 10'000'000) {
        digits = 1'000'000;
        ++exponent;
    }
    char text[significant];
    std::to_chars(text, text + significant, digits);
    if (negative)
        *at++ = '-';
    if (exponent < 0 || exponent > significant) {
        at = std::copy_n("0.", 2, at);
        at = std::copy_n(text, significant, at);
        at = std::copy_n(exponent < 0 ? "E-" : "E+", 2, at);
        const int magnitude = std::abs(exponent);
        *at++ = static_cast<char>('0' + magnitude / 10);
        *at++ = static_cast<char>('0' + magnitude % 10);
        return at;
    }
    int kept = significant;
    while (kept > exponent && text[kept - 1] == '0')
        --kept;
    if (exponent == 0)
        *at++ = '0';
    at = std::copy_n(text, exponent, at);
    *at++ = '.';
    return std::copy(text + exponent, text + kept, at);
}

/// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> exactTenthPowers = [] {
    std::array<double, 23> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// |value| x 10^(7 - exponent), rounded once.
double scaledToSeven(double magnitude, int exponent) {
    const int shift = significant - exponent;
    return shift >= 0 ? magnitude * exactTenthPowers[static_cast<std::size_t>(shift)]
                      : magnitude / exactTenthPowers[static_cast<std::size_t>(-shift)];
}

struct Rounded {
    std::uint32_t digits = 0;
    int exponent = 0;
};

/// The seven digits of |value| rounded half away from zero, found in double precision where that is beyond doubt: the
/// scaled value errs by less than 2^-53 of itself, below 1.2e-9, so that neither its decade nor its rounding may lie
/// within 1e-8 of a change. None where one does; the exact digits decide then.
std::optional<Rounded> roundedQuickly(float value) {
    constexpr double doubt = 1e-8;
    constexpr double lowest = 1e6, highest = 1e7;
    const double magnitude = std::abs(double{value});
    // Where 10^(7 - exponent) is a power that a double holds exactly, for the decade guessed as well.
    if (!(magnitude >= 1e-15 && magnitude < 1e28))
        return std::nullopt;
    // log10(2) is about 1233 / 4096: the decade from the binary exponent, within one.
    constexpr int exponentBias = 1023, mantissaBits = 52;
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> mantissaBits) - exponentBias;
    int exponent = ((binaryExponent + 1) * 1233 >> 12) + 1;
    double scaled = scaledToSeven(magnitude, exponent);
    if (scaled < lowest)
        scaled = scaledToSeven(magnitude, --exponent);
    else if (scaled >= highest)
        scaled = scaledToSeven(magnitude, ++exponent);
    if (scaled < lowest + doubt || scaled > highest - doubt)
        return std::nullopt;
    const auto whole = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - whole;
    if (std::abs(fraction - 0.5) < doubt)
        return std::nullopt;
    return Rounded{whole + (fraction > 0.5 ? 1 : 0), exponent};
}

/// A sign, seven digits, the point, the exponent and its sign and letter; no more than G15.7 writes without blanks.
constexpr std::size_t longestCompacted = 15;

/// Any value so, written into `at`, which has room for `longestCompacted` characters, up to the returned end.
char* writeCompacted(char* at, float value) {
    if (value == 0) {
        *at = '0';
        return at + 1;
    }
    if (const std::optional<Rounded> rounded = roundedQuickly(value))
        return writeCompacted(at, value < 0, rounded->digits, rounded->exponent);
    if (const std::optional<base::LeadingDigits> leading = base::leadingDigits(value))
        // Rounded half away from zero by the eighth of the exact digits.
        return writeCompacted(at, value < 0, (leading->digits + 5) / 10, leading->exponent);
    const std::string field = compactedByFormat(value);
    return std::copy(field.begin(), field.end(), at);
}

}

void appendMcreal(std::string& text, std::span<const float> values) {
    // Written in place, in room for the longest, which is then cut back to what they take.
    const std::size_t start = text.size();
    text.resize(start + (longestCompacted + 1) * values.size());
    char* at = text.data() + start;
    for (bool first = true; const float value : values) {
        if (!first)
            *at++ = ' ';
        first = false;
        at = writeCompacted(at, value);
    }
    text.resize(static_cast<std::size_t>(at - text.data()));
}

std::string Mcreal(std::span<const float> values) {
    std::string line;
    appendMcreal(line, values);
    return line;
}

}
