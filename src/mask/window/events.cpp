#include "mask/window/events.h"

#include "family/resources/help_pages.h"
#include "family/services/messages.h"
#include "mask/services.h"
#include "mask/window/keyboard.h"
#include "mask/window/window.h"
#include "platform/process.h"
#include "platform/process_record.h"

#include <utility>

namespace mask {

namespace {

using platform::MouseAction;

constexpr std::size_t longestCopy = 79;
constexpr std::size_t longestPaste = 80;

/// The mouse event that `mousestate` has not reported yet.
struct PendingMouse {
    std::optional<platform::MouseEvent> event;
};

std::optional<platform::MouseEvent>& pendingMouse() {
    return platform::processRecord<PendingMouse>().event;
}

WindowEvent escapeEvent() {
    return {scan::escapeCommand, 0, EventCode::Character, EventKind::Close};
}

WindowEvent fieldHelpEvent() {
    WindowEvent event = eventOf({platform::Key::F1}).value();
    event.kind = EventKind::HelpCommand;
    return event;
}

std::optional<WindowEvent> paste() {
    const std::optional<std::string> text = platform::host().clipboardText();
    if (!text)
        return std::nullopt;
    return WindowEvent{scan::enterCommand, 0, EventCode::Pasted, EventKind::Paste, text->substr(0, longestPaste)};
}

std::optional<WindowEvent> changeProject() {
    if (!services().changeProject())
        return std::nullopt;
    return WindowEvent{scan::escapeCommand, 0, EventCode::ProjectChanged, EventKind::ProjectChange};
}

WindowEvent copyBinding() {
    services().requestBindingCopy();
    return {scan::enterCommand, '\r', EventCode::Character, EventKind::Reaction};
}

std::optional<WindowEvent> chooseBinding() {
    const int number = services().chooseBinding();
    if (number == 0)
        return std::nullopt;
    if (number < 0)
        return WindowEvent{scan::enterCommand, 0, EventCode::BoundToFixedValue, EventKind::FixedValue};
    return WindowEvent{scan::enterCommand, 0, EventCode::BoundToReaction, EventKind::Reaction};
}

void startCalculator() {
    for (const std::string_view name : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"}) {
        if (platform::startDesktopProgram(name))
            return;
    }
}

/// Carries out a menu command, and gives the event that the masks get of it.
std::optional<WindowEvent> frameproc(Command command, std::string_view fieldText) {
    switch (command) {
    case Command::Escape: return escapeEvent();
    case Command::Paste: return paste();
    case Command::FieldHelp: return fieldHelpEvent();
    case Command::Save: return WindowEvent{0, 0, EventCode::SaveRequested, EventKind::Save};
    case Command::ChangeProject: return changeProject();
    case Command::LoadTransfer: return chooseBinding();
    case Command::CopyBinding: return copyBinding();
    case Command::Copy: platform::host().setClipboardText(fieldText.substr(0, longestCopy)); break;
    case Command::Calculator: startCalculator(); break;
    case Command::KeyHelp: family::showHelpPage(family::HelpPage::Keys); break;
    case Command::LoadTransferHelp: family::showHelpPage(family::HelpPage::LoadTransfer); break;
    case Command::GeneralHelp: family::showHelpPage(family::HelpPage::General); break;
    case Command::ProgramHelp: family::showHelpPage(family::helpPageOf(tes_mqw().programCode)); break;
    case Command::About: family::AboutTessoraQuickWinDlg(tes_mqw().programCode); break;
    }
    return std::nullopt;
}

bool keyWorksWhileGreyed(Command command) {
    return command == Command::Copy || command == Command::Paste || command == Command::ChangeProject;
}

/// Turns an event of the host into the masks' event, if it makes one.
struct childproc {
    std::string_view fieldText;

    std::optional<WindowEvent> operator()(platform::Tick) const { return WindowEvent{}; }

    std::optional<WindowEvent> operator()(platform::CloseRequest) const { return escapeEvent(); }

    std::optional<WindowEvent> operator()(platform::MenuChoice choice) const {
        // The item may have been greyed since it was chosen.
        const auto command = static_cast<Command>(choice.command);
        return isEnabled(command) ? frameproc(command, fieldText) : std::nullopt;
    }

    std::optional<WindowEvent> operator()(platform::KeyPress key) const {
        const std::optional<Command> command = commandOf(key);
        if (!command)
            return eventOf(key);
        return isEnabled(*command) || keyWorksWhileGreyed(*command) ? frameproc(*command, fieldText) : std::nullopt;
    }

    std::optional<WindowEvent> operator()(platform::MouseEvent mouse) const {
        pendingMouse() = mouse;
        return WindowEvent{0, 0, EventCode::Mouse, EventKind::Mouse};
    }
};

MouseButton buttonOf(const platform::MouseEvent& event) {
    switch (event.action) {
    case MouseAction::Move:
        return event.pointer.leftDown && !event.pointer.rightDown ? MouseButton::Left : MouseButton::Moved;
    case MouseAction::LeftDown: return MouseButton::Left;
    case MouseAction::RightUp: return MouseButton::Right;
    case MouseAction::LeftUp:
    case MouseAction::RightDown: break;
    }
    return MouseButton::None;
}

}

WindowEvent waitevent(std::string_view fieldText) {
    pendingMouse().reset();
    while (true) {
        if (std::optional<WindowEvent> event = std::visit(childproc{fieldText}, platform::host().waitEvent()))
            return std::move(*event);
    }
}

MouseState mousestate() {
    if (const std::optional<platform::MouseEvent> event = std::exchange(pendingMouse(), std::nullopt))
        return {event->pointer.position, buttonOf(*event)};
    const platform::Pointer pointer = platform::host().pointer();
    if (pointer.rightDown)
        return {pointer.position, MouseButton::Right};
    return {pointer.position, pointer.leftDown ? MouseButton::Left : MouseButton::None};
}

}
