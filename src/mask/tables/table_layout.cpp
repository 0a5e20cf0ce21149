#include "mask/tables/table_layout.h"

#include "base/text.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"
#include "mask/tables/mask_file.h"

#include <algorithm>

namespace mask {
namespace {

constexpr Setting frameColours[] = {Setting::ButtonOutline, Setting::DarkEdge, Setting::ButtonOutline};
constexpr int frameWidth = std::ssize(frameColours);

PixelBox pixelsOfRows(const TableLayout& layout, int first, int last) {
    return Lmxypi({first, layout.column, last - first + 1, layout.width});
}

void drawFrame(const TableLayout& layout) {
    PixelBox box = pixelsOfRows(layout, layout.bar().topRow, layout.bar().bottomRow);
    box.top -= layout.raisedTop ? 1 : 0;
    box.bottom += layout.lowerBottom ? 1 : 0;
    for (const Setting colour : frameColours) {
        drawOutline(box, colour);
        box = grown(box, -1);
    }
}

/// Draws a line from frame to frame through the middle of a row.
void drawRule(const TableLayout& layout, int row, Setting colour) {
    const PixelBox box = pixelsOfRows(layout, row, row);
    const int y = (box.top + box.bottom) / 2;
    Lmline({box.left + frameWidth, y}, {box.right - frameWidth, y}, colour);
}

void drawRules(const TableLayout& layout) {
    if (layout.headingRows > 0)
        drawRule(layout, layout.rowArea().row - 1, Setting::ButtonOutline);
    if (layout.raisedTop)
        drawRule(layout, layout.bar().topRow, Setting::DarkEdge);
    if (layout.lowerBottom)
        drawRule(layout, layout.bar().bottomRow - 1, Setting::LightEdge);
}

void drawHeadings(const TableLayout& layout) {
    const int count = std::min(layout.headingRows, static_cast<int>(layout.headings.size()));
    for (int line = count; line >= 1; --line) {
        const std::string_view text = base::beforeNul(layout.headings[line - 1]);
        if (line == 1 && layout.titleWidth > 0)
            Lmtueb({layout.row + 1, layout.column + layout.titleOffset}, layout.titleWidth, text);
        else
            Fnw({layout.row + line, layout.column + 1}, base::padded(text, layout.width - 3));
    }
}

}

TableLayout TableLayout::ofCurrentMask() {
    constexpr int raisedTopFlag = 1000;
    constexpr int lowerBottomFlag = 100;
    const auto cells = [](int parameter) { return std::clamp(mskpar(parameter), 0, screenColumns); };
    const int rowsAndFlags = mskpar(5);
    TableLayout layout{.row = cells(1),
                       .column = cells(2),
                       .headingRows = cells(3),
                       .width = cells(4),
                       .visibleRows = std::clamp(rowsAndFlags % lowerBottomFlag, 1, screenRows),
                       .raisedTop = rowsAndFlags >= raisedTopFlag,
                       .lowerBottom = rowsAndFlags % raisedTopFlag >= lowerBottomFlag,
                       .titleOffset = cells(6),
                       .titleWidth = cells(7),
                       .scrollBar = mskpar(8) == 0};
    for (int line = 1; line <= layout.headingRows; ++line)
        layout.headings.push_back(msktxt(line));
    return layout;
}

CellArea TableLayout::rowArea() const {
    return {row + headingRows + 2, column + 2, visibleRows, width - 5};
}

ScrollBar TableLayout::bar() const {
    return {.column = column + width - 2,
            .topRow = row - (raisedTop ? 1 : 0) + (headingRows == 0 ? 1 : 0),
            .bottomRow = rowArea().lastRow() + 1 + (lowerBottom ? 1 : 0)};
}

void Tabrahm(const TableLayout& layout) {
    drawFrame(layout);
    drawRules(layout);
    if (layout.scrollBar) {
        Lmbalk(layout.bar());
        Lmbalk(layout.bar(), layout.bar().topRow + 1);
    }
    drawHeadings(layout);
}

}
