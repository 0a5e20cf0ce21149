/*
 * Declares the menu bar and the explicit command numbers that its items carry as plain ints, so a
 * number must stay unique.
 */
#pragma once

#include "platform/host.h"

#include <vector>

namespace family {

/// The commands of the programs' menu bar.
enum class Command {
    Escape = 108,
    Copy = 109,
    Paste = 110,
    FieldHelp = 111,
    KeyHelp = 112,
    Calculator = 113,
    ProgramHelp = 115,
    Save = 118,
    ChangeProject = 119,
    LoadTransfer = 120,
    CopyBinding = 121,
    LoadTransferHelp = 124,
    GeneralHelp = 126,
    About = 127,
};

[[nodiscard]] std::vector<platform::Menu> menuBar();

}
