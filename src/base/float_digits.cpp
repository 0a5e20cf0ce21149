#include "base/float_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace base {
namespace {

using Wide = unsigned __int128;

/// A float is m x 2^(exponent - 24) with m below 2^24. m x 5^k needs at most 24 + 93 bits for k up to 40.
constexpr int largestFifthPower = 40;
constexpr int mantissaBits = 24;
/// From 2^124 up a float's digits need more than 128 bits.
constexpr int largestBinaryExponent = 124;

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

/// |value| = whole x 10^-fifths, with whole an integer of `length` digits, at most 38. Where there are fifths, whole is
/// mantissa x 5^fifths; else it is the mantissa doubled as often as the value asks.
struct Exact {
    Wide whole = 0;
    int fifths = 0;
    int length = 0;
    std::uint32_t mantissa = 0;
};

int decimalLength(Wide number) {
    // 1233 / 4096 is just below log10(2): a guess from the bits, then set right.
    const int bits = number >> 64 ? 128 - std::countl_zero(static_cast<std::uint64_t>(number >> 64))
                                  : 64 - std::countl_zero(static_cast<std::uint64_t>(number));
    int length = std::max(bits * 1233 / 4096, 1);
    while (length > 1 && number < tenthPowers[length - 1])
        --length;
    while (length < static_cast<int>(tenthPowers.size()) && number >= tenthPowers[length])
        ++length;
    return length;
}

// Inlined, its result stays in registers: read back from the stack, the wide whole would wait for the two halves
// stored apart.
[[gnu::always_inline]] inline std::optional<Exact> exactly(float value) {
    constexpr int fractionBits = mantissaBits - 1;
    constexpr int largestBiased = 0xFF;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>(bits >> fractionBits & largestBiased);
    // Zero and the subnormal floats lie below the range, infinity and NaN beyond it.
    if (biased == 0 || biased == largestBiased)
        return std::nullopt;
    std::uint32_t mantissa = (bits & ((1u << fractionBits) - 1)) | 1u << fractionBits;
    // |value| = mantissa x 2^-halvings = mantissa x 5^halvings x 10^-halvings.
    int halvings = fractionBits + 127 - biased;
    if (halvings > largestFifthPower || halvings < mantissaBits - largestBinaryExponent)
        return std::nullopt;
    // Halvings that the mantissa's low zero bits take back need no fifth and give shorter digits.
    const int taken = std::clamp(std::countr_zero(mantissa), 0, std::max(halvings, 0));
    mantissa >>= taken;
    halvings -= taken;
    const Wide whole = halvings > 0 ? Wide{mantissa} * fifthPowers[halvings] : Wide{mantissa} << -halvings;
    return Exact{whole, std::max(halvings, 0), decimalLength(whole), mantissa};
}

void writeAll(ExactDigits& result, Wide whole) {
    // Beyond 64 bits in two parts, the lower of 19 digits, so that 64-bit conversions write them.
    constexpr int lowDigits = 19;
    char* const digits = result.digits.data();
    if (whole >> 64 == 0) {
        std::to_chars(digits, digits + result.count, static_cast<std::uint64_t>(whole));
        return;
    }
    const int high = result.count - lowDigits;
    std::to_chars(digits, digits + high, static_cast<std::uint64_t>(whole / tenthPowers[lowDigits]));
    const auto low = static_cast<std::uint64_t>(whole % tenthPowers[lowDigits]);
    std::fill(digits + high, digits + result.count, '0');
    char buffer[lowDigits];
    const auto end = std::to_chars(buffer, buffer + lowDigits, low).ptr;
    std::copy(buffer, end, digits + result.count - (end - buffer));
}

/// The whole without its last `cut` digits, and whether any of those is not zero.
struct CutWhole {
    Wide leading = 0;
    bool cut = false;
};

CutWhole cutDigits(const Exact& exact, int cut) {
    // Cutting k digits divides by 10^k = 5^k x 2^k. Where the whole holds k fifths or more, that is
    // m x 5^f / 10^k = m x 5^(f - k) / 2^k, a product and a shift where a division takes many times as long.
    if (exact.fifths > 0 && cut <= exact.fifths) {
        const Wide scaled = Wide{exact.mantissa} * fifthPowers[exact.fifths - cut];
        return {scaled >> cut, (scaled & ((Wide{1} << cut) - 1)) != 0};
    }
    // A division of 64 bits, where it suffices, is several times quicker than one of 128.
    const Wide divisor = tenthPowers[cut];
    const Wide whole = exact.whole;
    const Wide leading =
        whole >> 64 == 0 ? static_cast<std::uint64_t>(whole) / static_cast<std::uint64_t>(divisor) : whole / divisor;
    return {leading, leading * divisor != whole};
}

/// The first `count` digits, at most 19.
void writeLeading(ExactDigits& result, const Exact& exact) {
    const CutWhole leading = cutDigits(exact, exact.length - result.count);
    result.cut = leading.cut;
    std::to_chars(result.digits.data(), result.digits.data() + result.count,
                  static_cast<std::uint64_t>(leading.leading));
}

}

std::optional<LeadingDigits> leadingDigits(float value, int count) {
    const std::optional<Exact> exact = exactly(value);
    if (!exact)
        return std::nullopt;
    const int exponent = exact->length - exact->fifths;
    if (exact->length < count)
        return LeadingDigits{static_cast<std::uint32_t>(exact->whole * tenthPowers[count - exact->length]), exponent};
    return LeadingDigits{static_cast<std::uint32_t>(cutDigits(*exact, exact->length - count).leading), exponent};
}

std::optional<ExactDigits> exactDigits(float value, int most) {
    constexpr int mostWithOneDivision = 19;
    const std::optional<Exact> exact = exactly(value);
    if (!exact)
        return std::nullopt;
    ExactDigits result{.count = exact->length, .exponent = exact->length - exact->fifths};
    if (exact->length <= most || most > mostWithOneDivision) {
        writeAll(result, exact->whole);
        if (result.count > most) {
            result.cut = std::any_of(result.digits.begin() + most, result.digits.begin() + result.count,
                                     [](char digit) { return digit != '0'; });
            result.count = most;
        }
    } else {
        result.count = std::max(most, 1);
        writeLeading(result, *exact);
    }
    while (!result.cut && result.count > 1 && result.digits[result.count - 1] == '0')
        --result.count;
    return result;
}

}
