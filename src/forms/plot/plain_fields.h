#pragma once

// A quick writer and reader for the fixed fields of the "$" records, without the general format's interpretation
// for every line. It writes exactly what the general format writes. Where a field holds a plain number, as every
// record that the programs write does, it reads exactly what the general format reader reads; for anything else it
// reads nothing and leaves the decision to that reader.

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace forms::record {

/// One field of a layout such as "2E15.8,I6", its repeat count spent.
struct PlainField {
    char kind = 'I'; ///< I, E or F
    int width = 0;
    int digits = 1; ///< decimals, or the least number of digits of an integer
};

/// Empty for a layout with anything but I, E and F descriptors.
std::vector<PlainField> plainFieldsOf(std::string_view layout);

/// A field as the general format writes it from a value of the same kind.
std::string plainInteger(int value, PlainField field);
std::string plainReal(float value, PlainField field);

/// The fields side by side; none where the fields do not fit the values.
template <typename... Values>
std::optional<std::string> writePlainFields(const std::vector<PlainField>& fields, std::tuple<Values&...> values) {
    if (fields.size() != sizeof...(Values))
        return std::nullopt;
    std::string text;
    std::size_t index = 0;
    const auto write = [&](const auto& value) {
        const PlainField field = fields[index++];
        const bool integer = std::is_integral_v<std::remove_cvref_t<decltype(value)>>;
        if (integer != (field.kind == 'I'))
            return false;
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(value)>>)
            text += plainInteger(value, field);
        else
            text += plainReal(value, field);
        return true;
    };
    const bool written = std::apply([&](const auto&... value) { return (write(value) && ...); }, values);
    return written ? std::optional(std::move(text)) : std::nullopt;
}

/// [-]digits[.digits] with a point and an exponent of at most three digits, blanks around it.
std::optional<double> plainReal(std::string_view field);
/// [-]digits, blanks around it.
std::optional<int> plainInteger(std::string_view field);

/// Reads the targets from consecutive fields of `text`; false where a field is no plain number.
template <typename... Targets>
bool readPlainFields(const std::vector<PlainField>& fields, std::string_view text, std::tuple<Targets&...> targets) {
    if (fields.size() != sizeof...(Targets))
        return false;
    std::size_t index = 0;
    std::size_t column = 0;
    const auto read = [&](auto& target) {
        const PlainField field = fields[index++];
        const std::string_view part = column < text.size() ? text.substr(column, field.width) : std::string_view();
        column += field.width;
        if constexpr (std::is_integral_v<std::remove_reference_t<decltype(target)>>) {
            const std::optional<int> value = field.kind == 'I' ? plainInteger(part) : std::nullopt;
            return value && (target = *value, true);
        } else {
            const std::optional<double> value = field.kind == 'I' ? std::nullopt : plainReal(part);
            if (!value || std::abs(*value) > std::numeric_limits<float>::max())
                return false;
            target = static_cast<float>(*value);
            return true;
        }
    };
    return std::apply([&](auto&... target) { return (read(target) && ...); }, targets);
}

}
