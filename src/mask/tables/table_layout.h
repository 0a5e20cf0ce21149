#pragma once

#include "mask/screen/scroll_bar.h"

#include <string>
#include <vector>

namespace mask {

/// Where a table stands; P1 to P8 are the parameters of its mask.
struct TableLayout {
    int row = 0;              ///< P1: the frame's top row; the headings start below it
    int column = 0;           ///< P2
    int headingRows = 0;      ///< P3
    int width = 0;            ///< P4, scroll bar included
    int visibleRows = 0;      ///< P5
    bool raisedTop = false;   ///< P5 + 1000: one more row above, with a line
    bool lowerBottom = false; ///< P5 + 100: one more row below, with a line
    int titleOffset = 0;      ///< P6
    int titleWidth = 0;       ///< P7: above 0, the first heading is a boxed title
    bool scrollBar = true;    ///< P8 = 0
    std::vector<std::string> headings;

    /// From the parameters and lines of the current mask.
    static TableLayout ofCurrentMask();

    /// The cells of the visible data rows.
    CellArea rowArea() const;

    ScrollBar bar() const;
};

/// Draws a table's frame, headings and scroll bar.
void Tabrahm(const TableLayout& layout);

}
