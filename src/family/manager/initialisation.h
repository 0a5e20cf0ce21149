#pragma once

#include <string>

namespace family::manager {

enum class FirstProject { Empty, Examples };

/// Whether the installation has been created.
[[nodiscard]] bool isInitialised();

/// Creates the installation, or renews the program's own data in it; projects and settings that exist stay as they
/// are. True when the first project was created. Throws `std::runtime_error`, for the user, when a write fails.
bool initialise(FirstProject contents);

}
