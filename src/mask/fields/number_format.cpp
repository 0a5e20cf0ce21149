/*
 * Converts between a field's number and its text by edit descriptors. parse() turns a descriptor
 * text into a NumberFormat, write() produces the strict form, and show() prefers a form without
 * exponent for E fields. rounded() sends a value through write() and read(), so the number kept is
 * the one that the written digits stand for.
 */
#include "mask/fields/number_format.h"

#include "base/edit_descriptors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

#include <cmath>
#include <stdexcept>

namespace mask {
namespace {

bool overflows(std::string_view text) {
    return text.starts_with('*');
}

/// An E field shows a moderate value without exponent, unless that would cut it or pass it off as zero.
std::optional<std::string> withoutExponent(float value, int width) {
    constexpr float exponentFrom = 100000;
    constexpr float smallestShown = 0.0005f;
    const std::string text = base::formatFixed(value, 10, 3);
    const bool vanishes = value != 0 && std::abs(value) < smallestShown;
    // Large negative values need no test of their own: -100000.000 takes 11 characters and
    // overflows the 10 of the text.
    if (value >= exponentFrom || vanishes || overflows(text) || base::length(base::trim(text)) > width)
        return std::nullopt;
    // For 12.5 and a width of 8, the ten-character text is too long, so the trimmed "12.500" is
    // right-aligned instead.
    return width >= base::length(text) ? base::padded(text, width) : base::rightAligned(base::trim(text), width);
}

/// The one descriptor of "F8.2" or "(F8.2)"; nothing for a malformed text or one of more descriptors.
std::optional<base::EditDescriptor> onlyDescriptor(std::string_view text) {
    const std::string_view body = base::trim(text);
    try {
        // A bare "F8.2" gets its parentheses here. A FormatError ends as an empty result, so that
        // parse() can report it with its own message.
        const base::EditDescriptors format(body.starts_with('(') ? std::string(body) : base::concat("(", body, ")"), 1);
        if (format.all().size() == 1)
            return format.all().front();
    } catch (const base::FormatError&) {
    }
    return std::nullopt;
}

}

NumberFormat NumberFormat::parse(std::string_view text) {
    const std::optional<base::EditDescriptor> descriptor = onlyDescriptor(text);
    using enum base::EditDescriptor::Kind;
    if (!descriptor || descriptor->width <= 0)
        throw std::invalid_argument("NUMEIN: F/I-FMT");
    switch (descriptor->kind) {
    case Integer:
        // A field has room for two digits of width and none for the least number of digits.
        if (descriptor->width > 99 || descriptor->digits != 1)
            throw std::invalid_argument("*F*NUMEIN: NCH>3");
        return I(descriptor->width);
    case Fixed: return F(descriptor->width, descriptor->digits);
    case Exponent: return E(descriptor->width, descriptor->digits);
    default: throw std::invalid_argument("NUMEIN: F/I-FMT");
    }
}

std::string NumberFormat::write(float value) const {
    switch (kind) {
    case Kind::Integer: return base::format(base::concat("(I", std::to_string(width), ")"), value);
    case Kind::Fixed: return base::formatFixed(value, width, decimals);
    case Kind::Exponent: break;
    }
    return base::formatExponent(value, width, decimals);
}

std::string NumberFormat::show(float value) const {
    if (kind == Kind::Exponent) {
        if (std::optional<std::string> text = withoutExponent(value, width))
            return *text;
    }
    return write(value);
}

std::optional<float> NumberFormat::rounded(float value) const {
    constexpr float highestInteger = 1e9f;
    constexpr float lowestInteger = -2147483648.0f;
    // Values that are not finite, or outside the whole-number range, are turned away before they
    // are written; both ends of the range still pass.
    if (!std::isfinite(value) || (kind == Kind::Integer && (value > highestInteger || value < lowestInteger)))
        return std::nullopt;
    // In F5.2, 2.346 is written as 2.35 and read back as 2.35.
    const std::string text = write(value);
    return overflows(text) ? std::nullopt : read(text);
}

std::optional<float> NumberFormat::read(std::string_view text) {
    float value = 0;
    // A decimal point in the text overrides the zero decimals of F20.0, and 20 columns cover the
    // widest field of 19.
    if (!base::scan("(F20.0)", text, value))
        return std::nullopt;
    return value;
}

}
