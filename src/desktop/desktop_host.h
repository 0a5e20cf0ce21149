#pragma once

#include "platform/host.h"

#include <memory>

namespace desktop {

/// Starts Qt and gives the host with the real window; only one may be alive. Null when the environment names no
/// display, or one that does not answer.
[[nodiscard]] std::unique_ptr<platform::Host> makeDesktopHost();

}
