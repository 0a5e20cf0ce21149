#pragma once

#include "platform/graphics.h"

#include <variant>

namespace platform {

enum class Key {
    Character,
    Enter,
    Escape,
    Backspace,
    Tab,
    Home,
    Up,
    PageUp,
    Left,
    Right,
    End,
    Down,
    PageDown,
    Insert,
    Delete,
    F1,
    F11,
    F12,
};

struct KeyPress {
    Key key = Key::Character;
    /// For `Key::Character`, in code page 437. With Alt or Ctrl it is the key's own letter or digit.
    char character = 0;
    bool alt = false;
    bool control = false;
    bool keypad = false;
    /// The key is being held down, and this is not its first event.
    bool repeated = false;
};

/// Where the mouse is and which buttons are down.
struct Pointer {
    Point position;
    bool leftDown = false;
    bool rightDown = false;
};

enum class MouseAction { Move, LeftDown, LeftUp, RightDown, RightUp };

struct MouseEvent {
    MouseAction action = MouseAction::Move;
    /// The state after the action.
    Pointer pointer;
};

/// An item of the menu bar was chosen.
struct MenuChoice {
    int command = 0;
};

/// The window's close box was clicked. The window stays open.
struct CloseRequest {};

/// `tickMilliseconds` have passed without input.
struct Tick {};
inline constexpr int tickMilliseconds = 500;

using Event = std::variant<Tick, KeyPress, MouseEvent, MenuChoice, CloseRequest>;

}
