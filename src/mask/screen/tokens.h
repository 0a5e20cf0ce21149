#pragma once

#include <string>
#include <string_view>

// Blank-separated numbers of a line, counted from 1. A line shorter than 80 characters counts as padded with blanks;
// in a full line a number must be followed by a blank to be found.

namespace mask {

/// Integer number `n`; 0 when it is missing or no integer.
int Idp13(std::string_view line, int n);

/// Real number `n`; 0 when it is missing or no number. Control characters count as blanks.
float Idp13r(std::string_view line, int n);

/// Replaces number `n` and moves the rest of the line up to it. A line without that number stays as it is.
void Idp13w(std::string& line, int n, int value);

/// Takes the first integer off the front of `text`; 0 when it is missing or no integer.
int Lmrbco(std::string_view& text);

/// Appends an integer and a blank.
void Lmwbco(std::string& text, int value);

}
