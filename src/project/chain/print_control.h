#pragma once

// A program's print control. The output mode and the open list are the file layer's, in `files::SessionFiles`.

#include "project/chain/chain_state.h"

namespace project {

/// The control integer that is 1 while the position may only be viewed: it is neither saved nor printed.
inline constexpr int viewOnlyControl = 27;

struct PrintSettings : PrintValues {
    base::Array1<int, 50> table;
    int lineCount = 24;
};

class Session;

/// `Druint`: control integer `number` (1 to 40) of a print control.
inline int& Druint(PrintValues& print, int number) {
    return print.controls[number];
}
inline int Druint(const PrintValues& print, int number) {
    return print.controls[number];
}

/// `Drupar`: the print control of the session's program, which its chain hands on.
PrintSettings& Drupar(Session& session);
const PrintSettings& Drupar(const Session& session);

/// Takes the values that the screen configuration holds for the print control.
void configurePrintControl(PrintSettings& print);

/// Sets the output mode of the session's program and of the chain that it starts.
void chooseOutput(Session& session, files::OutputMode mode);

}
