#pragma once

// The masks of the general mask file HORZ.MSK, and the fixed places of the screen that go with them.

#include "mask/screen/cell.h"

#include <string_view>

namespace project {

struct ProgramState;

enum class MenuMask {
    NameField = 5,
    PickList = 7,
    NewPosition = 13,
    MainMenu = 19,
    Modify = 32,
    Copy = 33,
    Calculate = 44,
    Output = 70,
    DescriptionTable = 300,
    DescriptionHints = 301,
    SaveRefused = 400,
};

enum class MessageMask {
    NotFound = 100,
    CannotCreate = 101,
    NotAName = 102, ///< blank, or with a wildcard
    CannotCopy = 104,
    WriteProtected = 401,
};

/// The parameters of the name field's mask.
struct NameFieldMask {
    mask::Cell label;   ///< P1 and P2
    int labelWidth = 0; ///< P4; the field follows the label

    static NameFieldMask ofCurrentMask();
};

/// The parameters of the main menu's mask.
struct MainMenuMask {
    mask::Cell projectLine; ///< P1 and P2: the line that names the drive and the project

    static MainMenuMask ofCurrentMask();
};

/// The parameters of the mask of hints beside the description.
struct DescriptionHintsMask {
    /// P4, its count of lines. They come in pairs: row, column and width of a hint, then its text.
    int lineCount = 0;

    static DescriptionHintsMask ofCurrentMask();
};

/// Draws a mask, in its wording for plans where the program needs that, and makes it the current one.
void showMask(const ProgramState& program, MenuMask which);

/// Shows a message box, likewise.
void showMessage(const ProgramState& program, MessageMask which);

/// Clears the screen, draws a dialogue's mask and the label of its name field, and tells where the field stands.
mask::Cell showNameDialogue(const ProgramState& program, MenuMask which);

/// Writes the name into the status line.
void showPositionName(std::string_view name);

}
