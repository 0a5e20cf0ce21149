/*
 * Parses a layout into a flat list of fields, and writes and reads single fields with it.
 * `plainFieldsOf` comes first; the templates in the header then walk its list alongside the
 * values, calling `plainInteger` or `plainReal` for each field. An empty result means that the
 * layout or text is not plain enough, and the caller has to decide otherwise.
 */
#include "forms/plot/plain_fields.h"

#include "base/format.h"
#include "base/text.h"

#include <algorithm>

namespace forms::record {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// A run of digits at the front of `text`, taken off it; -1 when there is none.
int takeNumber(std::string_view& text) {
    // `find_first_not_of` finds nothing when the text is all digits; the minimum then takes the
    // whole text.
    const std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
    int number = -1;
    // A number too large for an int leaves the -1 in place, though its digits are still taken off.
    std::from_chars(text.data(), text.data() + end, number);
    text.remove_prefix(end);
    return number;
}

/// The general reader takes exponents up to 999 and none beyond.
bool hasShortExponent(std::string_view number) {
    const std::size_t mark = number.find_first_of("eE");
    if (mark == std::string_view::npos)
        return true;
    // "1.5E+12" passes; "1.5E" and "1.5E+" do not, as no digit follows.
    std::string_view exponent = number.substr(mark + 1);
    if (exponent.starts_with('+') || exponent.starts_with('-'))
        exponent.remove_prefix(1);
    return !exponent.empty() && exponent.size() <= 3 && std::ranges::all_of(exponent, isDigit);
}

}

std::vector<PlainField> plainFieldsOf(std::string_view layout) {
    std::vector<PlainField> fields;
    while (!layout.empty()) {
        // A missing count arrives as -1 and becomes 1.
        const int repeat = std::max(takeNumber(layout), 1);
        if (layout.empty() || (layout.front() != 'I' && layout.front() != 'E' && layout.front() != 'F'))
            return {};
        PlainField field{.kind = layout.front()};
        layout.remove_prefix(1);
        field.width = takeNumber(layout);
        // A real has its decimals; an integer may have its least number of digits.
        const bool hasDigits = layout.starts_with('.');
        if (hasDigits) {
            layout.remove_prefix(1);
            field.digits = takeNumber(layout);
        }
        // Refuses a missing width, a point without digits after it, and a real without decimals.
        if (field.width < 1 || field.digits < 0 || (field.kind != 'I' && !hasDigits))
            return {};
        if (layout.starts_with(','))
            layout.remove_prefix(1);
        // "2E15.8,I6" ends up as three fields: E, E and I.
        fields.insert(fields.end(), repeat, field);
    }
    return fields;
}

std::string plainInteger(int value, PlainField field) {
    return base::formatInteger(value, field.width, field.digits);
}

std::string plainReal(float value, PlainField field) {
    return field.kind == 'F' ? base::formatFixed(value, field.width, field.digits)
                             : base::formatExponent(value, field.width, field.digits);
}

std::optional<double> plainReal(std::string_view field) {
    field = base::trim(field);
    const std::string_view magnitude = field.starts_with('-') ? field.substr(1) : field;
    // `from_chars` alone would also take "inf", "nan" and numbers without a point, so these are
    // turned away first.
    if (magnitude.empty() || !(isDigit(magnitude.front()) || magnitude.front() == '.') ||
        magnitude.find('.') == std::string_view::npos || !hasShortExponent(magnitude))
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Characters left over, as in "1.5D+03", make the field not plain.
    if (error != std::errc() || stop != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> plainInteger(std::string_view field) {
    field = base::trim(field);
    int value = 0;
    const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || stop != field.data() + field.size())
        return std::nullopt;
    return value;
}

}
