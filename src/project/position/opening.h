#pragma once

// Making a position the current one.

#include "project/plan/plan_list.h"

namespace project {

class Session;

/// Makes a new position current. It enters the plan list when it is saved.
void beginNewPosition(Session& session, int slot, const PositionName& name);

/// A new input has no bindings and no reactions, whatever the input before it has left.
void removeLoadTransferWorkFiles();

/// Makes a stored position current and fetches its files, without locking it. False after a message.
[[nodiscard]] bool fetchForReading(Session& session, const ListedPosition& position);

/// Locks a stored position, makes it current and fetches its files and description. False after a message.
/// One that another user holds opens too, after a message, but cannot be saved while that lasts.
[[nodiscard]] bool openForInput(Session& session, int number);

/// Makes a new position current that begins as a copy of `source`. False after a message.
[[nodiscard]] bool openAsCopy(Session& session, const ListedPosition& source, int slot, const PositionName& name);

}
