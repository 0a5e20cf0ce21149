#include "mask/window/events.h"

#include "family/resources/help_pages.h"
#include "family/services/messages.h"
#include "mask/screen_record.h"
#include "mask/services.h"
#include "mask/window/keyboard.h"
#include "mask/window/window.h"
#include "platform/process.h"

#include <utility>

namespace mask {

namespace {

using platform::MouseAction;

constexpr std::size_t longestCopy = 79;
constexpr std::size_t longestPaste = 80;

std::optional<platform::MouseEvent>& pendingMouse() {
    return screenRecord().pendingMouse;
}

std::optional<WindowEvent> paste() {
    const std::optional<std::string> text = platform::host().clipboardText();
    if (!text)
        return std::nullopt;
    return PastedText{text->substr(0, longestPaste)};
}

std::optional<WindowEvent> changeProject() {
    if (!services().changeProject())
        return std::nullopt;
    return ProjectChange{};
}

WindowEvent copyBinding() {
    services().requestBindingCopy();
    return EditKey::Enter;
}

std::optional<WindowEvent> chooseBinding() {
    const int number = services().chooseBinding();
    if (number == 0)
        return std::nullopt;
    return number < 0 ? NewBinding::FixedValue : NewBinding::Reaction;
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
    case Command::Escape: return EditKey::Escape;
    case Command::Paste: return paste();
    case Command::FieldHelp: return EditKey::Help;
    case Command::Save: return SaveRequest{};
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

    std::optional<WindowEvent> operator()(platform::Tick) const { return Tick{}; }

    std::optional<WindowEvent> operator()(platform::CloseRequest) const { return EditKey::Escape; }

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
        return MouseChange{};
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

bool isKey(const WindowEvent& event) {
    return std::holds_alternative<EditKey>(event) || std::holds_alternative<TypedCharacter>(event) ||
           std::holds_alternative<Hotkey>(event);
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
