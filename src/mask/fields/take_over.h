#pragma once

#include "mask/fields/selection_list.h"

#include <array>
#include <cstdint>
#include <string_view>

// Take-over commands: "L" typed into a field lists other positions, and then their results.

namespace mask {

/// Lives for one field.
struct TakeOverState {
    /// The command memory: none, "L" and "LL". The editor clears it before it hands over a chosen value.
    enum class Stage { None, Positions, Values };

    bool enabled = false;   ///< the take-over command switch
    std::string lineFilter; ///< "V  ", "H  " or "M  "; blank for every line
    std::array<std::uint8_t, 4> programMasks{255, 255, 255, 255};
    Stage stage = Stage::None;
    int chosenPosition = 0;
};

struct TakeOverRequest {
    std::string_view text; ///< of the field, with its full width
    Cell cell;
    std::optional<float> cursorValue; ///< the value of the list entry under the cursor
};

/// The editor closes the old list, blanks the field, opens the new list, and beeps on a failure.
struct TakeOverAnswer {
    enum class Result { NoCommand = 0, Listed = 1, Failed = 2 };

    Result result = Result::NoCommand;
    SelectionList list; ///< with `Listed`: placed, and holding all entries
};

}
