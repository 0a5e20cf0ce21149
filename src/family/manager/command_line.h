#pragma once

#include <string>
#include <vector>

namespace family::manager {

/// Whether this command line, without the program's name, opens the manager's window.
[[nodiscard]] bool opensWindow(const std::vector<std::string>& arguments);

/// The manager: does what the command line says, and returns the exit status.
int Rzman(const std::vector<std::string>& arguments);

}
