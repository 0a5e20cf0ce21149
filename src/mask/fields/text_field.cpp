#include "mask/fields/text_field.h"

#include "base/text.h"
#include "mask/fields/field_editor.h"
#include "mask/fields/field_state.h"
#include "mask/fields/field_view.h"
#include "mask/fields/open_list.h"
#include "mask/screen/waiting.h"

#include <stdexcept>

namespace mask {
namespace {

void checkArguments(const TextField& field) {
    if (field.width <= 0)
        throw std::invalid_argument("*F*ALFEIN: NCH<0");
    if (field.cell.column < 0)
        throw std::invalid_argument("*F*ALFEIN: NSPALT<0");
    if (field.cell.row < 0)
        throw std::invalid_argument("*F*ALFEIN: NZEIL<0");
}

EntryIndex currentEntry(std::string_view text) {
    const std::optional<SelectionList>& list = fieldInHand().list;
    if (!list)
        return std::nullopt;
    const EntryIndex matching = entryShowing(list->entries, text);
    return matching || list->preselected < 1 ? matching : list->preselected - 1;
}

bool allowedByList(std::string_view text) {
    const std::optional<SelectionList>& list = fieldInHand().list;
    return !list || !list->strict || entryWithFieldText(list->entries, text);
}

/// Edits until the field is left, or taken with a text that its list allows.
EditResult editText(const TextField& field, const std::string& input) {
    for (;;) {
        EditResult result = Strinp({.cell = field.cell, .text = input, .currentEntry = currentEntry(input)});
        if (result.chosen)
            result.text = base::padded(result.chosen->fieldText, field.width);
        else if (result.takeOver)
            result.text = base::padded(field.takeOver, field.width);
        if (result.exit != FieldExit::Enter || allowedByList(result.text))
            return result;
        Belmsk();
    }
}

}

FieldExit Alfein(const TextField& field, FieldMode mode, std::string& text) {
    checkArguments(field);
    const SetupScope setup(field.setup);
    fieldInHand().yesNo = false;
    const FieldView view(span(field.cell, field.width), mode);
    const std::string input = base::padded(text, field.width);

    if (mode == FieldMode::Display) {
        view.show(input, displayedInk);
        if (fieldInHand().list && fieldInHand().list->permanent)
            OpenList(*fieldInHand().list, currentEntry(input)).Lmpula(OpenList::Visibility::Open);
        recordEntry(currentEntry(input));
        return FieldExit::Forward;
    }

    const EditResult result = editText(field, input);
    const bool taken = result.exit == FieldExit::Enter;
    const std::string& content = taken ? result.text : input;
    recordEntry(result.chosenIndex ? result.chosenIndex : currentEntry(content));
    if (result.passed)
        return result.exit;
    view.show(content, editedInk);
    if (taken || field.keepsEdit)
        text = result.text;
    return result.exit;
}

}
