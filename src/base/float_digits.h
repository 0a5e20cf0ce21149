#pragma once

// The exact decimal digits of a float, found with integers alone for the writers that print many of them.

#include <array>
#include <cstdint>
#include <optional>

namespace base {

/// |value| = 0.d1 d2 ... dn ... x 10^exponent, with `digits` = d1 ... dn cut, not rounded, from the exact value.
struct LeadingDigits {
    std::uint32_t digits = 0; ///< of n digits, the first not zero: from 10,000,000 to 99,999,999 for eight
    int exponent = 0;
};

/// |value| = 0.d1 d2 ... dcount ... x 10^exponent. Unless `cut`, these are all the digits and dcount is not zero.
struct ExactDigits {
    std::array<char, 38> digits{};
    int count = 0;
    int exponent = 0;
    bool cut = false; ///< digits that are not all zero follow
};

// Both give nothing for zero, for a value that is not finite, and for one below 2^-17 or from 2^124 up, whose exact
// digits need more than 128 bits.
/// The first `count` digits, from one to nine.
[[nodiscard]] std::optional<LeadingDigits> leadingDigits(float value, int count = 8);
/// No more than `most` digits, cut from the exact ones where there are more; up to 19 they come quicker.
[[nodiscard]] std::optional<ExactDigits> exactDigits(float value, int most = 38);

}
