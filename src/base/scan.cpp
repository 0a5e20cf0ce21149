/*
 * Reads values out of text as a format directs. `scanTargets` walks the descriptors: some move the
 * `Scanner` within or between lines, the others read one field into the next target. A numeric
 * field is cut out by `takeNumericField`, converted by way of `double` and checked against the
 * target's limits. A missing line or a bad number ends the scan with false, and targets filled
 * before that keep their new values; a descriptor that does not suit its target throws
 * `FormatError`.
 */
#include "base/format.h"

#include "base/edit_descriptors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace base {
namespace {

using Kind = EditDescriptor::Kind;

/// Reads [sign] digits [. digits] [exponent]; the exponent is E or D with an integer, or just a signed integer.
std::optional<double> readReal(std::string_view field, int impliedDecimals) {
    constexpr int largestExponent = 999;
    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+'))
        field.remove_prefix(1);
    const auto inMantissa = [](char character) { return isDigit(character) || character == '.'; };
    // The mantissa may be empty or hold several points here; `parseReal` rejects a second point
    // because it must use up the whole text.
    const std::string_view mantissa = field.substr(0, std::ranges::find_if_not(field, inMantissa) - field.begin());
    std::string_view exponentText = field.substr(mantissa.size());

    std::optional<int> exponent = 0;
    if (!exponentText.empty()) {
        if (toUpper(exponentText.front()) == 'E' || toUpper(exponentText.front()) == 'D')
            exponentText.remove_prefix(1);
        // "1.5+3" has the exponent 3. An exponent without a mantissa, or a letter without digits
        // after it, makes the field invalid.
        exponent = mantissa.empty() ? std::nullopt : parseInteger(exponentText);
    }
    if (!exponent || *exponent > largestExponent || *exponent < -largestExponent)
        return std::nullopt;
    // A written point overrides the implied decimals. With two of them "1234" gives 12.34 and
    // "1234E1" gives 123.4, but "12.5" stays 12.5.
    if (mantissa.find('.') == std::string_view::npos)
        *exponent -= impliedDecimals;
    // The conversion wants a digit before the point; the text is put together where it fits without the heap.
    constexpr std::size_t shortText = 48;
    std::array<char, shortText + 8> text{};
    if (mantissa.size() > shortText)
        return parseReal(concat(negative ? "-0" : "0", mantissa, 'e', std::to_string(*exponent)));
    // The leading zero turns ".5" into "0.5" and lets an empty field read as 0. Sign, zero, 48
    // mantissa characters and 'e' take 51 of the 56 places, which leaves five for an exponent such
    // as -1009.
    char* end = text.data();
    if (negative)
        *end++ = '-';
    *end++ = '0';
    end = std::ranges::copy(mantissa, end).out;
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), *exponent).ptr;
    return parseReal({text.data(), end});
}

std::optional<double> readNumber(const EditDescriptor& descriptor, std::string field) {
    // Blanks vanish wherever they stand, so "1 2" reads as 12.
    std::erase(field, ' ');
    if (descriptor.kind != Kind::Integer)
        return readReal(field, descriptor.digits);
    return field.empty() ? 0 : parseInteger(field);
}

/// Reads the fields of one line after another.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool nextLine() {
        // Text that ends in a line feed has one more, empty line after it.
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos)
            return false;
        rest_.remove_prefix(end + 1);
        column_ = 1;
        return true;
    }

    void moveTo(int column) { column_ = std::max(1, column); }
    void moveBy(int distance) { moveTo(column_ + distance); }

    bool read(const EditDescriptor& descriptor, std::string* target) {
        requireText(descriptor, true);
        *target = take(descriptor.width > 0 ? descriptor.width : length(line()) - column_ + 1);
        return true;
    }

    /// A field wider than its target gives its rightmost characters.
    bool read(const EditDescriptor& descriptor, std::span<char> target) {
        requireText(descriptor, true);
        const int size = static_cast<int>(target.size());
        const std::string field = take(descriptor.width > 0 ? descriptor.width : size);
        // A field "ABCDE" for three characters starts at column 3 and gives "CDE". A shorter field
        // starts at 1, and `columns` fills the remaining places of the target with blanks.
        const int first = std::max(1, length(field) - size + 1);
        std::ranges::copy(columns(field, first, first + size - 1), target.begin());
        return true;
    }

    template <typename Number>
    bool read(const EditDescriptor& descriptor, Number* target) {
        using Limits = std::numeric_limits<Number>;
        requireText(descriptor, false);
        const std::optional<double> value = readNumber(descriptor, takeNumericField(descriptor.width));
        // The limits are tested before the cast, since converting a value outside an integer's
        // range is undefined. On failure the target is unchanged, but the column has already moved
        // past the field.
        if (!value || *value < Limits::lowest() || *value > Limits::max())
            return false;
        *target = static_cast<Number>(Limits::is_integer ? std::round(*value) : *value);
        return true;
    }

private:
    static void requireText(const EditDescriptor& descriptor, bool text) {
        if ((descriptor.kind == Kind::Text) != text)
            throw FormatError("Format und Wert passen nicht zusammen.");
    }

    std::string_view line() const { return rest_.substr(0, rest_.find('\n')); }

    std::string take(int width) {
        const int first = column_;
        // The column advances by the full width even where the line is shorter; `columns` supplies
        // the blanks.
        moveBy(std::max(width, 0));
        return columns(line(), first, column_ - 1);
    }

    std::string takeNumericField(int width) {
        std::string field = take(width);
        if (const std::size_t comma = field.find(','); comma != std::string::npos) {
            // A comma ends the field early, and the column steps back to just behind it: with
            // width 8 at column 1, "12,34567" gives "12" and goes on at column 4.
            moveBy(static_cast<int>(comma) + 1 - width);
            field.resize(comma);
        }
        return field;
    }

    std::string_view rest_;
    int column_ = 1;
};

}

bool scanTargets(std::string_view formatText, std::string_view text, std::span<const ScanTarget> targets) {
    Scanner scanner(text);
    auto target = targets.begin();
    EditDescriptors descriptors(formatText, targets.size());
    while (const EditDescriptor* descriptor = descriptors.next()) {
        switch (descriptor->kind) {
        // The literal's length is skipped; the text there is not compared with it.
        case Kind::Literal: scanner.moveBy(length(descriptor->literal)); break;
        case Kind::Move: scanner.moveBy(descriptor->width); break;
        case Kind::Tab: scanner.moveTo(descriptor->width); break;
        case Kind::Scale:
        case Kind::Stop: break;
        case Kind::NextLine:
            if (!scanner.nextLine())
                return false;
            break;
        default:
            // The target's type picks the `read` overload. The iterator is not checked here, so
            // each descriptor that gets this far needs a target of its own.
            if (!std::visit([&](auto into) { return scanner.read(*descriptor, into); }, *target++))
                return false;
        }
    }
    return true;
}

}
