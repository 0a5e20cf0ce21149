#include "mask/plot/metafile.h"

#include "base/float_digits.h"
#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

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

/// The same text from the exact leading digits: rounded half away from zero to seven, in fixed point from 0.1 up to
/// 10^7 and as 0.dddddddE+xx beyond. Written into `at`, which has room for 14 characters, up to the returned end.
char* writeCompacted(char* at, bool negative, base::LeadingDigits leading) {
    std::uint32_t digits = (leading.digits + 5) / 10;
    int exponent = leading.exponent;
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

void appendCompacted(std::string& line, bool negative, base::LeadingDigits leading) {
    // A sign, seven digits, the point, the exponent and its sign and letter.
    char written[16];
    line.append(written, static_cast<std::size_t>(writeCompacted(written, negative, leading) - written));
}

void appendCompacted(std::string& line, float value) {
    if (value == 0)
        line += '0';
    else if (const std::optional<base::LeadingDigits> leading = base::leadingDigits(value))
        appendCompacted(line, value < 0, *leading);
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
