#pragma once

namespace family::manager {

/// Shows the current project's positions and starts the programs on them, until the user ends it. The window is away
/// while a chain runs, and comes back refreshed. Returns the exit status.
int runWindow();

}
