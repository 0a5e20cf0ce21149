/*
 * Draws filled boxes, lines and frames by way of two host calls, `fill` and `line`. Functions that
 * take a `Setting` look up its palette colour at the time of drawing, so a reloaded configuration
 * shows in what is drawn next. Later strokes cover earlier ones, and the frames and windows rely
 * on that order. `Lmfill` clips to the mask area; the other functions pass their pixels on as they
 * are.
 */
#include "mask/screen/drawing.h"

#include "platform/host.h"

#include <algorithm>

namespace mask {
namespace {

Pixel pixelOf(CellPoint point) {
    const PixelBox cell = Lmxypi(span(point.cell, 1));
    // In a cell of 8 by 16 pixels the centre is 4 to the right and 7 down from the top left pixel,
    // before the offset is added.
    return {cell.left + pixcelw() / 2 + point.offset.x, cell.top + pixcelh() / 2 - 1 + point.offset.y};
}

}

void eboxf(PixelBox box, Colour colour) {
    // The cast carries the palette index over, so both enumerations must number their colours
    // alike.
    platform::host().fill(box, static_cast<platform::Colour>(colour));
}

void Lmline(Pixel from, Pixel to, Colour colour) {
    platform::host().line(from, to, static_cast<platform::Colour>(colour));
}

void Lmline(Pixel from, Pixel to, Setting colour) {
    Lmline(from, to, colourOf(colour));
}

void drawBevel(PixelBox box, Setting upperLeft, Setting lowerRight) {
    Lmline({box.left, box.top}, {box.right, box.top}, upperLeft);
    Lmline({box.left, box.top}, {box.left, box.bottom}, upperLeft);
    // Drawn after the upper left pair, so the top right and bottom left corner pixels take the
    // `lowerRight` colour.
    Lmline({box.left, box.bottom}, {box.right, box.bottom}, lowerRight);
    Lmline({box.right, box.top}, {box.right, box.bottom}, lowerRight);
}

void drawOutline(PixelBox box, Setting colour) {
    drawBevel(box, colour, colour);
}

void Lmfill(CellArea area, Setting colour) {
    const PixelBox wanted = Lmxypi(area);
    const PixelBox limit = pixarea();
    const PixelBox box{std::max(wanted.left, limit.left), std::max(wanted.top, limit.top),
                       std::min(wanted.right, limit.right), std::min(wanted.bottom, limit.bottom)};
    // A block wholly outside the mask area ends up with its edges crossed and is not drawn.
    if (box.left <= box.right && box.top <= box.bottom)
        eboxf(box, colourOf(colour));
}

void Lmumra(CellPoint from, CellPoint to, Setting colour, Shape shape) {
    const Pixel first = pixelOf(from);
    const Pixel second = pixelOf(to);
    const PixelBox box{first.x, first.y, second.x, second.y};
    switch (shape) {
    case Shape::Filled: return eboxf(box, colourOf(colour));
    case Shape::Line: return Lmline(first, second, colour);
    case Shape::Outline: return drawOutline(box, colour);
    }
}

void Lmfens(CellArea area) {
    constexpr int shadowDepth = 9;
    constexpr int frameWidth = 4;
    const PixelBox box = Lmxypi(area);
    const Colour shadow = colourOf(Setting::DarkEdge);
    // The shadow goes first, because the window's face then covers the pixels where they overlap.
    // It starts half a cell below the top and one cell in from the left, which makes the window
    // seem to float.
    eboxf({box.right, box.top + pixcelh() / 2, box.right + pixcelw(), box.bottom + shadowDepth}, shadow);
    eboxf({box.left + pixcelw(), box.bottom, box.right + pixcelw(), box.bottom + shadowDepth}, shadow);
    Lmfill(area);
    drawBevel(box, Setting::LightEdge, Setting::DarkEdge);
    drawBevel(grown(box, -frameWidth), Setting::DarkEdge, Setting::LightEdge);
}

void drawRaisedBox(PixelBox box, BoxPart part) {
    if (part == BoxPart::FaceAndFrame)
        eboxf(box, colourOf(Setting::BoxFace));
    // The two bevels differ by one pixel at the right and bottom, so the dark edge is two pixels
    // thick there. The outline then lies one pixel outside the box.
    drawBevel({box.left, box.top, box.right - 1, box.bottom - 1}, Setting::LightEdge, Setting::DarkEdge);
    drawBevel(box, Setting::LightEdge, Setting::DarkEdge);
    drawOutline(grown(box, 1), Setting::Background);
}

void Lmphel(CellArea area, BoxPart part) {
    drawRaisedBox(Lmxypi(area), part);
}

}
