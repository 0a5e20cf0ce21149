#pragma once

// How an input program comes by its position. Both routines take the exit with which the last input was left:
// after `PageUp` its position is taken up again. Whenever a position is given up with an input that was not saved,
// be it after `Escape` or after a failed save, the temporary save is offered.

#include "mask/fields/field.h"
#include "project/chain/chain_state.h"

#include <string_view>

namespace project {

class Session;

/// The main menu with its dialogues. Returns `NewInput` or `Modify` with the position open in the work files,
/// `PrintInput` for the input listing, or the state of a choice beyond the menu. Calculation, the output of results
/// and the end of the program chain from here.
MenuState Mask(Session& session, mask::FieldExit lastInput = mask::FieldExit::Enter);

/// Opens the position that the command line names, for what STAPCOM requests: `NewInput`, `Modify` or `PrintInput`.
/// It ends the program when there is no such position, after `Escape`, and when a new input has been made.
/// A print request for a calculated position chains to the output of its results, as the main menu does.
MenuState Modifi(Session& session, std::string_view name, mask::FieldExit lastInput = mask::FieldExit::Enter);

}
