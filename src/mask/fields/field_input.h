#pragma once

#include "mask/screen/mouse.h"

#include <string>
#include <string_view>
#include <variant>

namespace mask {

enum class EditKey {
    Enter,
    Escape,
    Tab,
    Backspace,
    Insert,
    Delete,
    Home,
    End,
    TextEnd, ///< Ctrl+Right
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Help,
    Unknown,
};

struct TypedCharacter {
    char character;
};

struct Hotkey {
    char letter; ///< in upper case
};

struct PastedText {
    std::string text;
};

enum class NewBinding { Reaction, FixedValue };

struct ProjectChange {};

using FieldInput = std::variant<EditKey, TypedCharacter, Hotkey, MouseInput, PastedText, NewBinding, ProjectChange>;

/// Waits for the next input that concerns a field; the clock runs and the save command is served meanwhile.
/// `fieldText` is what the copy command takes.
FieldInput Reakbd(std::string_view fieldText);

}
