#pragma once

#include "mask/screen/colours.h"
#include "mask/screen/geometry.h"

#include <span>
#include <string>
#include <string_view>

// A text covers as many cells as it has characters: pad or cut it to the width that is meant.

namespace mask {

/// How the box-drawing characters 179 to 218 of a text are shown (the box-character mode, 0 and 1).
enum class BoxCharacters { Glyphs, Strokes };

/// Writes a text in the mask's colours (1 on 2), or in others (`Lmprin` modes 0 and 2).
void Fnw(Cell cell, std::string_view text, BoxCharacters boxes = BoxCharacters::Glyphs, Ink ink = plainInk);

/// Writes a text whose background leaves the top and bottom pixel row of its cells free (mode 3).
void Lmprin(Cell cell, std::string_view text, Ink ink);

/// How much of a cell's height the background of a text covers.
enum class Backdrop { Inset, Full };

/// Writes a text in two palette colours. The status row is refused.
void Lmseti(Cell cell, std::string_view text, Colour colour, Colour background, Backdrop backdrop = Backdrop::Inset);

/// A raised box with one text on each of its rows: `Lmphel`, `Lmprin` and the frame once more.
void drawTextBox(Cell cell, int width, std::span<const std::string> lines, Ink ink = boxInk);
void drawTextBox(Cell cell, std::string_view line, Ink ink = boxInk);

enum class HeadingStyle { Boxed, Plain };

/// Writes a table heading of `width` characters with a blank on either side, half a row above `cell`.
void Lmtueb(Cell cell, int width, std::string_view text, HeadingStyle style = HeadingStyle::Boxed);

/// Draws one box-drawing character as strokes. Mixed corners and double junctions draw nothing.
void ciarka(Cell cell, char character, Setting colour = Setting::Text);

/// Sets the colour of `outte68x`.
void tcolor(Colour colour);

/// Writes a text without background; `corner` is the top left pixel of a capital letter.
void outte68x(Pixel corner, std::string_view text);

/// Writes a text without background in the middle of the row of cells whose top left pixel is `corner`.
void writeInCells(Pixel corner, std::string_view text, Colour colour);

/// The length of a text without its trailing blanks, but at least 1.
int Lmstrl(std::string_view text);

}
