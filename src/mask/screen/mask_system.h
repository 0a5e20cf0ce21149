#pragma once

#include "mask/screen/cell.h"

#include <string>

namespace mask {

/// The exits that the Up and Down keys give (the direction switch, 0 and 1).
enum class ArrowExits { BackAndForward, UpAndDown };

/// Starts the mask system in the open window: loads the configuration and draws an empty mask.
void Inimsk(ArrowExits arrows = ArrowExits::BackAndForward);

/// A click or a hotkey moves the focus by a walk: every field that is not its goal answers `FieldExit::Forward` at
/// once, so the mask's own loop passes its fields and buttons until the goal, or the field it left, is reached.
enum class EditState {
    Normal = 1,
    FocusMoving = 2,
};

struct EngineParameters {
    EditState editState = EditState::Normal; ///< parameter 1
    Cell mouseCell;                          ///< parameters 3 and 4: the last click, the goal of a walk
    Cell targetCell;                         ///< parameters 6 and 7: first cell of the field that waited last
};

/// The engine's parameters, to read and to set. For parameter 5 see `setClockMode`, for 101 on `colourOf`.
EngineParameters& Lmgpma();

/// Whether the edit state is above 1.
bool focusMoving();

/// Sets the edit state to 1.
void endFocusMove();

/// The name of the program's help files, without extension; at most 10 characters count.
std::string& helpName();

}
