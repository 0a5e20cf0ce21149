#pragma once

// A program works on copies of a position's files: datNNNN.016 in the project is "arb16" in the work directory.

#include "project/position/current_position.h"

#include <span>
#include <string>
#include <system_error>

namespace project {

class Session;

enum class Copy { ToWorkFile = 1, ToPosition = 2 };

std::string workFileName(int kind);

/// Copies one file, whole or not at all. A write-protected position file is not fetched: `permission_denied`.
[[nodiscard]] std::error_code Datu(const CurrentPosition& position, int kind, Copy direction);

/// `Datu` that tells the user of a failure. A program that continues a chain stops at a position file that it may not
/// read. `position` need not be the session's.
[[nodiscard]] bool copyOrTell(Session& session, const CurrentPosition& position, int kind, Copy direction);

/// Fetches the files of these kinds and sets their flags. Where the position has none, no work file is left either.
/// False after a message.
[[nodiscard]] bool fetchWorkFiles(Session& session, CurrentPosition& position, std::span<const int> kinds);

/// Loads the current position's data into the work files, through the program's own loader if it has one.
/// False after a message; what the work files hold must then not be used.
[[nodiscard]] bool Ldatena(Session& session);

/// Loads the current position's data and the files that the program copies with it. False after a message.
[[nodiscard]] bool fetchPosition(Session& session);

/// Saves the work files' data as the current position's, through the program's own saver if it has one.
/// False after a message.
[[nodiscard]] bool Sdatena(Session& session);

}
