#pragma once

// The window in which a calculation shows what it is doing. Each text has up to 25 characters.

#include <string_view>

namespace project {

/// Draws the window with the current position's name and, for a batch of several positions, how far that has come.
void Berwin(std::string_view text1, std::string_view text2);

/// Changes the two texts.
void Berwtx(std::string_view text1, std::string_view text2);

}
