#pragma once

#include "platform/graphics.h"

#include <string>
#include <string_view>

namespace mask {

enum class EventCode {
    Character = 1, ///< also Enter, Escape and Backspace
    AltKey = 2,
    SpecialKey = 3,
    Pasted = -99,
    BoundToReaction = -88,
    BoundToFixedValue = -89,
    Tick = 20111,
    ProjectChanged = 20112,
    SaveRequested = 20113,
    Mouse = 31300,
};

/// What produced an event.
enum class EventKind {
    Timer = 0,
    Paste = 110,
    HelpCommand = 111,
    Save = 118,
    ProjectChange = 119,
    FixedValue = 120,
    Reaction = 121,
    KeyDown = 256,
    Character = 258,
    AltKeyDown = 260,
    AltCharacter = 262,
    Mouse = 31300,
    Close = 61536,
};

/// The values of `WindowEvent::scan` that the masks branch on.
namespace scan {

// With `EventCode::Character`. The close box and the commands give the character's code in the scan code's place.
inline constexpr int escapeKey = 1;
inline constexpr int backspace = 14;
inline constexpr int enterKey = 28;
inline constexpr int escapeCommand = 27;
inline constexpr int enterCommand = 13;

// With `EventCode::SpecialKey`.
inline constexpr int tab = 9;
inline constexpr int f1 = 59;
inline constexpr int home = 71;
inline constexpr int up = 72;
inline constexpr int pageUp = 73;
inline constexpr int left = 75;
inline constexpr int right = 77;
inline constexpr int end = 79;
inline constexpr int down = 80;
inline constexpr int pageDown = 81;
inline constexpr int insert = 82;
inline constexpr int del = 83;
inline constexpr int controlRight = 116;

/// With `EventCode::AltKey`: 1 to 9, 0 and ß follow each other from here. A letter has its place on a QWERTY keyboard.
inline constexpr int altOne = 120;

}

/// One event (`qwevent`).
struct WindowEvent {
    int scan = 0;
    /// The character, 0 to 255, or a special key's virtual-key code.
    int character = 0;
    EventCode code = EventCode::Tick;
    EventKind kind = EventKind::Timer;
    /// For `EventCode::Pasted`: at most 80 characters, already in code page 437.
    std::string text;

    bool operator==(const WindowEvent&) const = default;
};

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
