#pragma once

#include "mask/screen/colours.h"
#include "mask/screen/geometry.h"

namespace mask {

/// Fills a rectangle of pixels.
void eboxf(PixelBox box, Colour colour);

/// Draws a line one pixel wide, both ends included.
void Lmline(Pixel from, Pixel to, Setting colour);
void Lmline(Pixel from, Pixel to, Colour colour);

/// Draws the outline of a rectangle.
void drawOutline(PixelBox box, Setting colour);

/// Draws the left and top edge of a rectangle in one colour, the right and bottom edge in another.
void drawBevel(PixelBox box, Setting upperLeft, Setting lowerRight);

/// Fills a block of cells, clipped to the mask area. With the default colour it clears the block.
void Lmfill(CellArea area, Setting colour = Setting::Background);

/// What `Lmumra` draws. A mask file gives it as a mode: 0 or less, 1, and 2 or more.
enum class Shape { Filled, Line, Outline };

/// The centre of a cell, moved by some pixels.
struct CellPoint {
    Cell cell;
    Pixel offset{};
};

/// Draws a line, an outline or a filled box between the centres of two cells.
void Lmumra(CellPoint from, CellPoint to, Setting colour, Shape shape);

/// Draws an empty window with its frame and shadow.
void Lmfens(CellArea area);

enum class BoxPart {
    FaceAndFrame, ///< mode 0
    Frame,        ///< mode 1
};

/// Draws a raised box. For one that holds text see `drawTextBox`.
void Lmphel(CellArea area, BoxPart part);
void drawRaisedBox(PixelBox box, BoxPart part);

}
