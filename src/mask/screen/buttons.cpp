/*
 * Paints buttons straight onto the screen and keeps no state of its own, so a change of look means
 * drawing the button again. The drawing functions turn cells into a pixel box, fill the face and
 * then put the caption on it. `Lmknos` builds on `Lmknoa` and `Lmknoe` and adds the hotkey
 * characters last, because the face would cover them.
 */
#include "mask/screen/buttons.h"

#include "base/text.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"

namespace mask {
namespace {

constexpr char upArrow = 24;
constexpr char downArrow = 25;
constexpr char emptyFace = "■"_cp[0];

/// A single character on a button of two columns moves toward the middle.
int centringShift(int width, std::string_view text) {
    // With cells 9 pixels wide, "A " moves 3 pixels to the right, while "OK" fills both columns
    // and stays.
    return width == 2 && base::characterAt(text, 2) == ' ' ? pixcelw() / 3 : 0;
}

void writeOnFace(Cell cell, std::string_view text, Setting colour, ButtonLook look, int shift) {
    const PixelBox box = Lmxypi(span(cell, 1));
    // A pressed caption sits one pixel further right and down, which makes the face look pushed
    // in.
    const int sunk = look == ButtonLook::Pressed ? 1 : 0;
    writeInCells({box.left + shift + sunk, box.top + sunk}, text, colourOf(colour));
}

void writeCaption(Cell cell, int width, std::string_view text, Setting colour, ButtonLook look = ButtonLook::Raised) {
    writeOnFace(cell, base::padded(text, width), colour, look, centringShift(width, text));
}

}

void drawRaisedFace(PixelBox box) {
    eboxf(box, colourOf(Setting::ButtonFace));
    drawOutline(box, Setting::ButtonOutline);
    drawBevel(grown(box, -1), Setting::LightEdge, Setting::DarkEdge);
    drawBevel(grown(box, -2), Setting::ButtonFace, Setting::DarkEdge);
}

void Lmknoa(Cell cell, int width, std::string_view text) {
    const PixelBox box = Lmxypi(span(cell, width));
    drawRaisedFace(box);
    // On two columns the first character can replace the caption: an arrow code is drawn as lines
    // by `Lmpfei`, and `emptyFace` leaves the face bare. Other widths give a blank here and so get
    // their caption.
    const char symbol = width == 2 ? base::characterAt(text, 1) : ' ';
    if (symbol == upArrow || symbol == downArrow)
        Lmpfei(symbol == upArrow ? Arrow::Up : Arrow::Down, {box.left, box.top});
    else if (symbol != emptyFace)
        writeCaption(cell, width, text, Setting::ButtonText);
}

void Lmknoe(Cell cell, int width, std::string_view text) {
    const PixelBox box = Lmxypi(span(cell, width));
    eboxf(box, colourOf(Setting::PressedFace));
    writeCaption(cell, width, text, Setting::PressedText, ButtonLook::Pressed);
    // The frame follows the caption, so it stays whole where glyphs reach the edge pixels.
    drawOutline(box, Setting::ButtonOutline);
    drawOutline(grown(box, -1), Setting::DarkEdge);
}

void drawGreyedButton(Cell cell, int width, std::string_view text) {
    drawRaisedFace(Lmxypi(span(cell, width)));
    writeCaption(cell, width, text, Setting::DarkEdge);
}

void drawFlatButton(Cell cell, int width, std::string_view text) {
    const PixelBox box = Lmxypi(span(cell, width));
    // The face starts 2 pixels below the top of the cells, ends 3 above their bottom and reaches 2
    // pixels into the column to the right.
    eboxf({box.left, box.top + 2, box.right + 2, box.bottom - 3}, colourOf(Setting::ButtonFace));
    writeCaption(cell, width, text, Setting::ButtonText);
}

void Lmkns1(Cell cell, std::string_view text, ButtonLook look, int shift) {
    writeOnFace(cell, text, Setting::Hotkey, look, shift);
}

void Lmknos(const Button& button, int count, ButtonLook look) {
    // The marked characters are left out of the caption: smoothed glyphs cannot be painted over in another colour.
    std::string caption = base::padded(button.text, button.width);
    const int shift = centringShift(button.width, caption);
    std::string marked;
    // A hotkey outside the caption marks nothing, which also keeps `substr` within its range. A
    // count that runs past the end is cut: hotkey 9 with count 4 on 10 columns marks two
    // characters.
    if (button.hotkey >= 1 && button.hotkey <= button.width && count > 0) {
        marked = caption.substr(button.hotkey - 1, count);
        base::putAt(caption, button.hotkey, base::blanks(base::length(marked)));
    }
    if (look == ButtonLook::Pressed)
        Lmknoe(button.cell, button.width, caption);
    else
        Lmknoa(button.cell, button.width, caption);
    if (!marked.empty())
        Lmkns1(button.cell.right(button.hotkey - 1), marked, look, shift);
}

void Lmknop(const Button& button, ButtonLook look) {
    Lmknos(button, 1, look);
}

void Lmtief(Cell cell, int width, std::string_view text) {
    const PixelBox box = Lmxypi(span(cell, width));
    eboxf(box, colourOf(Setting::ButtonFace));
    writeCaption(cell, width, text, Setting::ButtonText);
    // The dark edge at the upper left makes the field look sunken. The frame lies one pixel to the
    // left of the cells, so filling the cell to the left afterwards wipes out its left edge.
    drawBevel({box.left - 1, box.top + 1, box.right - 1, box.bottom - 1}, Setting::DarkEdge, Setting::LightEdge);
}

void Lmpfei(Arrow arrow, Pixel corner) {
    // The arrow is a stack of lines, each two pixels wider than the one nearer the tip. Cells 8
    // pixels wide give a height of 4 and lines of 2, 4, 6 and 8 pixels, centred on the border
    // between the two columns.
    const int height = pixcelw() / 2;
    const int middle = corner.x + pixcelw();
    const int top = corner.y + (pixcelh() - height) / 2;
    for (int fromTip = 0; fromTip < height; ++fromTip) {
        const int y = arrow == Arrow::Up ? top + fromTip : top + height - 1 - fromTip;
        Lmline({middle - 1 - fromTip, y}, {middle + fromTip, y}, Setting::ButtonText);
    }
}

}
