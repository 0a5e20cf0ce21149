#pragma once

#include "mask/screen/cell.h"

namespace mask {

/// How a field was left. The values are the family's field exit codes.
enum class FieldExit {
    Enter = 0,    ///< the entry is taken: Enter, a list choice, a paste, the take-over key
    PageDown = 1, ///< on to the end of the mask
    Back = 2,     ///< to the previous field
    Escape = 3,
    Forward = 4, ///< to the next field without taking the entry; also every displayed or passed field
    PageUp = 5,  ///< back to the first field
    Up = 6,      ///< in place of `Back` for the Up key, only with `ArrowExits::UpAndDown`
    Down = 7,    ///< in place of `Forward` for the Down key, likewise
};

/// A mask runs through its fields twice: first to show them, then to edit them. `Endc` switches.
enum class FieldMode { Display = 1, Edit = 2 };

}
