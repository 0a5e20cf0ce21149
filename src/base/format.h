#pragma once

// Fixed-column text by edit descriptors, for writing and reading: format("(F7.3,3X,I4)", x, count).
//
//   Iw Iw.m   integer, at least m digits      Fw.d   fixed point        Ew.d Dw.d   0.ddddE+xx
//   Gw.d      F or E by magnitude             A Aw   text               'text' nHtext   literal
//   nX Tn TLn TRn   column moves              /      next line          :   stop if no value is left
//   kP        k digits before the point of E  n(...) repeated group; a descriptor can be repeated too
//
// Case and blanks do not matter. Writing stops at the first descriptor for which no value is left; values left over
// at the end start a new line with the last group. A number that does not fit fills its field with asterisks.
// Halves round away from zero, and a value that rounds to zero has no sign.

#include "base/fixed_text.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace base {

/// The format text is malformed, or asks for a number where a text is given or the other way round.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(std::string_view reason) : std::runtime_error(std::string(reason)) {}
};

/// Integers and reals serve for each other's descriptors; I rounds a real.
using FormatValue = std::variant<long long, double, std::string_view>;
using ScanTarget = std::variant<std::int16_t*, std::int32_t*, float*, double*, std::string*, std::span<char>>;

std::string formatValues(std::string_view formatText, std::span<const FormatValue> values);
[[nodiscard]] bool scanTargets(std::string_view formatText, std::string_view text, std::span<const ScanTarget> targets);

/// One number in a field whose width is known only at run time: Iw, Fw.d and Ew.d.
std::string formatInteger(long long value, int width, int minimumDigits = 1);
std::string formatFixed(double value, int width, int decimals);
std::string formatExponent(double value, int width, int decimals, int scale = 0);
/// Fw.d for a value that a field took with `decimals` places: as few as `fewestDecimals` where the others would be
/// zeros, and wider than `width` where the value needs it, so that no place that was entered is rounded away.
std::string formatAsEntered(double value, int width, int decimals, int fewestDecimals);

namespace detail {

template <typename Value>
constexpr bool isSingleValue =
    std::is_arithmetic_v<Value> || std::is_enum_v<Value> || std::convertible_to<const Value&, std::string_view>;

template <typename Value>
FormatValue singleValue(const Value& value) {
    if constexpr (std::is_same_v<Value, char>)
        return std::string_view(&value, 1);
    else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>)
        return static_cast<long long>(value);
    else if constexpr (std::is_floating_point_v<Value>)
        return static_cast<double>(value);
    else
        return std::string_view(value);
}

template <typename Value>
void collectValues(std::vector<FormatValue>& values, const Value& value) {
    if constexpr (isSingleValue<Value>) {
        values.push_back(singleValue(value));
    } else {
        for (const auto& element : value)
            collectValues(values, element);
    }
}

template <typename Target>
constexpr bool isSingleTarget = std::is_arithmetic_v<Target> || std::is_same_v<Target, std::string> ||
                                requires(Target& target) {
    target.characters();
};

template <typename Target>
ScanTarget singleTarget(Target& target) {
    if constexpr (std::is_same_v<Target, char>)
        return std::span<char>(&target, 1);
    else if constexpr (std::is_arithmetic_v<Target> || std::is_same_v<Target, std::string>)
        return &target;
    else
        return std::span<char>(target.characters());
}

template <typename Target>
void collectTargets(std::vector<ScanTarget>& targets, Target& target) {
    if constexpr (isSingleTarget<Target>) {
        targets.push_back(singleTarget(target));
    } else {
        for (auto& element : target)
            collectTargets(targets, element);
    }
}

}

/// Writes numbers, enums, texts and arrays of them. Lines are separated by '\n'; the last has no line end.
template <typename... Values>
std::string format(std::string_view formatText, const Values&... values) {
    // Single values, the usual case, are counted at compile time and need no heap.
    if constexpr ((detail::isSingleValue<Values> && ...)) {
        const std::array<FormatValue, sizeof...(Values)> collected{detail::singleValue(values)...};
        return formatValues(formatText, collected);
    } else {
        std::vector<FormatValue> collected;
        (detail::collectValues(collected, values), ...);
        return formatValues(formatText, collected);
    }
}

/// Reads numbers, texts and arrays of them; false, with the later targets unchanged, at a field that is no number
/// of its target's range, or when a line is missing.
///
/// A short line reads as padded with blanks. Blanks within a number are ignored and a blank field is 0. A real
/// without a point has the descriptor's decimals. A comma ends a numeric field early.
template <typename... Targets>
[[nodiscard]] bool scan(std::string_view formatText, std::string_view text, Targets&&... targets) {
    if constexpr ((detail::isSingleTarget<std::remove_reference_t<Targets>> && ...)) {
        const std::array<ScanTarget, sizeof...(Targets)> collected{detail::singleTarget(targets)...};
        return scanTargets(formatText, text, collected);
    } else {
        std::vector<ScanTarget> collected;
        (detail::collectTargets(collected, targets), ...);
        return scanTargets(formatText, text, collected);
    }
}

}
