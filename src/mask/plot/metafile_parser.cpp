/*
 * Turns the bytes of a metafile into records, taking one line after another off the front of a
 * view. The opcode picks a kind from the `Record` variant, and that kind's `readParameters` takes
 * the numbers from the parameter line. Damage does not stop the reading: it sets a flag, and an
 * unreadable record is left out, save a text kept for `Reader::Screen`. Reading ends after an
 * `End` record or when only blanks and line ends are left.
 */
#include "mask/plot/metafile.h"

#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace mask::meta {
namespace {

/// A plain decimal such as the writer puts down, read as `std::from_chars` reads it: its digits and the power of ten
/// are both exact floats, so that one division rounds as the conversion does. Nothing for a text of another form.
const char* readPlainDecimal(const char* first, const char* last, float& number) {
    // Up to 2^24 every whole number is an exact float. The bound also keeps `digits` from
    // overflowing: at most 16777216 * 10 + 9 is formed before the test, far below 2^32.
    constexpr std::uint32_t largestExact = 1u << 24;
    // 10^10 is the last power of ten that a float holds exactly.
    constexpr std::array<float, 11> tenthPowers = {1, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const char* at = first;
    const bool negative = at != last && *at == '-';
    at += negative;
    std::uint32_t digits = 0;
    // Each digit is taken with one test of the range, which the digits that follow can only exceed further.
    const auto takeDigits = [&] {
        for (; at != last && base::isDigit(*at); ++at) {
            digits = digits * 10 + static_cast<std::uint32_t>(*at - '0');
            if (digits > largestExact)
                return false;
        }
        return true;
    };
    const char* const whole = at;
    if (!takeDigits())
        return nullptr;
    std::ptrdiff_t decimals = 0;
    const bool point = at != last && *at == '.';
    if (point) {
        const char* const fraction = ++at;
        if (!takeDigits())
            return nullptr;
        decimals = at - fraction;
    }
    // The point is among the characters counted, so a lone point has no digits. An exponent
    // refuses the whole text, or its mantissa would pass for the number.
    const bool hasDigits = at - whole > (point ? 1 : 0);
    if (!hasDigits || decimals >= static_cast<std::ptrdiff_t>(tenthPowers.size()) ||
        (at != last && (*at == 'e' || *at == 'E')))
        return nullptr;
    // For -12.50 this is 1250 / 100; the sign comes last.
    const float magnitude = static_cast<float>(digits) / tenthPowers[static_cast<std::size_t>(decimals)];
    number = negative ? -magnitude : magnitude;
    return at;
}

/// The numbers of one line, from left to right.
class Numbers {
public:
    explicit Numbers(std::string_view line) : rest_(line) {}

    template <typename... Number>
    bool read(Number&... numbers) {
        // Stops at the first number that fails. Those before it are already set, so a caller must
        // drop the whole record.
        return (readOne(numbers) && ...);
    }

private:
    template <typename Number>
    bool readOne(Number& number) {
        const auto leading = [](char character) { return character == ' ' || character == '\t' || character == '+'; };
        rest_.remove_prefix(static_cast<std::size_t>(std::ranges::find_if_not(rest_, leading) - rest_.begin()));
        const char* const last = rest_.data() + rest_.size();
        if constexpr (std::is_same_v<Number, float>) {
            if (const char* end = readPlainDecimal(rest_.data(), last, number)) {
                rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
                return true;
            }
        }
        // Integers come here, and floats of any other form. Infinities and NaN convert without an
        // error; the finite test turns them away.
        const auto [end, error] = std::from_chars(rest_.data(), last, number);
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return error == std::errc{} && std::isfinite(number);
    }

    std::string_view rest_;
};

// Each kind but `Text` has an overload. The order of its numbers must stay that of
// `appendParameters` in the writer.
bool readParameters(Numbers line, Size& size) {
    return line.read(size.width, size.height);
}

bool readParameters(Numbers line, Window& window) {
    return line.read(window.area.left, window.area.right, window.area.bottom, window.area.top);
}

template <int code>
bool readParameters(Numbers line, PointRecord<code>& record) {
    return line.read(record.point.x, record.point.y);
}

template <int code>
bool readParameters(Numbers line, IntegerRecord<code>& record) {
    return line.read(record.value);
}

bool readParameters(Numbers line, TextStyle& style) {
    return line.read(style.width, style.height, style.angle);
}

bool readParameters(Numbers line, Arc& arc) {
    return line.read(arc.chordDegrees, arc.centre.x, arc.centre.y, arc.radiusX, arc.radiusY, arc.start, arc.sweep,
                     arc.rotationDegrees);
}

bool readParameters(Numbers line, FixedScale& fixed) {
    return line.read(fixed.scale);
}

class Parser {
public:
    Parser(std::string_view bytes, Reader reader) : rest_(bytes), reader_(reader) {}

    Metafile run() && {
        // Most records are a point, of about twenty characters: room for as many as the size suggests spares
        // copies as they come.
        constexpr std::size_t shortRecord = 16;
        file_.records.reserve(rest_.size() / shortRecord);
        constexpr int headLines = 2;
        for (int line = 0; line < headLines; ++line)
            nextLine();
        while (rest_.find_first_not_of(" \r\n") != std::string_view::npos && !ended())
            readRecord();
        return std::move(file_);
    }

private:
    static constexpr int commentCode = 0;

    // An `End` with unreadable parameters is not among the records, so reading goes on past it.
    [[nodiscard]] bool ended() const {
        return !file_.records.empty() && std::holds_alternative<End>(file_.records.back());
    }

    std::string_view nextLine() {
        if (rest_.empty())
            file_.damaged = true;
        // Without a further line end the whole rest is the line. The prefix is removed before the
        // carriage return is cut, because its length must count that character.
        std::string_view line = rest_.substr(0, rest_.find('\n'));
        rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }

    void readRecord() {
        int code = 0;
        const bool hasCode = Numbers(nextLine()).read(code);
        // Taken before the code is judged, so that an unknown or unreadable code still uses up two
        // lines and the next record starts in step.
        const Numbers parameters(nextLine());
        if (!hasCode)
            file_.damaged = true;
        else if (code == commentCode)
            skipComment();
        else if (code == Text::code)
            readText(parameters);
        else
            readKindOf(code, parameters, static_cast<const Record*>(nullptr));
    }

    // The line after the opcode is already gone: one more makes the two of `Device`, two more the
    // three of `Screen`.
    void skipComment() {
        nextLine();
        if (reader_ == Reader::Screen)
            nextLine();
    }

    void readText(Numbers countLine) {
        int count = 0;
        // A failed conversion leaves 0, and a negative count stays as read. `Device` then takes
        // the next line for an opcode; `Screen` stores it as the text, though the file counts as
        // damaged.
        const bool counted = countLine.read(count) && count > 0;
        if (!counted)
            file_.damaged = true;
        if (counted || reader_ == Reader::Screen)
            file_.records.emplace_back(Text{count, std::string(nextLine())});
    }

    /// Reads the record of whichever kind has this code. The null pointer only names the kinds.
    template <typename... Kind>
    void readKindOf(int code, Numbers parameters, const std::variant<Kind...>*) {
        ((code == Kind::code ? readAs<Kind>(parameters) : void()), ...);
    }

    template <typename Kind>
    void readAs([[maybe_unused]] Numbers parameters) {
        // The fold makes this function for every kind, and `Text` has no `readParameters` to call.
        if constexpr (!std::is_same_v<Kind, Text>) {
            if (Kind record; readParameters(parameters, record))
                file_.records.emplace_back(record);
            else
                file_.damaged = true;
        }
    }

    std::string_view rest_;
    Reader reader_;
    Metafile file_;
};

}

Metafile parse(std::string_view bytes, Reader reader) {
    return Parser(bytes, reader).run();
}

}
