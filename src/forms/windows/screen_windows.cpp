/*
 * Draws the fixed parts of the screen: the cleared text area, the frame of the sketch with its
 * size button, and the information line. The functions compute cell areas from the screen's
 * dimensions and keep no state. InfoLine remembers whether its box is drawn, so that several texts
 * can share it until Winclr.
 */
#include "forms/windows/screen_windows.h"

#include "forms/texts/text_table.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"

#include <utility>

namespace forms {
namespace {

using mask::Setting;

constexpr Setting windowColour = Setting::DarkEdge;
/// Fine lines need the light ground of a field.
constexpr Setting sketchColour = Setting::FieldFace;
constexpr mask::Cell sizeButtonCell{.row = 2, .column = mask::screenColumns - 3};
constexpr mask::CellArea infoBox =
    mask::span({mask::screenRows / 2, mask::screenColumns / 4 - 4}, mask::screenColumns / 2 + 9);

/// Four lines, `reach` pixels outside the middles of the area's corner cells.
void drawEdges(mask::CellArea area, mask::Pixel reach, Setting leftAndTop, Setting rightAndBottom) {
    // Offsets count from the middle of a cell, with y growing downward.
    const mask::CellPoint topLeft{area.origin(), {-reach.x, -reach.y}};
    const mask::CellPoint topRight{{area.row, area.lastColumn()}, {reach.x, -reach.y}};
    const mask::CellPoint bottomLeft{{area.lastRow(), area.column}, {-reach.x, reach.y}};
    const mask::CellPoint bottomRight{{area.lastRow(), area.lastColumn()}, reach};
    mask::Lmumra(topLeft, bottomLeft, leftAndTop, mask::Shape::Line);
    mask::Lmumra(topLeft, topRight, leftAndTop, mask::Shape::Line);
    // These two lines come last, so their colour wins at the corners that they share with the
    // first two.
    mask::Lmumra(topRight, bottomRight, rightAndBottom, mask::Shape::Line);
    mask::Lmumra(bottomLeft, bottomRight, rightAndBottom, mask::Shape::Line);
}

}

void clearTextArea(int firstRow) {
    // Stops on the row above the status line: with the status line on row 25, a first row of 5
    // clears 20 rows, 5 to 24. The last column stays untouched.
    mask::Lmfill({firstRow, 1, mask::statusRow - firstRow, mask::screenColumns - 1}, windowColour);
}

void drawSketchFrame(WindowPlace place, bool enlarged) {
    // The area runs from row 2 to the window's last row, and from its first column to the last but
    // one of the screen.
    const mask::CellArea area{2, place.column, place.lastRow() - 1, mask::screenColumns - place.column};
    const mask::Pixel reach{mask::pixels() / (2 * mask::screenColumns), halfRowPixels()};
    mask::Lmfill(area, sketchColour);
    drawEdges(area, reach, Setting::DarkEdge, Setting::LightEdge);
    // A second outline one pixel further in, with its own pair of colours, gives the edge its
    // depth.
    drawEdges(area, {reach.x - 1, reach.y - 1}, Setting::ButtonOutline, Setting::ButtonFace);

    // The button lies in the corner of the area, so it has to be drawn after the fill.
    if (enlarged)
        mask::Lmknop({sizeButtonCell, 3, " > ", 2}, mask::ButtonLook::Pressed);
    else if (const auto button = enlargeButton(place))
        mask::Lmknop(*button);
}

std::optional<mask::Button> enlargeButton(WindowPlace place) {
    // Callers must expect no button here: a window with all the screen's rows cannot grow.
    if (place.rows >= mask::screenRows)
        return std::nullopt;
    return mask::Button{sizeButtonCell, 3, " < ", 2};
}

int halfRowPixels() {
    // Rounded up, so an odd height is covered too: 17 pixels give 9, 16 give 8.
    return (mask::pixcelh() + 1) / 2;
}

void InfoLine::Winclr() {
    mask::Lmfill(mask::span(infoBox.origin(), infoBox.columns - 1), windowColour);
    boxDrawn_ = false;
}

void InfoLine::Wrtxti(TextNumber text) {
    const std::string line = Extqel(text);
    // A number without a text leaves the line as it is and draws no box.
    if (line.empty())
        return;
    // The face is drawn only for the first text after Winclr; drawing it again would cover texts
    // already written at other offsets.
    if (!std::exchange(boxDrawn_, true))
        mask::Lmphel(infoBox, mask::BoxPart::FaceAndFrame);
    mask::Lmprin(infoBox.origin().right(offset_), line, mask::boxInk);
    mask::Lmphel(infoBox, mask::BoxPart::Frame);
}

}
