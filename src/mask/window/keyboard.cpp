#include "mask/window/keyboard.h"

#include "base/text.h"

#include <array>
#include <utility>

namespace mask {

namespace {

using family::Command;
using platform::Key;
using platform::KeyPress;

/// The keys that move or edit. They repeat while held, and Ctrl does not change them.
constexpr std::array<std::pair<Key, EditKey>, 11> specialKeys{{
    {Key::F1, EditKey::Help},
    {Key::Home, EditKey::Home},
    {Key::Up, EditKey::Up},
    {Key::PageUp, EditKey::PageUp},
    {Key::Left, EditKey::Left},
    {Key::Right, EditKey::Right},
    {Key::End, EditKey::End},
    {Key::Down, EditKey::Down},
    {Key::PageDown, EditKey::PageDown},
    {Key::Insert, EditKey::Insert},
    {Key::Delete, EditKey::Delete},
}};

/// Alt+letter is a hotkey by the letter that the keyboard gave, wherever the key sits.
WindowEvent hotkeyOf(char character) {
    const char letter = base::toUpper(character);
    if ((letter >= 'A' && letter <= 'Z') || base::isDigit(letter) || letter == "ß"_cp[0])
        return Hotkey{letter};
    return EditKey::Unknown;
}

std::optional<WindowEvent> typedCharacter(KeyPress key) {
    if (key.control || static_cast<unsigned char>(key.character) < ' ')
        return std::nullopt;
    if (key.alt)
        return hotkeyOf(key.character);
    return TypedCharacter{key.character};
}

}

std::optional<Command> commandOf(KeyPress key) {
    if (key.alt || key.repeated)
        return std::nullopt;
    if (key.key == Key::F11)
        return Command::Save;
    if (key.key == Key::F12)
        return Command::ChangeProject;
    if (key.key != Key::Character || !key.control)
        return std::nullopt;
    switch (base::toLower(key.character)) {
    case 'c': return Command::Copy;
    case 'v': return Command::Paste;
    case 'l': return Command::LoadTransfer;
    case 'i': return Command::LoadTransferHelp;
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> eventOf(KeyPress key) {
    if (key.alt && key.key != Key::Character)
        return std::nullopt;
    if (key.control && key.key == Key::Right)
        return EditKey::TextEnd;
    for (const auto& [special, editKey] : specialKeys) {
        if (special == key.key)
            return editKey;
    }
    // A key that rests on the keyboard must not fill a field or run through a whole mask.
    if (key.repeated)
        return std::nullopt;
    switch (key.key) {
    case Key::Character: return typedCharacter(key);
    case Key::Enter: return EditKey::Enter;
    case Key::Escape: return EditKey::Escape;
    case Key::Backspace: return EditKey::Backspace;
    case Key::Tab: return EditKey::Tab;
    default: return std::nullopt;
    }
}

}
