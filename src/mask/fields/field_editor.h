#pragma once

#include "mask/fields/field.h"
#include "mask/fields/field_input.h"
#include "mask/fields/list_matching.h"
#include "mask/fields/number_format.h"

namespace mask {

struct EditRequest {
    Cell cell;
    std::string text;                   ///< as wide as the field
    std::optional<NumberFormat> format; ///< none for a text field
    EntryIndex currentEntry;            ///< of the field's list
};

struct EditResult {
    FieldExit exit = FieldExit::Forward;
    std::string text;
    bool passed = false;    ///< a walk went by; the field was not touched
    bool takeOver = false;  ///< left with Tab or "+"; the exit is `Enter`
    EntryIndex chosenIndex; ///< of an entry chosen from the list
    std::optional<ListEntry> chosen;
    std::optional<NewBinding> binding;
};

/// Lets the user edit the field in hand, with its list, until it is left. What the text means
/// is the caller's business, and so is drawing the field afterwards.
EditResult Strinp(const EditRequest& request);

}
