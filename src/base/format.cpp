#include "base/format.h"

#include "base/edit_descriptors.h"
#include "base/float_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace base {
namespace {

using Kind = EditDescriptor::Kind;

/// The float that a double was, where it lies in the range whose exact digits integers find.
std::optional<float> asFloat(double value) {
    const double magnitude = std::abs(value);
    if (!(magnitude >= 0x1p-17 && magnitude < 0x1p124) || static_cast<float>(value) != value)
        return std::nullopt;
    return static_cast<float>(value);
}

/// The magnitude 0.digits x 10^exponent. Rounding is done on these digits, so that it happens exactly once.
struct Decimal {
    explicit Decimal(double value) {
        constexpr int precision = 40;
        // Most values that are written were floats, whose exact digits, at most 38, come quicker from integers. A
        // field needs few of them, and fifteen stay in the string itself; more are found when a rounding needs them.
        constexpr int quickDigits = 15;
        if ((float_ = asFloat(value))) {
            take(*exactDigits(*float_, quickDigits));
            return;
        }
        std::array<char, precision + 16> buffer{};
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific, precision);
        const std::string_view text = buffer.data(); // d.ddde+xx
        digits = concat(text.front(), text.substr(2, precision));
        exponent = value == 0 ? 0 : *parseInteger(text.substr(precision + 3)) + 1;
    }

    /// Keeps the first `count` digits, or one more when the carry runs through all of them.
    void round(int count) {
        if (cut_ && count >= length(digits))
            take(*exactDigits(*float_));
        const bool up = count >= 0 && count < length(digits) && digits[count] >= '5';
        digits.resize(std::max(count, 0), '0');
        cut_ = false;
        if (!up)
            return;
        auto digit = digits.rbegin();
        for (; digit != digits.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit != digits.rend()) {
            ++*digit;
        } else {
            digits.insert(0, "1");
            ++exponent;
        }
    }

    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    std::string digits;
    int exponent = 0;

private:
    /// Rounding pads with the zeros that follow digits that are not cut.
    void take(const ExactDigits& exact) {
        digits.assign(exact.digits.data(), exact.count);
        exponent = exact.exponent;
        cut_ = exact.cut;
    }

    std::optional<float> float_;
    bool cut_ = false;
};

/// |value| x 10^decimals rounded half away from zero, for a float and a field of a few decimals, as most are: the
/// product is exact in a double, since 10^decimals = 5^decimals x 2^decimals, and 5^12 has 28 bits beside the float's
/// 24. Nothing where the general way must write it.
std::optional<std::uint64_t> roundedUnits(double value, int decimals) {
    constexpr int mostDecimals = 12;
    constexpr std::array<double, mostDecimals + 1> tenthPowers = {1,   1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                                                  1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    if (decimals > mostDecimals || static_cast<float>(value) != value)
        return std::nullopt;
    const double scaled = std::abs(value) * tenthPowers[decimals];
    if (!(scaled < 0x1p63))
        return std::nullopt;
    auto units = static_cast<std::uint64_t>(scaled);
    // The fraction of the exact product is exact too.
    if (scaled - static_cast<double>(units) >= 0.5)
        ++units;
    return units;
}

/// The digits of `units`, with the point before the last `decimals` of them and at least one digit before it.
std::string_view withPoint(std::array<char, 48>& text, std::uint64_t units, int decimals) {
    std::array<char, 20> digits{};
    const char* const end = std::to_chars(digits.begin(), digits.end(), units).ptr;
    const int count = static_cast<int>(end - digits.data());
    const int shown = std::max(count, decimals + 1);
    char* at = text.data();
    at = std::fill_n(at, shown - count, '0');
    at = std::copy(static_cast<const char*>(digits.data()), end, at);
    // The last `decimals` digits move one place right for the point.
    std::copy_backward(at - decimals, at, at + 1);
    *(at - decimals) = '.';
    return {text.data(), static_cast<std::size_t>(shown + 1)};
}

/// A float's first digits, rounded once, and the exponent of 0.ddd.
struct ShortDecimal {
    std::array<char, 8> digits{};
    int exponent = 0;
};

/// The first `count` digits of a float, from one to eight, rounded half away from zero: its exact leading digits
/// with one more decide, since that one tells whether the rest reaches a half. Nothing where the general way must
/// find them.
std::optional<ShortDecimal> shortDecimal(double value, int count) {
    constexpr std::array<std::uint32_t, 9> tenthPowers = {1,       10,        100,        1'000,      10'000,
                                                          100'000, 1'000'000, 10'000'000, 100'000'000};
    constexpr int mostDigits = 8;
    if (count > mostDigits || static_cast<float>(value) != value)
        return std::nullopt;
    const std::optional<LeadingDigits> leading = leadingDigits(static_cast<float>(value), count + 1);
    if (!leading)
        return std::nullopt;
    std::uint32_t kept = leading->digits / 10 + (leading->digits % 10 >= 5 ? 1 : 0);
    ShortDecimal result{.exponent = leading->exponent};
    if (kept == tenthPowers[count]) {
        kept = tenthPowers[count - 1];
        ++result.exponent;
    }
    std::to_chars(result.digits.data(), result.digits.data() + count, kept);
    return result;
}

std::string overflow(int width) {
    return std::string(std::max(width, 0), '*');
}

std::string zeroFilled(std::string_view digits, int count) {
    std::string filled(static_cast<std::size_t>(std::max(count - length(digits), 0)), '0');
    return filled.append(digits);
}

/// Aligns a number in its field. The zero before the point gives way when the field is that narrow.
std::string fitted(bool negative, std::string_view magnitude, int width) {
    const int signWidth = negative ? 1 : 0;
    if (signWidth + length(magnitude) > width && magnitude.starts_with("0.") && magnitude != "0.")
        magnitude.remove_prefix(1);
    const int size = signWidth + length(magnitude);
    if (size > width)
        return overflow(width);
    std::string field(static_cast<std::size_t>(width), ' ');
    char* start = field.data() + (width - size);
    if (negative)
        *start++ = '-';
    magnitude.copy(start, magnitude.size());
    return field;
}

/// A three-digit exponent takes the place of the letter.
void appendExponent(std::string& number, int exponent) {
    constexpr int twoDigits = 100;
    const int magnitude = std::abs(exponent);
    if (magnitude < twoDigits)
        number += 'E';
    number += exponent < 0 ? '-' : '+';
    if (magnitude < 10)
        number += '0';
    std::array<char, 12> digits{};
    const char* const end = std::to_chars(digits.begin(), digits.end(), magnitude).ptr;
    number.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

/// G is F with the same significant digits, in the columns left of the exponent, from 0.1 up to 10^digits.
std::string formatGeneral(double value, int width, int digits, int scale) {
    constexpr int exponentWidth = 4;
    if (!std::isfinite(value) || width <= exponentWidth)
        return overflow(width);
    Decimal decimal(value);
    decimal.round(digits);
    const int wholeDigits = value == 0 ? 1 : decimal.exponent;
    if (wholeDigits < 0 || wholeDigits > digits)
        return formatExponent(value, width, digits, scale);
    const std::string fixed = formatFixed(value, width - exponentWidth, digits - wholeDigits);
    return fixed.starts_with('*') ? overflow(width) : padded(fixed, width);
}

std::string formatReal(const EditDescriptor& descriptor, double value, int scale) {
    constexpr double largestInteger = 9e18;
    switch (descriptor.kind) {
    case Kind::Integer:
        return std::abs(value) < largestInteger
                   ? formatInteger(std::llround(value), descriptor.width, descriptor.digits)
                   : overflow(descriptor.width);
    case Kind::Fixed:
        return formatFixed(scale == 0 ? value : value * std::pow(10.0, scale), descriptor.width, descriptor.digits);
    case Kind::Exponent: return formatExponent(value, descriptor.width, descriptor.digits, scale);
    default: return formatGeneral(value, descriptor.width, descriptor.digits, scale);
    }
}

std::string formatField(const EditDescriptor& descriptor, const FormatValue& value, int scale) {
    const auto* text = std::get_if<std::string_view>(&value);
    if ((text != nullptr) != (descriptor.kind == Kind::Text))
        throw FormatError("Format und Wert passen nicht zusammen.");
    if (text)
        return descriptor.width == 0 ? std::string(*text) : rightAligned(*text, descriptor.width);
    if (const auto* integer = std::get_if<long long>(&value)) {
        return descriptor.kind == Kind::Integer ? formatInteger(*integer, descriptor.width, descriptor.digits)
                                                : formatReal(descriptor, static_cast<double>(*integer), scale);
    }
    return formatReal(descriptor, std::get<double>(value), scale);
}

}

std::string formatInteger(long long value, int width, int minimumDigits) {
    // Zero has no digit of its own: the least count of digits gives it its zeros.
    std::array<char, 24> written{};
    const char* const end = std::to_chars(written.begin(), written.end(), value).ptr;
    std::string_view digits = value == 0 ? std::string_view() : std::string_view(written.data(), end);
    if (value < 0)
        digits.remove_prefix(1);
    return fitted(value < 0, zeroFilled(digits, minimumDigits), width);
}

std::string formatFixed(double value, int width, int decimals) {
    if (!std::isfinite(value) || decimals < 0)
        return overflow(width);
    if (const std::optional<std::uint64_t> units = roundedUnits(value, decimals)) {
        std::array<char, 48> text{};
        return fitted(value < 0 && *units != 0, withPoint(text, *units, decimals), width);
    }
    Decimal decimal(value);
    decimal.round(decimal.exponent + decimals);
    std::string magnitude = zeroFilled(decimal.digits, decimals + 1);
    magnitude.insert(magnitude.size() - decimals, ".");
    return fitted(value < 0 && !decimal.isZero(), magnitude, width);
}

std::string formatAsEntered(double value, int width, int decimals, int fewestDecimals) {
    constexpr int widest = 24;
    const auto shown = [&](int places) { return std::strtod(formatFixed(value, widest, places).c_str(), nullptr); };
    int places = std::clamp(fewestDecimals, 0, decimals);
    while (places < decimals && shown(places) != shown(decimals))
        ++places;
    std::string text = formatFixed(value, width, places);
    for (int wider = width + 1; text.starts_with('*') && wider <= widest; ++wider)
        text = formatFixed(value, wider, places);
    return text;
}

std::string formatExponent(double value, int width, int decimals, int scale) {
    const int significant = scale > 0 ? decimals + 1 : decimals;
    if (!std::isfinite(value) || significant < 1 || scale < 0 || scale > significant)
        return overflow(width);
    std::string digits;
    int exponent = 0;
    if (const std::optional<ShortDecimal> quick = shortDecimal(value, significant)) {
        digits.assign(quick->digits.data(), static_cast<std::size_t>(significant));
        exponent = quick->exponent;
    } else {
        Decimal decimal(value);
        decimal.round(significant);
        digits = std::move(decimal.digits);
        exponent = decimal.exponent;
    }
    std::string number(scale > 0 ? digits.substr(0, scale) : "0");
    number.append(".").append(digits, scale, significant - scale);
    appendExponent(number, value == 0 ? 0 : exponent - scale);
    return fitted(value < 0, number, width);
}

std::string formatValues(std::string_view formatText, std::span<const FormatValue> values) {
    std::string finishedLines;
    std::string line;
    int column = 1;
    int scale = 0;
    auto value = values.begin();
    const auto write = [&](std::string_view field) {
        putAt(line, column, field);
        column += length(field);
    };

    EditDescriptors descriptors(formatText, values.size());
    while (const EditDescriptor* descriptor = descriptors.next()) {
        switch (descriptor->kind) {
        case Kind::Literal: write(descriptor->literal); break;
        case Kind::Move: column = std::max(1, column + descriptor->width); break;
        case Kind::Tab: column = std::max(1, descriptor->width); break;
        case Kind::Scale: scale = descriptor->width; break;
        case Kind::Stop: break;
        case Kind::NextLine:
            finishedLines += line + '\n';
            line.clear();
            column = 1;
            break;
        default: write(formatField(*descriptor, *value++, scale));
        }
    }
    if (finishedLines.empty())
        return line;
    return finishedLines.append(line);
}

}
