#pragma once

#include "mask/fields/take_over.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mask {

/// What a mask says about a field beside its place and format: its list, its help and whether it asks yes or no.
/// It is part of the field's description and holds for that one call, shown or edited.
struct FieldSetup {
    std::optional<SelectionList> list;
    bool yesNo = false; ///< a numeric field of one digit that shows J or N and offers both (the "list switch")
    int helpNumber = 0; ///< the text that F1 shows; negative for a message
    int sketchNumber = 0;
    TakeOverState takeOver;
};

/// The take-over program masks from up to 32 digits 0 and 1, lowest bit first.
std::array<std::uint8_t, 4> Lmslun(std::string_view digits);

/// What became of the last field's list.
struct ListOutcome {
    int entry = 0;             ///< the entry chosen, else the one that matched the field; from 1, 0 for none
    std::vector<bool> checked; ///< of a check list, one mark for each entry
};
const ListOutcome& lastListOutcome();

}
