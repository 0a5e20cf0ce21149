#pragma once

#include "mask/screen/cell.h"

namespace mask {

/// A scroll bar two columns wide, with an arrow button in its top row and one in its bottom row.
struct ScrollBar {
    int column = 0;
    int topRow = 0;
    int bottomRow = 0;

    constexpr CellArea area() const { return {topRow, column, bottomRow - topRow + 1, 2}; }
    constexpr CellArea track() const { return {topRow + 1, column, bottomRow - topRow - 1, 2}; }
};

/// Frames the bar.
void Lmbaum(const ScrollBar& bar);

/// Draws the arrows, the empty track and the frame.
void Lmbalk(const ScrollBar& bar);

/// Draws the track with a thumb of one row.
void Lmbalk(const ScrollBar& bar, int thumbRow);

/// Lets a thumb of one row follow the mouse until its button is released, and returns the row it has reached.
int dragThumb(const ScrollBar& bar, int thumbRow);

}
