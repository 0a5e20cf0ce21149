#pragma once

// The controls that the chapters and their windows have in common.

#include "column/input/screen/messages.h"
#include "mask/fields/field.h"
#include "mask/fields/selection_list.h"
#include "mask/screen/buttons.h"

#include <optional>
#include <span>

namespace column::input {

using mask::Cell;
using mask::FieldExit;
using mask::FieldMode;

/// Whether the user has ended a chapter or a table in order to go on.
constexpr bool leadsOn(FieldExit exit) {
    return exit == FieldExit::Enter || exit == FieldExit::PageDown || exit == FieldExit::Forward ||
           exit == FieldExit::Down;
}

/// A text field that takes only the entries of its list.
struct ChoiceField {
    Cell cell;
    int width = 0;
    mask::SelectionList list;
    Help help = Help::None;
};

/// Shows or edits a choice. `entry` counts from 1, is 0 for none, and changes only when the field is taken.
FieldExit choose(const ChoiceField& field, FieldMode mode, int& entry);

struct YesNoField {
    Cell cell;
    float takeOver = 0;
    Help help = Help::None;
};

/// Shows or edits a yes/no field, in which 1 is yes.
FieldExit askYesNo(const YesNoField& field, FieldMode mode, float& answer);

/// Draws a button in display mode; in edit mode tells whether a click or a hotkey has just chosen it.
[[nodiscard]] bool pressed(const mask::Button& button, FieldMode mode);

/// Lets the user choose one of the buttons of a window and returns its index; nothing after Enter or Escape.
[[nodiscard]] std::optional<int> awaitButton(std::span<const mask::Button> buttons);

/// Puts the screen back as it was when a window ends.
class WindowScope {
public:
    WindowScope();
    ~WindowScope();
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;
};

/// The way through the fields of a mask without a table. Step `stop`, the one after the last field, is its `Endc`.
/// Returns the step that follows; nothing when the mask ends.
[[nodiscard]] std::optional<int> stepAfter(int step, int stop, FieldExit exit);

}
