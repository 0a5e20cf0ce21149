#include "mask/plot/metafile.h"

#include "base/float_digits.h"
#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <array>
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

void appendCompacted(std::string& line, bool negative, std::uint32_t digits, int exponent) {
    // A sign, seven digits, the point, the exponent and its sign and letter.
    char written[16];
    line.append(written, static_cast<std::size_t>(writeCompacted(written, negative, digits, exponent) - written));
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
    // log10(2) is about 1233 / 4096: the decade from the binary exponent, or one less.
    int exponent = ((std::ilogb(magnitude) + 1) * 1233 >> 12) + 1;
    double scaled = scaledToSeven(magnitude, exponent);
    if (scaled < lowest)
        scaled = scaledToSeven(magnitude, --exponent);
    else if (scaled >= highest)
        scaled = scaledToSeven(magnitude, ++exponent);
    const double whole = std::floor(scaled);
    if (scaled < lowest + doubt || scaled > highest - doubt || std::abs(scaled - whole - 0.5) < doubt)
        return std::nullopt;
    return Rounded{static_cast<std::uint32_t>(whole) + (scaled - whole > 0.5 ? 1 : 0), exponent};
}

void appendCompacted(std::string& line, float value) {
    if (value == 0)
        line += '0';
    else if (const std::optional<Rounded> rounded = roundedQuickly(value))
        appendCompacted(line, value < 0, rounded->digits, rounded->exponent);
    else if (const std::optional<base::LeadingDigits> leading = base::leadingDigits(value))
        // Rounded half away from zero by the eighth of the exact digits.
        appendCompacted(line, value < 0, (leading->digits + 5) / 10, leading->exponent);
    else
        line += compactedByFormat(value);
}

}

void appendMcreal(std::string& text, std::span<const float> values) {
    for (bool first = true; const float value : values) {
        if (!first)
            text += ' ';
        first = false;
        appendCompacted(text, value);
    }
}

std::string Mcreal(std::span<const float> values) {
    std::string line;
    appendMcreal(line, values);
    return line;
}

}
