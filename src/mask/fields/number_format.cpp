#include "mask/fields/number_format.h"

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
    if (value >= exponentFrom || vanishes || overflows(text) || base::length(base::trim(text)) > width)
        return std::nullopt;
    return width >= base::length(text) ? base::padded(text, width) : base::rightAligned(base::trim(text), width);
}

}

NumberFormat NumberFormat::parse(std::string_view text) {
    std::string_view body = base::trim(text);
    if (body.starts_with('('))
        body = base::trim(body.substr(1, body.find(')') - 1));
    const char letter = base::toUpper(base::characterAt(body, 1));
    const std::string_view digits = body.substr(body.empty() ? 0 : 1);
    const std::size_t point = digits.find('.');
    const int width = base::parseInteger(digits.substr(0, point)).value_or(0);
    const int decimals = point < digits.size() ? base::parseInteger(digits.substr(point + 1)).value_or(-1) : -1;

    if (letter == 'I' && digits.size() > 2)
        throw std::invalid_argument("*F*NUMEIN: NCH>3");
    if (letter == 'I' && width > 0)
        return I(width);
    if ((letter == 'F' || letter == 'E') && width > 0 && decimals >= 0)
        return letter == 'F' ? F(width, decimals) : E(width, decimals);
    throw std::invalid_argument("NUMEIN: F/I-FMT");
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
    if (!std::isfinite(value) || (kind == Kind::Integer && (value > highestInteger || value < lowestInteger)))
        return std::nullopt;
    const std::string text = write(value);
    return overflows(text) ? std::nullopt : read(text);
}

std::optional<float> NumberFormat::read(std::string_view text) {
    float value = 0;
    if (!base::scan("(F20.0)", text, value))
        return std::nullopt;
    return value;
}

}
