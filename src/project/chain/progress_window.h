#pragma once

// The window in which a calculation shows what it is doing. Each text has up to 25 characters.

#include <string_view>

namespace project {

class Session;

/// Draws the window with the current position's name and, for a batch of several positions, how far that has come.
void Berwin(Session& session, std::string_view text1, std::string_view text2);

/// For a batch of several positions, draws only the window with its bar, in five rows from `top`: a program with a
/// progress box of its own shows it beneath that.
void Stapbar(Session& session, int top);

/// Changes the two texts.
void Berwtx(std::string_view text1, std::string_view text2);

}
