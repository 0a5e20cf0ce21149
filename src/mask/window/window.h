#pragma once

#include "family/resources/menu.h"
#include "platform/host.h"

#include <optional>
#include <set>
#include <string>

namespace mask {

using family::Command;

struct WindowState {
    /// 0 to 4: it chooses the pixel offsets of texts and glyphs. -1 asks the program to end at start-up.
    int resolutionClass = 0;
    platform::WindowLayout layout;
    std::string programCode;
    /// While it is set, the project dialog only shows the current project.
    bool projectChangeLocked = true;
    std::set<Command> greyedCommands;
};

/// The process's window.
WindowState& tes_mqw();

struct WindowSetup {
    std::string title;
    /// Such as "K.517".
    std::string programCode;
    /// The position whose input is only to be listed: a notice is shown in place of the window.
    std::optional<std::string> listedPosition;
};

/// Opens the window with the size from tessora.ini, its title, its menu and a font that fits the cells.
void iniqwwin(const WindowSetup& setup);

/// Lowers the resolution class in tessora.ini and bconf when the screen is too small for it. It never raises it.
void iniqwres();

/// Closes the window, before the program ends or chains.
void Endmsk();

/// Enables or greys a menu command. F11, Ctrl+L and Ctrl+I follow their commands; the other keys always work.
void menuenab(Command command, bool enabled);

/// `menuenab` for the save command.
void menusave(bool enabled);

[[nodiscard]] bool isEnabled(Command command);

}
