#pragma once

#include "mask/fields/take_over.h"

namespace mask {

/// What a mask says about a field before it calls it (`mpull`). It holds for that one field, shown or edited.
struct FieldSetup {
    std::optional<SelectionList> list;
    bool yesNo = false; ///< a numeric field of one digit that shows J or N and offers both (the "list switch")
    int helpNumber = 0; ///< the text that F1 shows; negative for a message
    int sketchNumber = 0;
    TakeOverState takeOver;
};

FieldSetup& nextField();

/// Forgets the set-up. Every field routine does so when it ends.
void Lmpull();

/// Sets the next field's take-over program masks from up to 32 digits 0 and 1, lowest bit first.
void Lmslun(std::string_view digits);

/// What became of the last field's list.
struct ListOutcome {
    int entry = 0;             ///< the entry chosen, else the one that matched the field; from 1, 0 for none
    std::vector<bool> checked; ///< of a check list, one mark for each entry
};
const ListOutcome& lastListOutcome();

}
