#pragma once

// Places in the fixed texts of the project's files. Columns count from 1.

#include <string>
#include <string_view>

namespace project {

/// The column of the last character that is neither a blank nor a NUL, but at least 1.
int Trimln(std::string_view text);

/// The text without the blanks or NULs with which another program has filled its field.
std::string_view withoutFilling(std::string_view text);

/// The column of the last point; 1 when there is none.
int Lastpt(std::string_view text);

/// The number of characters before the first control character.
int Ctrlln(std::string_view text);

/// The column in which a character first occurs; 0 when it does not.
int Chrind(std::string_view text, char character);

/// Sets the columns `first` to `last` of `target` to `source`, cut or filled with blanks.
void Substr(std::string& target, int first, int last, std::string_view source);

}
