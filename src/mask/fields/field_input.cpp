#include "mask/fields/field_input.h"

#include "base/text.h"
#include "mask/screen/status_line.h"
#include "mask/services.h"
#include "mask/window/events.h"

namespace mask {
namespace {

EditKey specialKey(int scanCode) {
    switch (scanCode) {
    case scan::tab: return EditKey::Tab;
    case scan::insert: return EditKey::Insert;
    case scan::del: return EditKey::Delete;
    case scan::home: return EditKey::Home;
    case scan::end: return EditKey::End;
    case scan::controlRight: return EditKey::TextEnd;
    case scan::left: return EditKey::Left;
    case scan::right: return EditKey::Right;
    case scan::up: return EditKey::Up;
    case scan::down: return EditKey::Down;
    case scan::pageUp: return EditKey::PageUp;
    case scan::pageDown: return EditKey::PageDown;
    case scan::f1: return EditKey::Help;
    default: return EditKey::Unknown;
    }
}

FieldInput characterKey(const WindowEvent& event) {
    constexpr int escape = 27;
    // A menu command has no character; it gives the code of the key that it stands for as its scan code.
    switch (event.character != 0 ? event.character : event.scan) {
    case '\r': return EditKey::Enter;
    case '\b': return EditKey::Backspace;
    case escape: return EditKey::Escape;
    default: break;
    }
    if (event.character < ' ')
        return EditKey::Unknown;
    return TypedCharacter{static_cast<char>(event.character)};
}

FieldInput altKey(const WindowEvent& event) {
    const char letter = base::toUpper(static_cast<char>(event.character));
    if ((letter >= 'A' && letter <= 'Z') || base::isDigit(letter) || letter == "ß"_cp[0])
        return Hotkey{letter};
    return EditKey::Unknown;
}

}

FieldInput Reakbd(std::string_view fieldText) {
    for (;;) {
        Lmtime();
        const WindowEvent event = waitevent(fieldText);
        switch (event.code) {
        case EventCode::Character: return characterKey(event);
        case EventCode::SpecialKey: return specialKey(event.scan);
        case EventCode::AltKey: return altKey(event);
        case EventCode::Mouse: return reamau();
        case EventCode::Pasted: return PastedText{event.text};
        case EventCode::BoundToReaction: return NewBinding::Reaction;
        case EventCode::BoundToFixedValue: return NewBinding::FixedValue;
        case EventCode::ProjectChanged: return ProjectChange{};
        case EventCode::SaveRequested: services().save(); break;
        case EventCode::Tick: break;
        }
    }
}

}
