#pragma once

// What all parts of a sketch share. A sketch's world window is L / 2 high, from 0, whatever its shape on paper, so
// that heights are given as fractions of its height and widths as fractions of its width.

#include "forms/plot/graphics.h"

#include <string>

namespace beam {

using forms::Graphics;
using forms::Pen;
using forms::Point;

/// Positions closer than this are the same, m.
inline constexpr float samePosition = 0.0001f;

/// Where the beam with its supports and loads lies: in the middle of a sketch of its own (the family's level kind 2),
/// or at half the size in the top of the system sketch (5).
enum class Storey { Single, System };

/// The height of the beam's underside.
float beamLevel(const Graphics& graphics, Storey storey);

/// The factor for the height of symbols.
constexpr float symbolScale(Storey storey) {
    return storey == Storey::System ? 0.5f : 1;
}

/// Writes a title along the window's top, `indent` pixels of the reference screen from its left edge.
void writeTitle(Graphics& graphics, forms::TextNumber title, Pen pen, int indent = 10);

/// The whole part, toward zero, of the decimal logarithm of a positive number.
int decimalExponent(float value);

/// 10 to that power.
float powerOfTen(int exponent);

/// A number as the sketches label it: with one decimal and no blanks.
std::string valueLabel(float value);

}
