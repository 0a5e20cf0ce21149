#pragma once

#include "platform/dialog.h"
#include "platform/script.h"

namespace platform {

/// Does to a dialog what a user would. Gives the button's index when the action closes the dialog. Throws
/// `ScriptError` for what no user could do, such as pressing a greyed button.
std::optional<int> perform(const step::DialogAction& action, Dialog& dialog);

/// Everything that can be read in the dialog, line by line.
[[nodiscard]] std::string visibleText(const Dialog& dialog);

}
