#pragma once

// The fixed windows of the screen.

#include "forms/plot/graphics.h"
#include "mask/screen/buttons.h"

#include <optional>

namespace forms {

/// Clears the rows from `firstRow` down to the status line.
void clearTextArea(int firstRow);

/// Clears the graphics window and draws its raised frame and its size button.
void drawSketchFrame(WindowPlace place, bool enlarged);

/// The button that enlarges the sketch; none when it fills the screen anyway.
std::optional<mask::Button> enlargeButton(WindowPlace place);

/// The offset in pixels from the middle of a cell to its upper or lower edge.
int halfRowPixels();

/// A line of information in the middle of the screen.
class InfoLine {
public:
    /// Clears it; the next text gets a fresh box.
    void Winclr();
    /// Lets the texts start `offset` columns right of the box's first.
    void Locate(int offset) { offset_ = offset; }
    /// Shows a text.
    void Wrtxti(TextNumber text);

private:
    int offset_ = 0;
    bool boxDrawn_ = false;
};

}
