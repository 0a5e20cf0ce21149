#pragma once

#include "mask/screen/mouse.h"
#include "mask/window/events.h"

#include <string_view>
#include <variant>

namespace mask {

using FieldInput = std::variant<EditKey, TypedCharacter, Hotkey, MouseInput, PastedText, NewBinding, ProjectChange>;

/// Waits for the next input that concerns a field; the clock runs and the save command is served meanwhile.
/// `fieldText` is what the copy command takes.
FieldInput Reakbd(std::string_view fieldText);

}
