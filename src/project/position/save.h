#pragma once

#include <functional>

namespace project {

class Session;
struct ProgramState;

enum class Save {
    Final,    ///< the input has ended: the position is released
    Temporary ///< from the save hook: the entry records the program's `chapter`, and the position stays locked
};

/// Saves the current position: its work files, then its plan entry. The program has written its model to ARB1.
///
/// False when the save was refused or has failed. The user has then been told, the plan entry is as it was, and the
/// input is still in the work files, so that the program can go back into it and try again.
///
/// A new position whose slot or name another user has taken meanwhile gets a free one; the session's `position`
/// shows which.
[[nodiscard]] bool Pabspr(Session& session, Save save = Save::Final);

/// Runs a step of saving an input, which shows a file error as everywhere and gives it back instead of ending the
/// program, and the input with it. After a failure `closePosition` offers to save again.
[[nodiscard]] bool trySaving(ProgramState& program, const std::function<bool()>& step);

/// Saves in the middle of an input through the program's save hook; without one it saves the work files as they are.
[[nodiscard]] bool Ippa(Session& session);

/// Ends the work on the position: offers the temporary save if a chapter was begun and no final save has followed,
/// then frees the bindings and releases the position.
void closePosition(Session& session);

}
