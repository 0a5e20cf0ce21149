#pragma once

#include "mask/screen/buttons.h"

#include <string_view>

namespace mask {

/// What the clock field shows. An activity word is shown once; then the clock comes back.
enum class ClockMode {
    Time = 0,
    Date = 1,
    LoadingProgram = 2, ///< "LADE PRG"
    Calculating = 3,    ///< "BERECHNG"
    ReadingData = 4,    ///< "LESE DAT"
    Printing = 5,       ///< "AUSDRUCK"
};

/// Starts a mask: clears rows 1 to 24 and, the first time, draws the status line.
void Eas();

/// Draws the lines above the mask and above the status line.
void Easlin();

/// Brings the clock field up to date.
void Lmtime();

/// Sets the clock mode and shows it at once (engine parameter 5).
void setClockMode(ClockMode mode);

/// Writes into the long sunken field of the status line (row 25, column 27, 43 wide).
void showStatus(std::string_view text);

/// Labels the status field " Plan Nr. : " in plan mode and " Position : " otherwise.
void setPlanMode(bool planMode);

/// Draws the button on which `Endc` stops.
void drawOnwardButton(ButtonLook look);

/// The status line's buttons: clock or date, back to the first field, and on to the end of the mask.
constexpr CellArea clockButton{statusRow, 1, 1, 10};
constexpr CellArea backButton{statusRow, 71, 1, 5};
constexpr CellArea onwardButton{statusRow, 76, 1, 5};

}
