/*
 * Draws a scroll bar and moves its thumb with the mouse, repainting only when the thumb reaches
 * another row.
 */
#include "mask/screen/scroll_bar.h"

#include "mask/screen/buttons.h"
#include "mask/screen/drawing.h"
#include "mask/screen/mouse.h"

#include <algorithm>

namespace mask {
namespace {

void drawArrowButton(Cell cell, Arrow arrow) {
    const PixelBox box = Lmxypi(span(cell, 2));
    drawRaisedFace(box);
    Lmpfei(arrow, {box.left, box.top});
}

}

void Lmbaum(const ScrollBar& bar) {
    drawOutline(Lmxypi(bar.area()), Setting::ButtonOutline);
}

void Lmbalk(const ScrollBar& bar) {
    Lmfill(bar.track(), Setting::DarkEdge);
    drawArrowButton({bar.topRow, bar.column}, Arrow::Up);
    drawArrowButton({bar.bottomRow, bar.column}, Arrow::Down);
    Lmbaum(bar);
}

void Lmbalk(const ScrollBar& bar, int thumbRow) {
    // Filling the whole track also wipes the thumb from its former row; the arrow rows lie outside
    // the track.
    Lmfill(bar.track(), Setting::DarkEdge);
    drawRaisedFace(Lmxypi(span({thumbRow, bar.column}, 2)));
    Lmbaum(bar);
}

int dragThumb(const ScrollBar& bar, int thumbRow) {
    Lmdrag([&](Pixel mouse) {
        // Keeps the thumb off the arrow rows: with topRow 5 and bottomRow 15, a mouse in row 2
        // gives 6 and one in row 20 gives 14.
        const int row = std::max(bar.topRow + 1, std::min(cellAt(mouse).row, bar.bottomRow - 1));
        if (row != thumbRow) {
            thumbRow = row;
            Lmbalk(bar, thumbRow);
        }
    });
    return thumbRow;
}

}
