#pragma once

#include "mask/fields/field_setup.h"

#include <string>
#include <string_view>

// Text mask files. A mask is a line "#", a line with its number (I5), and its elements. An element is
//
//     kind (I5), followed by "*" to make it the current mask whatever follows
//     up to 15 integers p1 to p15
//     p4 lines of text
//     one line: "#" ends the mask, any other first character announces another element
//
//     kind 1  text        p2 row, p3 column, p5 width
//     kind 2  raised box  p2 row, p3 column, p5 width, p6 and p7 screen settings (0: 17 and 18)
//     kind 3  sketch      p7 top row - 1, p8 left column - 1, p9 bottom row - 1, p10 right column; line 1 the file
//     kind 4  frames      lines p2 + 1 to p4: row, column, row, column, dx, dy, dx, dy, setting, mode of `Lmumra`
//     kind 5  pull-down   p2 row, p3 column, p5 width, p6 list kind, p7 emphasis, p8 entries shown (0: all)
//     kind 6  table       the frame of the current mask, see `TableLayout`

namespace mask {

/// Shows a mask of a file, named from the current directory, and makes it the current mask.
/// A negative number shows the mask's raised boxes as error message boxes.
void rdmsk(std::string_view fileName, int number);

/// Parameter 1 to 15 of the current mask; 0 for other numbers. What it means is the mask's: read it in a view that
/// names it, as `TableLayout` does.
int mskpar(int n);

/// Line 1 to 24 of the current mask as 80 characters; blanks for other numbers.
std::string msktxt(int n);

/// Store into the current mask; other numbers are ignored.
void setpar(int n, int value);
void settxt(int n, std::string_view text);

/// A field set up with pull-down 1 to 10 of the last mask as its list; 0, or a pull-down that the mask lacks, gives
/// a field without a list.
[[nodiscard]] FieldSetup rdpull(int n);

/// For `rdpull`: a numeric field that is a yes/no field.
constexpr int yesNoPullDown = 101;

}
