#pragma once

// Where the characters of code page 437 lie in the fonts that every PDF reader has.

namespace family::list_output {

struct PdfGlyph {
    char code = '?';
    bool inSymbolFont = false; ///< otherwise in Courier, encoded as WinAnsi
};

/// A question mark for a character that neither font has.
[[nodiscard]] PdfGlyph pdfGlyph(char character);

}
