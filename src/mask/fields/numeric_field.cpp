#include "mask/fields/numeric_field.h"

#include "base/numbers.h"
#include "mask/fields/bound_field.h"
#include "mask/fields/field_editor.h"
#include "mask/fields/field_state.h"
#include "mask/fields/field_view.h"
#include "mask/screen/waiting.h"

#include <stdexcept>

namespace mask {
namespace {

constexpr int maxWidth = 19;

SelectionList yesNoList(Cell field) {
    return {.cell = field.right(3),
            .width = 6,
            .entries = {{.display = "  JA  ", .value = 1}, {.display = " NEIN ", .value = 0}}};
}

EntryIndex currentEntry(float value) {
    return nextField().list ? entryWithValue(nextField().list->entries, value) : std::nullopt;
}

/// The value of an entry that was ended with Enter; nothing when the field cannot take it.
std::optional<float> acceptedValue(const NumericField& field, const EditResult& result) {
    if (result.takeOver)
        return field.takeOver;
    const std::optional<float> entered = result.chosen ? result.chosen->value : NumberFormat::read(result.text);
    if (!entered)
        return std::nullopt;
    const bool strict = nextField().list && nextField().list->strict;
    if (strict && !result.chosen && !currentEntry(*entered))
        return std::nullopt;
    const std::optional<float> value = field.format.rounded(*entered);
    return value && *value >= field.limits.minimum && *value <= field.limits.maximum ? value : std::nullopt;
}

/// Edits until the field is left, bound, or taken with a value that it accepts.
EditResult editNumber(const NumericField& field, float& value) {
    for (;;) {
        const EditResult result = Strinp({field.cell, field.format.show(value), field.format, currentEntry(value)});
        if (result.exit != FieldExit::Enter || result.binding)
            return result;
        if (const std::optional<float> accepted = acceptedValue(field, result)) {
            value = *accepted;
            return result;
        }
        Belmsk();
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
    const SetupScope setup;
    if (field.format.width > maxWidth)
        throw std::invalid_argument("*F*NUMEIN: NFW>19");
    if (field.format.width < 1 || field.format.decimals < 0)
        throw std::invalid_argument("NUMEIN: F/I-FMT");
    if (!nextField().yesNo)
        return showOrEdit(field, mode, value);

    nextField().list = yesNoList(field.cell);
    return showOrEdit({field.cell, NumberFormat::I(1), field.limits, field.takeOver}, mode, value);
}

FieldExit Numein(const NumericField& field, FieldMode mode, int& value) {
    auto real = static_cast<float>(value);
    const FieldExit exit = Numein(field, mode, real);
    if (real != static_cast<float>(value))
        value = base::nint(real);
    return exit;
}

FieldExit Fne(Cell cell, NumberFormat format, float takeOver, FieldMode mode, float& value) {
    const bool whole = format.kind == NumberFormat::Kind::Integer || format.decimals == 0;
    const NumberFormat edited = whole ? NumberFormat::I(format.width) : NumberFormat::F(format.width, format.decimals);
    return Numein({.cell = cell, .format = edited, .takeOver = takeOver}, mode, value);
}

}
