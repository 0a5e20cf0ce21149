#include "mask/window/keyboard.h"

#include "base/text.h"

#include <array>

namespace mask {

namespace {

using family::Command;
using platform::Key;
using platform::KeyPress;

constexpr int backspaceCharacter = 8;
constexpr int enterCharacter = 13;
constexpr int escapeCharacter = 27;

/// Neighbouring keys of the German keyboard, whose scan codes follow each other.
struct KeyRow {
    int firstScan;
    std::string_view characters;
};

constexpr std::array keyRows{
    KeyRow{2, "1234567890ß"_cp},
    KeyRow{2, "!\""},
    KeyRow{5, "$%&/()=?`"},
    KeyRow{16, "qwertzuiopü+"_cp},
    KeyRow{27, "*"},
    KeyRow{30, "asdfghjklöä^"_cp},
    KeyRow{43, "#yxcvbnm,.-"},
    KeyRow{51, ";:_"},
    KeyRow{57, " "},
    KeyRow{86, "<"},
};

constexpr int scanOfOne = 2;
constexpr int scanOfSharpS = 12;
constexpr int qwertyScanOfY = 21;
constexpr int qwertyScanOfZ = 44;

struct SpecialKey {
    Key key;
    int scan;
    int virtualKey;
};

constexpr std::array<SpecialKey, 11> specialKeys{{
    {Key::F1, scan::f1, 112},
    {Key::Home, scan::home, 36},
    {Key::Up, scan::up, 38},
    {Key::PageUp, scan::pageUp, 33},
    {Key::Left, scan::left, 37},
    {Key::Right, scan::right, 39},
    {Key::End, scan::end, 35},
    {Key::Down, scan::down, 40},
    {Key::PageDown, scan::pageDown, 34},
    {Key::Insert, scan::insert, 45},
    {Key::Delete, scan::del, 46},
}};

/// 0 for a character that has no key of its own.
int scanOf(char character) {
    for (const KeyRow& row : keyRows) {
        const std::size_t place = row.characters.find(base::toLower(character));
        if (place != std::string_view::npos)
            return row.firstScan + static_cast<int>(place);
    }
    return 0;
}

int altScanOf(char character) {
    switch (base::toLower(character)) {
    case 'y': return qwertyScanOfY;
    case 'z': return qwertyScanOfZ;
    }
    const int scan = scanOf(character);
    return scan >= scanOfOne && scan <= scanOfSharpS ? scan::altOne + scan - scanOfOne : scan;
}

WindowEvent characterEvent(int scan, int character) {
    return {scan, character, EventCode::Character, EventKind::Character};
}

std::optional<WindowEvent> typedCharacter(KeyPress key) {
    const int code = static_cast<unsigned char>(key.character);
    if (key.control || code < ' ')
        return std::nullopt;
    if (!key.alt)
        return characterEvent(scanOf(key.character), code);
    const bool keypadDigit = key.keypad && base::isDigit(key.character);
    return WindowEvent{altScanOf(key.character), code, EventCode::AltKey,
                       keypadDigit ? EventKind::AltKeyDown : EventKind::AltCharacter};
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
        return WindowEvent{scan::controlRight, 39, EventCode::SpecialKey, EventKind::KeyDown};
    for (const SpecialKey& special : specialKeys) {
        if (special.key == key.key)
            return WindowEvent{special.scan, special.virtualKey, EventCode::SpecialKey, EventKind::KeyDown};
    }
    // A key that rests on the keyboard must not fill a field or run through a whole mask.
    if (key.repeated)
        return std::nullopt;
    switch (key.key) {
    case Key::Character: return typedCharacter(key);
    case Key::Enter: return characterEvent(scan::enterKey, enterCharacter);
    case Key::Escape: return characterEvent(scan::escapeKey, escapeCharacter);
    case Key::Backspace: return characterEvent(scan::backspace, backspaceCharacter);
    case Key::Tab: return WindowEvent{scan::tab, 0, EventCode::SpecialKey, EventKind::Character};
    default: return std::nullopt;
    }
}

}
