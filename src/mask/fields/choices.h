#pragma once

#include "mask/fields/field.h"
#include "mask/screen/buttons.h"

namespace mask {

/// A button's turn in the loop of a mask: draws it in display mode, and in edit mode tells whether the click or
/// hotkey that moves the focus means it. The mask goes on as after `FieldExit::Forward`.
[[nodiscard]] bool Lmtein(const Button& button, FieldMode mode);

/// The stop at the end of a mask. After the display pass it switches `mode` to editing and answers `PageUp`;
/// during a walk it answers `PageUp`, or `Enter` when the click was on its button; otherwise it waits for a key,
/// with `helpNumber` as the text that F1 shows there (negative for a message).
FieldExit Endc(FieldMode& mode, int helpNumber = 0);

}
