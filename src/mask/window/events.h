#pragma once

#include "platform/graphics.h"

#include <string>
#include <string_view>
#include <variant>

namespace mask {

/// A key as the masks know it. The menu's commands and the close box give the key that they stand for.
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
    Unknown, ///< Alt with a key that is no letter or digit
};

/// A character typed without Alt, in code page 437.
struct TypedCharacter {
    char character;

    bool operator==(const TypedCharacter&) const = default;
};

/// Alt with a letter, a digit or ß: a mask button's hotkey, by the letter and not by the key's place.
struct Hotkey {
    char letter; ///< in upper case, code page 437

    bool operator==(const Hotkey&) const = default;
};

/// At most 80 characters of the clipboard, already in code page 437.
struct PastedText {
    std::string text;

    bool operator==(const PastedText&) const = default;
};

/// A load transfer was bound to the field, to one of its reactions or to a fixed value.
enum class NewBinding { Reaction, FixedValue };

/// The user has opened another project; the mask is left.
struct ProjectChange {
    bool operator==(const ProjectChange&) const = default;
};

/// The save command.
struct SaveRequest {
    bool operator==(const SaveRequest&) const = default;
};

/// The mouse moved or a button went down or up; `mousestate` tells how.
struct MouseChange {
    bool operator==(const MouseChange&) const = default;
};

/// Half a second without input.
struct Tick {
    bool operator==(const Tick&) const = default;
};

/// One event for the masks, made once from what the host reported (`qwevent`).
using WindowEvent = std::variant<Tick, EditKey, TypedCharacter, Hotkey, MouseChange, PastedText, NewBinding,
                                 ProjectChange, SaveRequest>;

/// A key, a menu command that stands for one, or the close box.
[[nodiscard]] bool isKey(const WindowEvent& event);

/// Sleeps until there is an event for the masks. Copying, help, the calculator and the About box are served on the
/// way; `fieldText` is what the copy command takes.
[[nodiscard]] WindowEvent waitevent(std::string_view fieldText = {});

enum class MouseButton {
    Moved = -1, ///< the mouse was moved without the left button
    None = 0,
    Left = 1,
    Right = 2, ///< reported when it is released
};

struct MouseState {
    platform::Point position;
    MouseButton button = MouseButton::None;

    bool operator==(const MouseState&) const = default;
};

/// The mouse event that `waitevent` has just given, once; after that, the mouse as it is now.
[[nodiscard]] MouseState mousestate();

}
