#pragma once

// Every text of the system is held in code page 437: one byte is one screen cell or one list column.
// Sources and everything below data/ are UTF-8, and this is the one place where the two meet.

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

/// The characters of the codes 128 to 255. The codes below are ASCII.
inline constexpr std::u32string_view upperCodePage = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                                     U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                                     U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                     U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(upperCodePage.size() == 128);

constexpr char32_t toUnicode(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code < 128 ? code : upperCodePage[code - 128];
}

/// Nothing when the code page lacks the character.
constexpr std::optional<char> fromUnicode(char32_t character) {
    if (character < 128)
        return static_cast<char>(character);
    // The code page has one glyph for sharp s and beta, and one for micro and mu.
    if (character == U'β')
        character = U'ß';
    if (character == U'μ')
        character = U'µ';
    const std::size_t index = upperCodePage.find(character);
    if (index == std::u32string_view::npos)
        return std::nullopt;
    return static_cast<char>(128 + index);
}

/// Removes the first character of a UTF-8 text that is not empty, and returns it; U+FFFD for malformed bytes.
constexpr char32_t takeUtf8Character(std::string_view& utf8) {
    constexpr char32_t malformed = 0xFFFD;
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return malformed;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (int taken = 0; taken < following; ++taken) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return malformed;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character < 0x80 ? malformed : character;
}

std::string toUtf8(std::string_view text);

/// A character that the code page lacks becomes '?'.
std::string fromUtf8(std::string_view utf8);

/// Whether `fromUtf8` would keep every character.
bool fitsCodePage(std::string_view utf8);

/// A string literal, converted while compiling. A character that the code page lacks is a compile error.
template <std::size_t N>
struct CodePageLiteral {
    consteval CodePageLiteral(const char (&literal)[N]) {
        for (std::string_view utf8(literal, N - 1); !utf8.empty();) {
            const std::optional<char> character = fromUnicode(takeUtf8Character(utf8));
            if (!character)
                throw std::invalid_argument("the character is not in code page 437");
            characters[length++] = *character;
        }
    }

    std::array<char, N> characters{};
    std::size_t length = 0;
};

}

/// "Stütze"_cp is that text in code page 437. Every literal that is not plain ASCII carries the suffix.
template <base::CodePageLiteral literal>
constexpr std::string_view operator""_cp() {
    return {literal.characters.data(), literal.length};
}
