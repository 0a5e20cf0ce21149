/*
 * Writes texts into cells, with a background or without. `Fnw`, `Lmprin` and `drawTextBox` lead to
 * `Lmseti`, which fills the background and then passes the text to `writeInCells`; `Lmtueb` fills
 * its own, because it does not sit on a cell row. The text is finally drawn by `outte68x` in the
 * shared `maske().textColour`, so the colour must be set before each call.
 */
#include "mask/screen/text.h"

#include "base/text.h"
#include "mask/screen/drawing.h"
#include "mask/screen/screen_state.h"

#include <algorithm>

namespace mask {
namespace {

bool isBoxCharacter(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code >= 179 && code <= 218;
}

}

void tcolor(Colour colour) {
    maske().textColour = colour;
}

void outte68x(Pixel corner, std::string_view text) {
    platform::host().text(corner, text, static_cast<platform::Colour>(maske().textColour));
}

void writeInCells(Pixel corner, std::string_view text, Colour colour) {
    // Capitals are taken to be 6/5 of a cell's width high: in cells 10 wide and 20 high that is
    // 12, so the text starts 4 pixels down.
    const int capitalHeight = pixcelw() * 6 / 5;
    tcolor(colour);
    outte68x({corner.x, corner.y + (pixcelh() - capitalHeight) / 2}, text);
}

void Lmseti(Cell cell, std::string_view text, Colour colour, Colour background, Backdrop backdrop) {
    if (cell.row == statusRow || text.empty())
        return;
    const PixelBox box = Lmxypi(span(cell, base::length(text)));
    const int inset = backdrop == Backdrop::Inset ? 1 : 0;
    eboxf({box.left, box.top + inset, box.right, box.bottom - inset}, background);
    writeInCells({box.left, box.top}, text, colour);
}

void Lmprin(Cell cell, std::string_view text, Ink ink) {
    Lmseti(cell, text, colourOf(ink.text), colourOf(ink.background));
}

void Fnw(Cell cell, std::string_view text, BoxCharacters boxes, Ink ink) {
    while (!text.empty()) {
        // In stroke mode the text falls into runs: "AB", character 196 and "C" give the run "AB",
        // then an empty run whose character goes to `ciarka`, then "C".
        const auto runEnd = boxes == BoxCharacters::Strokes ? std::ranges::find_if(text, isBoxCharacter) : text.end();
        const std::string_view run(text.begin(), runEnd);
        if (run.empty())
            ciarka(cell, text.front(), ink.text);
        else
            Lmseti(cell, run, colourOf(ink.text), colourOf(ink.background), Backdrop::Full);
        // An empty run stands for the one box character just handled. Counting it as 1 moves the
        // cell on and lets the loop end.
        const int drawn = std::max(base::length(run), 1);
        cell = cell.right(drawn);
        text.remove_prefix(drawn);
    }
}

void drawTextBox(Cell cell, int width, std::span<const std::string> lines, Ink ink) {
    const CellArea area{cell.row, cell.column, static_cast<int>(lines.size()), width};
    if (area.rows < 1 || area.columns < 1)
        return;
    Lmfill(area, ink.background);
    for (int line = 0; line < area.rows; ++line)
        Lmprin(cell.below(line), base::padded(lines[line], width), ink);
    // Drawn last, because the text backgrounds reach the left and right edges of the box and would
    // cover the frame.
    Lmphel(area, BoxPart::Frame);
}

void drawTextBox(Cell cell, std::string_view line, Ink ink) {
    const std::string lines[] = {std::string(line)};
    drawTextBox(cell, base::length(line), lines, ink);
}

void Lmtueb(Cell cell, int width, std::string_view text, HeadingStyle style) {
    PixelBox box = Lmxypi(span(cell, width + 2));
    // Half a cell, rounded up: a height of 19 gives 19 - 9 = 10 pixels.
    const int lift = pixcelh() - pixcelh() / 2;
    box.top -= lift;
    box.bottom -= lift;
    const Ink ink = style == HeadingStyle::Boxed ? boxInk : plainInk;
    eboxf(box, colourOf(ink.background));
    writeInCells({box.left + pixcelw(), box.top}, base::padded(text, width), colourOf(ink.text));
    if (style == HeadingStyle::Boxed)
        drawRaisedBox(box, BoxPart::Frame);
}

int Lmstrl(std::string_view text) {
    return base::trimmedLength(text);
}

}
