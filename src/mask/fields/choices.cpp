/*
 * Handles buttons and the stop at the end of a mask. Within a pass, Lmtein tells whether a button
 * was clicked or its hotkey pressed, and Endc, called after the fields, decides whether the mask
 * runs again, waits for a key or is finished. They share the focus walk and the engine's target
 * and mouse cells.
 */
#include "mask/fields/choices.h"

#include "base/text.h"
#include "mask/fields/field_state.h"
#include "mask/fields/text_field.h"
#include "mask/screen/screen_state.h"

namespace mask {
namespace {

/// Whether a walk has to go round the mask once more, because neither its goal nor its start is the stop.
bool walkPassesStop() {
    const EngineParameters& engine = Lmgpma();
    const bool seeksButton = maske().walk.cause == FocusWalk::Cause::Hotkey;
    return engine.targetCell.row < statusRow && (seeksButton || engine.mouseCell.row < statusRow);
}

FieldExit waitAtStop(int helpNumber) {
    drawOnwardButton(ButtonLook::Pressed);
    // A one-character field serves only to wait for a key; what is typed is dropped.
    std::string ignored;
    const FieldExit exit = Alfein({.cell = onwardButton.origin(), .width = 1, .setup = {.helpNumber = helpNumber}},
                                  FieldMode::Edit, ignored);
    if (exit == FieldExit::PageDown)
        endFocusMove();
    drawOnwardButton(ButtonLook::Raised);
    Easlin();
    return exit;
}

}

bool Lmtein(const Button& button, FieldMode mode) {
    if (mode == FieldMode::Display) {
        Lmknop(button);
        return false;
    }
    FocusWalk& walk = maske().walk;
    if (walk.cause != FocusWalk::Cause::Hotkey)
        return clickedIn(span(button.cell, button.width));
    // Only the button's letter is converted, so the walk's hotkey must already be in upper case.
    if (base::toUpper(base::characterAt(button.text, button.hotkey)) != walk.hotkey)
        return false;
    // With the cause changed, no later button in this walk can match the same key.
    walk.cause = FocusWalk::Cause::TakenHotkey;
    Lmgpma().mouseCell = Lmgpma().targetCell;
    return true;
}

FieldExit Endc(FieldMode& mode, int helpNumber) {
    if (mode == FieldMode::Display) {
        // Changes the caller's variable: PageUp sends the mask round again, now in edit mode.
        mode = FieldMode::Edit;
        endFocusMove();
        Lmgpma().targetCell.row = 0;
        mskcom().lastExit = FieldExit::PageUp;
        return FieldExit::PageUp;
    }
    if (!focusMoving())
        return waitAtStop(helpNumber);

    FocusWalk& walk = maske().walk;
    // A lost walk is not sent round again, which keeps a search without a goal from going on for
    // ever.
    if (walkPassesStop() && !walk.isLost()) {
        ++walk.laps;
        return FieldExit::PageUp;
    }
    endFocusMove();
    return walk.isLost() || Lmgpma().targetCell.row == statusRow ? waitAtStop(helpNumber) : FieldExit::Enter;
}

}
