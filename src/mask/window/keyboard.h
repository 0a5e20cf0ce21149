#pragma once

#include "family/resources/menu.h"
#include "mask/window/events.h"
#include "platform/event.h"

#include <optional>

namespace mask {

/// The menu command that a key stands for.
[[nodiscard]] std::optional<family::Command> commandOf(platform::KeyPress key);

/// A key as the masks know it; none for a key that they do not get.
[[nodiscard]] std::optional<WindowEvent> eventOf(platform::KeyPress key);

}
