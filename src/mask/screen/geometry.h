#pragma once

#include "mask/screen/cell.h"
#include "platform/graphics.h"

namespace mask {

/// A place in the drawing area, or a distance in it; y grows downward.
using Pixel = platform::Point;

/// A rectangle of pixels; all four edges belong to it.
using PixelBox = platform::Rect;

/// The box with `margin` more pixels on every side; a negative margin shrinks it.
constexpr PixelBox grown(PixelBox box, int margin) {
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

int pixels();  ///< width of the drawing area
int pixypix(); ///< height of the drawing area
int pixcelw(); ///< width of a cell
int pixcelh(); ///< height of a cell
int pixmarl(); ///< margin left of the mask area
int pixmart(); ///< margin above the mask area

/// The pixels of the mask area.
PixelBox pixarea();

/// The pixels of a block of cells.
PixelBox Lmxypi(CellArea area);

/// The cell that holds a pixel; outside the mask area, the nearest one.
Cell cellAt(Pixel pixel);

/// An x and a y of the 640 x 350 drawing space of mask files, in pixels.
int dostoqw(int x);
int dostoqy(int y);

}
