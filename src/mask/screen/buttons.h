#pragma once

#include "mask/screen/geometry.h"

#include <string_view>

// Here a text is cut or padded to the width.

namespace mask {

struct Button {
    Cell cell;
    int width = 0;
    std::string_view text;
    int hotkey = 0; ///< position in the text of the letter that chooses it with Alt, from 1; 0 for none
};

enum class ButtonLook { Raised, Pressed };

constexpr ButtonLook pressedIf(bool pressed) {
    return pressed ? ButtonLook::Pressed : ButtonLook::Raised;
}

/// Draws a button with its hotkey letter marked.
void Lmknop(const Button& button, ButtonLook look = ButtonLook::Raised);

/// Draws a button with `count` characters marked, from its hotkey on.
void Lmknos(const Button& button, int count, ButtonLook look);

/// Draws a button that cannot be chosen.
void drawGreyedButton(Cell cell, int width, std::string_view text);

/// Draws the face and the frame of a raised button.
void drawRaisedFace(PixelBox box);

/// Draws a raised button.
void Lmknoa(Cell cell, int width, std::string_view text);

/// Draws a pressed button.
void Lmknoe(Cell cell, int width, std::string_view text);

/// Draws a button's face and text without a frame.
void drawFlatButton(Cell cell, int width, std::string_view text);

/// Writes characters of a button in the hotkey colour, `shift` pixels right of their cells.
void Lmkns1(Cell cell, std::string_view text, ButtonLook look, int shift = 0);

/// Draws a sunken field with a text.
void Lmtief(Cell cell, int width, std::string_view text);

enum class Arrow { Up, Down };

/// Draws an arrow on the two-column button whose top left pixel is `corner`.
void Lmpfei(Arrow arrow, Pixel corner);

}
