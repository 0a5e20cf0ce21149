/*
 * Turns the line-drawing characters into strokes between places of a five by five raster and draws
 * these as pixel lines. `boxStrokes` looks a character up by its Unicode form and reads digits
 * such as "0242" as a stroke from (0, 2) to (4, 2). `ciarka` then maps the places onto the pixels
 * of one cell.
 */
#include "mask/screen/box_characters.h"

#include "base/text.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"

#include <algorithm>
#include <array>

namespace mask {
namespace {

/// Each stroke is four digits: the `BoxPlace` of its start and that of its end.
struct BoxCharacter {
    char32_t character;
    std::string_view strokes;
};

constexpr BoxCharacter boxCharacters[] = {
    {U'│', "2024"},
    {U'─', "0242"},
    {U'┌', "2242 2224"},
    {U'┐', "0222 2224"},
    {U'└', "2242 2022"},
    {U'┘', "0222 2022"},
    {U'├', "2024 2242"},
    {U'┤', "2024 0222"},
    {U'┬', "0242 2224"},
    {U'┴', "0242 2022"},
    {U'┼', "2024 0242"},
    {U'║', "1014 3034"},
    {U'═', "0141 0343"},
    {U'╔', "1141 1114 3343 3334"},
    {U'╗', "0131 3134 0313 1314"},
    {U'╚', "1343 1013 3141 3031"},
    {U'╝', "0333 3033 0111 1011"},
    {U'╟', "1014 3034 3242"},
    {U'╢', "1014 3034 0212"},
    {U'╤', "0141 0343 2324"},
    {U'╧', "0141 0343 2021"},
    {U'╪', "0141 0343 2021 2124"},
};

// The gap comes from the cell width on both axes, so double lines lie equally far apart across and
// down. A cell 12 pixels wide, from 0 to 11, has middle 5 and gap 2, which gives 0, 3, 5, 7 and
// 11. `at` throws for a place outside 0 to 4.
int coordinate(int place, int first, int last) {
    const int middle = (first + last) / 2;
    const int gap = std::max(pixcelw() / 6, 1);
    return std::array{first, middle - gap, middle, middle + gap, last}.at(place);
}

}

std::vector<BoxStroke> boxStrokes(char character) {
    std::vector<BoxStroke> strokes;
    const auto found = std::ranges::find(boxCharacters, base::toUnicode(character), &BoxCharacter::character);
    if (found != std::end(boxCharacters)) {
        for (const std::string_view digits : base::splitWords(found->strokes))
            strokes.push_back({{digits[0] - '0', digits[1] - '0'}, {digits[2] - '0', digits[3] - '0'}});
    }
    return strokes;
}

void ciarka(Cell cell, char character, Setting colour) {
    const PixelBox box = Lmxypi(span(cell, 1));
    const auto pixel = [&](BoxPlace place) {
        return Pixel{coordinate(place.x, box.left, box.right), coordinate(place.y, box.top, box.bottom)};
    };
    for (const BoxStroke& stroke : boxStrokes(character))
        Lmline(pixel(stroke.from), pixel(stroke.to), colour);
}

}
