#pragma once

// The running program's print control. The output mode and the open list are in `files::comdru()`.

#include "project/chain/chain_state.h"

namespace project {

/// The control integer that is 1 while the position may only be viewed: it is neither saved nor printed.
inline constexpr int viewOnlyControl = 27;

struct PrintSettings : PrintValues {
    base::Array1<int, 50> table;
    int lineCount = 24;
};

/// The process's print control, to read and to set.
PrintSettings& Drupar();

/// Control integer 1 to 40, to read and to set.
int& Druint(int number);

/// Takes the values that the screen configuration holds for the print control.
void configurePrintControl();

/// Sets the output mode of this program and of the chain that it starts.
void chooseOutput(files::OutputMode mode);

}
