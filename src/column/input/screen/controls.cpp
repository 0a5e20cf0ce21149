/*
 * Wraps the fields and buttons of the mask library in the behaviour that input pages share: a
 * choice from a list, a yes/no answer, buttons, a window that restores the screen, and the step
 * from field to field. Buttons depend on the library's focus-move state, which a hit, a new window
 * and each round of awaitButton end.
 */
#include "column/input/screen/controls.h"

#include "mask/fields/choices.h"
#include "mask/fields/numeric_field.h"
#include "mask/fields/text_field.h"
#include "mask/screen/images.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/waiting.h"

#include <algorithm>

namespace column::input {

FieldExit choose(const ChoiceField& field, FieldMode mode, int& entry) {
    const std::vector<mask::ListEntry>& entries = field.list.entries;
    const auto exists = [&entries](int number) { return number >= 1 && number <= std::ssize(entries); };
    const std::string current = exists(entry) ? entries[entry - 1].fieldText : "";
    mask::SelectionList strict = field.list;
    // Set on a copy, so the caller's list keeps its own setting.
    strict.strict = true;
    const mask::TextField text{.cell = field.cell,
                               .width = field.width,
                               .takeOver = current,
                               .setup = {.list = std::move(strict), .helpNumber = helpNumber(field.help)}};
    for (;;) {
        // Each round starts again from the text of the current entry, so a refused input leaves no
        // trace.
        std::string typed = current;
        const FieldExit exit = mask::Alfein(text, mode, typed);
        if (exit != FieldExit::Enter)
            return exit;
        const int chosen = mask::lastListOutcome().entry;
        // The entry already held is accepted even if it cannot be selected, and so is 0 while
        // nothing is chosen. A new one must exist and be selectable; otherwise the field is
        // offered again.
        if (chosen == entry || (exists(chosen) && entries[chosen - 1].selectable)) {
            entry = chosen;
            return exit;
        }
        mask::Belmsk();
    }
}

FieldExit askYesNo(const YesNoField& field, FieldMode mode, float& answer) {
    return mask::Fne({.cell = field.cell,
                      .format = mask::NumberFormat::F(1, 0),
                      .takeOver = field.takeOver,
                      .setup = {.yesNo = true, .helpNumber = helpNumber(field.help)}},
                     mode, answer);
}

bool pressed(const mask::Button& button, FieldMode mode) {
    // In edit mode a button counts only while the focus is moving. Display mode passes this test,
    // so that Lmtein can draw the button.
    if (mode == FieldMode::Edit && !mask::focusMoving())
        return false;
    if (!mask::Lmtein(button, mode))
        return false;
    mask::endFocusMove();
    return true;
}

std::optional<int> awaitButton(std::span<const mask::Button> buttons) {
    // The first round runs in display mode and so draws the buttons. The mode outlives the round
    // because it is handed to Endc at the end of each.
    for (FieldMode mode = FieldMode::Display;;) {
        for (int index = 0; index < std::ssize(buttons); ++index) {
            if (pressed(buttons[index], mode))
                return index;
        }
        mask::endFocusMove();
        const FieldExit exit = mask::Endc(mode);
        if (exit == FieldExit::Enter || exit == FieldExit::Escape)
            return std::nullopt;
    }
}

// Create it before the window is drawn, since savwin has to see the screen as it was. The
// destructor then restores it on every way out of the scope.
WindowScope::WindowScope() {
    mask::endFocusMove();
    mask::savwin();
}

WindowScope::~WindowScope() {
    mask::reswin();
}

// With `stop` at 5, Enter leads from step 2 to 3 and PageDown to 5; at 5 both end the mask.
// Forward and Down stay at 5 and Back and Up stay at 0, so these never end it.
std::optional<int> stepAfter(int step, int stop, FieldExit exit) {
    switch (exit) {
    case FieldExit::Escape: return std::nullopt;
    case FieldExit::PageUp: return 0;
    case FieldExit::Back:
    case FieldExit::Up: return std::max(step - 1, 0);
    case FieldExit::Forward:
    case FieldExit::Down: return std::min(step + 1, stop);
    case FieldExit::Enter:
    case FieldExit::PageDown: break;
    }
    if (step == stop)
        return std::nullopt;
    return exit == FieldExit::Enter ? step + 1 : stop;
}

}
