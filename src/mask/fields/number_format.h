#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mask {

/// The edit descriptor of a numeric field, at most 19 characters wide.
struct NumberFormat {
    enum class Kind { Integer, Fixed, Exponent };

    Kind kind = Kind::Fixed;
    int width = 0;
    int decimals = 0;

    static constexpr NumberFormat I(int width) { return {Kind::Integer, width, 0}; }
    static constexpr NumberFormat F(int width, int decimals) { return {Kind::Fixed, width, decimals}; }
    static constexpr NumberFormat E(int width, int decimals) { return {Kind::Exponent, width, decimals}; }

    /// From "I5", "f8.2", "(E12.4)" and the like. Any other text stops the program.
    static NumberFormat parse(std::string_view text);

    /// `value` in `width` characters; asterisks when it does not fit.
    std::string write(float value) const;

    /// What a field shows for `value`: as `write`, but a moderate value gets no exponent.
    std::string show(float value) const;

    /// `value` rounded to the field's digits; nothing when it does not fit.
    std::optional<float> rounded(float value) const;

    /// The value of a field's text, in which blanks do not count; nothing when it is no number.
    static std::optional<float> read(std::string_view text);

    bool operator==(const NumberFormat&) const = default;
};

}
