#pragma once

// The information box that stands on the screen while a beam is calculated or listed.

#include "forms/texts/text_number.h"

namespace beam {

/// One line of a box that has `lineCount` lines.
struct ProgressLine {
    int lineCount = 0;
    int line = 0; ///< from 1
};

/// Clears the screen and shows one line of information in its middle (mode 1).
void Anzeig(forms::TextNumber information);

/// Clears the screen and draws a box with one text on each line (mode 2). Counters follow 29 columns behind.
void Anzeig(forms::TextRange lines);

/// The first screen row below the box of mode 2 with `lineCount` lines.
int rowBelowBox(int lineCount);

/// Writes a counter into a line of that box (mode 3).
void Anzeig(ProgressLine where, int counter);

}
