#include "family/list_output/pdf_numbers.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace family::list_output {
namespace {

constexpr std::array<std::uint32_t, 5> tenthPowers = {1, 10, 100, 1000, 10000};

/// "00" to "99": a pair of digits costs one division instead of two.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t number = 0; number < 100; ++number) {
        pairs[2 * number] = static_cast<char>('0' + number / 10);
        pairs[2 * number + 1] = static_cast<char>('0' + number % 10);
    }
    return pairs;
}();

/// Writes the two digits of `pair`, below 100, before `end`.
char* writePair(char* end, std::uint64_t pair) {
    end -= 2;
    end[0] = digitPairs[2 * pair];
    end[1] = digitPairs[2 * pair + 1];
    return end;
}

/// The quick way writes 24 characters from the first digit, of which the number takes at most 18 with its sign.
constexpr std::size_t quickCopy = 24;

char* writeByLibrary(char* at, float value, int decimals) {
    return std::to_chars(at, at + longestFixed, value, std::chars_format::fixed, decimals).ptr;
}

}

char* writeFixed(char* at, float value, int decimals) {
    // A float has 24 bits and 10^4 = 625 x 2^4 adds 10, so the double holds the scaled value exactly.
    const double scaled = std::abs(double{value} * tenthPowers.at(decimals));
    if (!(scaled < 0x1p51))
        return writeByLibrary(at, value, decimals);
    // From 2^52 to 2^53 a double has no bits below the unit: the sum is the value rounded to the nearest, a tie to
    // the even one, and its mantissa holds that. It is quicker than a rounding by comparisons, whose outcome each
    // number's length, and so the place of the next one, would wait for.
    constexpr double wholeUnits = 0x1p52;
    constexpr std::uint64_t mantissa = (std::uint64_t{1} << 52) - 1;
    std::uint64_t units = std::bit_cast<std::uint64_t>(scaled + wholeUnits) & mantissa;
    // Written from the last digit back, two at a time: the decimals, the point, and the whole part with at least
    // one digit. Below 2^51 that is at most 16 digits.
    std::array<char, 2 * quickCopy> digits;
    char* const end = digits.data() + quickCopy;
    char* first = end;
    int decimalsLeft = decimals;
    for (; decimalsLeft >= 2; decimalsLeft -= 2, units /= 100)
        first = writePair(first, units % 100);
    if (decimalsLeft == 1) {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (decimals > 0)
        *--first = '.';
    for (; units >= 100; units /= 100)
        first = writePair(first, units % 100);
    if (units >= 10)
        first = writePair(first, units);
    else
        *--first = static_cast<char>('0' + units);
    if (std::signbit(value))
        *--first = '-';
    // A copy of constant length is a few moves; what lies beyond the number is written over or cut off later.
    std::memcpy(at, first, quickCopy);
    return at + (end - first);
}

void appendFixed(std::string& text, float value, int decimals) {
    const std::size_t start = text.size();
    text.resize(start + longestFixed);
    text.resize(static_cast<std::size_t>(writeFixed(text.data() + start, value, decimals) - text.data()));
}

}
