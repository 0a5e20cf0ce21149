#pragma once

#include "platform/host.h"

#include <memory>

namespace desktop {

/// Whether the environment names a display.
[[nodiscard]] bool hasDisplay();

/// Starts Qt and gives the host with the real window. Only one may be alive.
[[nodiscard]] std::unique_ptr<platform::Host> makeDesktopHost();

}
