/*
 * Finds the byte and the font that show a character in the PDF: codes up to FF go straight to
 * Courier, others through a table of substitutes, and the rest become a question mark.
 */
#include "family/list_output/pdf_glyphs.h"

#include "base/code_page.h"

#include <algorithm>

namespace family::list_output {

namespace {

struct Substitute {
    char32_t character;
    PdfGlyph glyph;
};

constexpr PdfGlyph symbol(char code) {
    return {code, true};
}

// The entries made without `symbol` stay in Courier, where ⁿ is shown as a plain n.
constexpr Substitute substitutes[] = {
    {U'α', symbol('a')},    {U'Γ', symbol('G')},    {U'π', symbol('p')},    {U'Σ', symbol('S')},
    {U'σ', symbol('s')},    {U'τ', symbol('t')},    {U'Φ', symbol('F')},    {U'Θ', symbol('Q')},
    {U'Ω', symbol('W')},    {U'δ', symbol('d')},    {U'φ', symbol('j')},    {U'ε', symbol('e')},
    {U'∞', symbol('\xA5')}, {U'∩', symbol('\xC7')}, {U'≡', symbol('\xBA')}, {U'≥', symbol('\xB3')},
    {U'≤', symbol('\xA3')}, {U'⌠', symbol('\xF3')}, {U'⌡', symbol('\xF5')}, {U'≈', symbol('\xBB')},
    {U'√', symbol('\xD6')}, {U'ƒ', {'\x83'}},       {U'∙', {'\xB7'}},       {U'■', {'\x95'}},
    {U'ⁿ', {'n'}},
};

}

PdfGlyph pdfGlyph(char character) {
    constexpr char32_t lastOfLatin1 = 0xFF;
    const char32_t unicode = base::toUnicode(character);
    // Up to FF the code point serves as the byte itself: é, U+00E9, becomes E9.
    if (unicode <= lastOfLatin1)
        return {static_cast<char>(unicode)};
    const auto found = std::ranges::find(substitutes, unicode, &Substitute::character);
    return found != std::end(substitutes) ? found->glyph : PdfGlyph{};
}

}
