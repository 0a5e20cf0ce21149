#pragma once

#include <string_view>

// Plain lines of the print list that `files::beginList` has begun.

namespace mask {

/// The width of a list's text.
inline constexpr int printWidth = 66;

/// Writes a text as it is; what exceeds 80 characters continues on further lines.
void Fnwz7(std::string_view text);

/// Writes a text, cut or padded to `printWidth`.
void Wprint(std::string_view text);

/// Writes a text line of the current mask; 0 writes a blank line.
void Txtsch(int line);

/// Writes the text lines `first` to `last` of the current mask.
void Txtsbl(int first, int last);

}
