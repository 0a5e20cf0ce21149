/*
 * Gives access to the one shared screen state and resets it when a mask starts. `Inimsk` loads the
 * configuration and clears the parameters and the focus walk.
 */
#include "mask/screen/mask_system.h"

#include "mask/screen/configuration.h"
#include "mask/screen/screen_state.h"
#include "mask/screen_record.h"

namespace mask {

ScreenState& maske() {
    return screenRecord().screen;
}

void Inimsk(ArrowExits arrows) {
    Lbconf();
    ScreenState& screen = maske();
    screen.parameters = {};
    screen.walk = {};
    screen.arrows = arrows;
    // The plan mode is carried over; the rest of the status line returns to its defaults.
    screen.statusLine = {.planMode = screen.statusLine.planMode};
    Eas();
}

EngineParameters& Lmgpma() {
    return maske().parameters;
}

bool focusMoving() {
    return Lmgpma().editState == EditState::FocusMoving;
}

void endFocusMove() {
    Lmgpma().editState = EditState::Normal;
}

bool clickedIn(CellArea area) {
    // The mouse cell counts just while a click is moving the focus.
    return focusMoving() && maske().walk.cause == FocusWalk::Cause::Click && area.contains(Lmgpma().mouseCell);
}

std::string& helpName() {
    return maske().helpName;
}

}
