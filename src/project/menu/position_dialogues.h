#pragma once

// The dialogues in which the user chooses the position to work on. Each is false when the user has left it.

#include "project/plan/plan_entry.h"

namespace project {

class Session;

/// Asks for a name and a description, and makes the new position current.
[[nodiscard]] bool newPositionDialogue(Session& session, const PositionName& proposedName = {});

/// Opens a stored position, or a copy of it under a new name, and lets the user edit its description.
[[nodiscard]] bool modifyDialogue(Session& session);

/// Makes a finished position current for its output.
[[nodiscard]] bool outputDialogue(Session& session);

}
