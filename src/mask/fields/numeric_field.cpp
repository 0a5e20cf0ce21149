#include "mask/fields/numeric_field.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "family/services/messages.h"
#include "mask/fields/bound_field.h"
#include "mask/fields/field_editor.h"
#include "mask/fields/field_state.h"
#include "mask/fields/field_view.h"
#include "mask/screen/waiting.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <variant>

namespace mask {
namespace {

constexpr int maxWidth = 19;

SelectionList yesNoList(Cell field) {
    return {.cell = field.right(3),
            .width = 6,
            .entries = {{.display = "  JA  ", .value = 1}, {.display = " NEIN ", .value = 0}}};
}

EntryIndex currentEntry(float value) {
    return fieldInHand().list ? entryWithValue(fieldInHand().list->entries, value) : std::nullopt;
}

/// A limit as the field writes its numbers. Where its places would round the limit, the last value inside that
/// they hold is named; in an exponent format the limit is named in full.
std::string limitText(const NumericField& field, float limit, bool upper) {
    const NumberFormat& format = field.format;
    std::optional<float> held = format.rounded(limit);
    if (held && *held != limit && format.kind != NumberFormat::Kind::Exponent) {
        const float unit = std::pow(10.0f, -static_cast<float>(std::max(format.decimals, 0)));
        if (upper ? *held > limit : *held < limit)
            held = format.rounded(*held + (upper ? -unit : unit));
    }
    if (held && (format.kind != NumberFormat::Kind::Exponent || *held == limit))
        return std::string(base::trim(format.show(*held)));
    constexpr int mostDecimals = 9;
    std::string text;
    for (int decimals = std::max(format.decimals, 0); decimals <= mostDecimals; ++decimals) {
        text = base::trim(base::formatFixed(limit, 24, decimals));
        if (NumberFormat::read(text) == limit)
            break;
    }
    return text;
}

/// The value of the largest magnitude and of the given sign that a fixed-point or integer format holds: nines in
/// every place, fewer before the point where they do not fit, unless a whole number's range ends first.
std::optional<float> formatLimit(const NumberFormat& format, bool negative) {
    const bool whole = format.kind == NumberFormat::Kind::Integer;
    // The ends of the range of a whole number as it is stored.
    const std::optional<float> rangeEnd = format.rounded(negative ? -2147483648.0f : 1e9f);
    if (whole && rangeEnd)
        return rangeEnd;
    const int decimals = whole ? 0 : std::max(format.decimals, 0);
    for (int digits = format.width; digits >= 1; --digits) {
        const std::string text = base::concat(negative ? "-" : "", std::string(digits, '9'), decimals > 0 ? "." : "",
                                              std::string(decimals, '9'));
        if (const std::optional<float> read = NumberFormat::read(text); read && format.rounded(*read))
            return format.rounded(*read);
    }
    return std::nullopt;
}

/// Why a number that the field cannot hold is refused: the limits give way to what its places allow.
std::optional<std::string> beyondFormat(const NumericField& field, float value) {
    if (field.format.kind == NumberFormat::Kind::Exponent || std::isnan(value))
        return std::nullopt;
    const std::optional<float> limit = formatLimit(field.format, value < 0);
    if (!limit)
        return std::nullopt;
    if (value < 0)
        return base::concat("Der Wert ist zu klein.\nKleinster Wert: ",
                            limitText(field, std::max(*limit, field.limits.minimum), false));
    return base::concat("Der Wert ist zu groß.\nGrößter Wert: "_cp,
                        limitText(field, std::min(*limit, field.limits.maximum), true));
}

/// Why a value that the field can hold is refused, with the limit that it passes.
std::optional<std::string> beyondLimits(const NumericField& field, float value) {
    if (value < field.limits.minimum)
        return base::concat("Der Wert ist zu klein.\nKleinster Wert: ", limitText(field, field.limits.minimum, false));
    if (value > field.limits.maximum)
        return base::concat("Der Wert ist zu groß.\nGrößter Wert: "_cp, limitText(field, field.limits.maximum, true));
    return std::nullopt;
}

/// A field stores single precision, which keeps some seven digits. A number typed with more of them than that, within
/// the field's places, would be stored as another one: it is refused with the value that would be kept.
std::optional<std::string> beyondPrecision(const NumericField& field, std::string_view typed, float value) {
    double exact = 0;
    if (field.format.kind == NumberFormat::Kind::Exponent || !base::scan("(F20.0)", typed, exact))
        return std::nullopt;
    const int decimals = field.format.kind == NumberFormat::Kind::Integer ? 0 : field.format.decimals;
    // Rounding to the field's places moves a value by half a unit of the last at most.
    const double halfUnit = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-6);
    if (std::abs(exact - static_cast<double>(value)) <= halfUnit)
        return std::nullopt;
    return base::concat("Der Wert hat mehr Ziffern, als gespeichert werden können.\nGespeichert würde: "_cp,
                        base::trim(field.format.show(value)));
}

/// The value of an entry that was ended with Enter, or the reason why the field cannot take it; an empty reason
/// where the beep tells it all, as for a text that is no number or does not fit.
std::variant<float, std::string> acceptedValue(const NumericField& field, const EditResult& result) {
    if (result.takeOver)
        return field.takeOver;
    const std::optional<float> entered = result.chosen ? result.chosen->value : NumberFormat::read(result.text);
    if (!entered)
        return std::string();
    const bool strict = fieldInHand().list && fieldInHand().list->strict;
    if (strict && !result.chosen && !currentEntry(*entered))
        return std::string();
    const std::optional<float> value = field.format.rounded(*entered);
    if (!value)
        return beyondFormat(field, *entered).value_or(std::string());
    if (std::optional<std::string> reason = beyondLimits(field, *value))
        return std::move(*reason);
    if (std::optional<std::string> reason = result.chosen ? std::nullopt : beyondPrecision(field, result.text, *value))
        return std::move(*reason);
    return *value;
}

/// Edits until the field is left, bound, or taken with a value that it accepts. A refusal beyond a limit is told in
/// a message box of its own, so that the key typed next still goes into the field.
EditResult editNumber(const NumericField& field, float& value) {
    for (;;) {
        const EditResult result = Strinp({field.cell, field.format.show(value), field.format, currentEntry(value)});
        if (result.exit != FieldExit::Enter || result.binding)
            return result;
        const std::variant<float, std::string> accepted = acceptedValue(field, result);
        if (const float* taken = std::get_if<float>(&accepted)) {
            value = *taken;
            return result;
        }
        Belmsk();
        if (const std::string& reason = std::get<std::string>(accepted); !reason.empty())
            family::Error_Message(reason);
    }
}

FieldExit showOrEdit(const NumericField& field, FieldMode mode, float& value) {
    const CellArea area = span(field.cell, field.format.width);
    const FieldView view(area, mode);
    FieldBinding binding(area);
    recordEntry(currentEntry(value));

    if (mode == FieldMode::Display) {
        if (binding.isBound())
            binding.drawMarker();
        else
            view.show(field.format.show(value), displayedInk);
        return FieldExit::Forward;
    }
    if (binding.isBound()) {
        if (const std::optional<FieldExit> exit = binding.visit())
            return *exit;
    }

    const EditResult result = editNumber(field, value);
    if (result.passed)
        return result.exit;
    recordEntry(result.chosenIndex ? result.chosenIndex : currentEntry(value));
    if (result.binding)
        binding.bind(*result.binding);
    if (binding.isBound())
        binding.drawMarker();
    else
        view.show(field.format.show(value), editedInk);
    return result.exit;
}

}

FieldExit Numein(const NumericField& field, FieldMode mode, float& value) {
    if (field.format.width > maxWidth)
        throw std::invalid_argument("*F*NUMEIN: NFW>19");
    if (field.format.width < 1 || field.format.decimals < 0)
        throw std::invalid_argument("NUMEIN: F/I-FMT");
    const SetupScope setup(field.setup);
    if (!field.setup.yesNo)
        return showOrEdit(field, mode, value);

    fieldInHand().list = yesNoList(field.cell);
    return showOrEdit({field.cell, NumberFormat::I(1), field.limits, field.takeOver}, mode, value);
}

FieldExit Numein(const NumericField& field, FieldMode mode, int& value) {
    auto real = static_cast<float>(value);
    const FieldExit exit = Numein(field, mode, real);
    if (real != static_cast<float>(value))
        value = base::nint(real);
    return exit;
}

FieldExit Fne(const FixedPointField& field, FieldMode mode, float& value) {
    const NumberFormat& format = field.format;
    const bool whole = format.kind == NumberFormat::Kind::Integer || format.decimals == 0;
    const NumberFormat edited = whole ? NumberFormat::I(format.width) : NumberFormat::F(format.width, format.decimals);
    return Numein({.cell = field.cell, .format = edited, .takeOver = field.takeOver, .setup = field.setup}, mode,
                  value);
}

}
