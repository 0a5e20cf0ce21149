/*
 * Converts whole texts between code page 437 and UTF-8, one character at a time, with the tables
 * and the decoder of the header.
 */
#include "base/code_page.h"

namespace base {

std::string toUtf8(std::string_view text) {
    std::string utf8;
    for (const char byte : text) {
        const char32_t character = toUnicode(byte);
        if (character < 0x80) {
            utf8 += byte;
            continue;
        }
        // ü is U+00FC and becomes C3 BC; ─ is U+2500 and becomes E2 94 80. No character of the
        // code page needs four bytes.
        if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | character >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | character >> 12);
            utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
    return utf8;
}

std::string fromUtf8(std::string_view utf8) {
    std::string text;
    // Each call removes at least one byte, even a malformed one, so the loop ends.
    while (!utf8.empty())
        text += fromUnicode(takeUtf8Character(utf8)).value_or('?');
    return text;
}

bool fitsCodePage(std::string_view utf8) {
    while (!utf8.empty()) {
        if (!fromUnicode(takeUtf8Character(utf8)))
            return false;
    }
    return true;
}

}
