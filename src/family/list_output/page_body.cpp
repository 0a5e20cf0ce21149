/*
 * Draws the rows of one page from the top of the body downwards, each row moving the next one down
 * by its own height. Text and rules share a grid of equally wide columns, whose width is to be
 * computed once from all rows of the list and handed in for every page. Box characters are taken
 * out of the text and drawn as strokes on that grid, and what remains is set as one string whose
 * type size makes a character exactly one column wide. Warnings and pictures do not follow the
 * grid.
 */
#include "family/list_output/page_body.h"

#include "base/text.h"
#include "family/list_output/page_picture.h"
#include "family/list_output/paper.h"
#include "mask/screen/box_characters.h"

#include <algorithm>
#include <array>
#include <vector>

namespace family::list_output {

namespace {

using platform::characterAdvance;
using platform::Page;

// A list of 40 columns is still set as if it had 72, so that short lines do not lead to oversized
// type.
constexpr int fewestColumns = 72;
constexpr float baseLineDepth = 9;

// Places 0 to 4 are the near edge, the first of two double lines, the middle, the second double
// line and the far edge. With start 100 and extent 6 they lie at 100, 102.1, 103, 103.9 and 106.
// Any other place makes `at` throw.
float boxCoordinate(int place, float start, float extent) {
    constexpr float doubleLineGap = 0.9f;
    const float middle = extent / 2;
    return start + std::array{0.0f, middle - doubleLineGap, middle, middle + doubleLineGap, extent}.at(place);
}

/// The strokes of every character of the code page, looked up once: a list has hundreds of thousands of characters.
const std::vector<mask::BoxStroke>& strokesOf(char character) {
    static const auto strokes = [] {
        std::array<std::vector<mask::BoxStroke>, 256> table;
        for (int code = 0; code < 256; ++code)
            table[code] = mask::boxStrokes(static_cast<char>(code));
        return table;
    }();
    // A plain char may be signed, and codes from 128 on would then give a negative index.
    return strokes[static_cast<unsigned char>(character)];
}

bool drawnAsStrokes(char character) {
    // One flag for each code, so that the test made on every line does not have to go through the
    // stroke lists.
    static const auto drawn = [] {
        std::array<bool, 256> table{};
        for (int code = 0; code < 256; ++code)
            table[code] = !strokesOf(static_cast<char>(code)).empty();
        return table;
    }();
    return drawn[static_cast<unsigned char>(character)];
}

/// Box characters become strokes, which join up from line to line as no font's would; in the text they are blanks.
void drawBoxCharacters(Page& page, std::string& text, float top, float height, float columnWidth) {
    float left = bodyArea.left;
    for (char& character : text) {
        const auto pointAt = [&](mask::BoxPlace place) {
            return platform::PagePoint{boxCoordinate(place.x, left, columnWidth), boxCoordinate(place.y, top, height)};
        };
        for (const mask::BoxStroke& stroke : strokesOf(character)) {
            drawLine(page, pointAt(stroke.from), pointAt(stroke.to), fineRule);
            // The blank keeps the characters behind it in their columns. Overwriting inside the
            // loop does no harm, as the loop already holds the strokes of the old character.
            character = ' ';
        }
        left += columnWidth;
    }
}

void drawText(Page& page, const Row& row, float top, float columnWidth) {
    std::string text = row.text;
    // Most lines hold none.
    if (std::ranges::any_of(text, drawnAsStrokes))
        drawBoxCharacters(page, text, top, row.height, columnWidth);
    // A line made up of box characters alone is blank by now and needs no text.
    if (!base::isBlank(text)) {
        page.texts.push_back({.start = {bodyArea.left, top + baseLineDepth},
                              .text = std::move(text),
                              .size = columnWidth / characterAdvance,
                              .bold = row.kind == RowKind::Heading});
    }
}

void drawRule(Page& page, const Row& row, float top, float columnWidth) {
    // A column stands for its left edge, so `endColumn` is the first one not covered: from 0 to 72
    // a rule spans 72 columns.
    const auto pointAt = [&](int column) {
        return platform::PagePoint{bodyArea.left + static_cast<float>(column) * columnWidth, top + row.height / 2};
    };
    drawLine(page, pointAt(row.firstColumn), pointAt(row.endColumn), row.kind == RowKind::Rule ? fineRule : strongRule);
}

void drawWarning(Page& page, const Row& row, float top) {
    constexpr float gap = 6;
    constexpr float largestSize = 10;
    const Area box{bodyArea.left, top + gap, bodyArea.width, row.height - 2 * gap};
    // The size at which the sentence just fills the box between its inner gaps; it is used only
    // where the largest size would be too wide.
    const float fittingSize = (box.width - 2 * gap) / (characterAdvance * static_cast<float>(row.text.size()));
    drawBox(page, box, 2 * strongRule);
    page.texts.push_back({.start = {box.left + gap, box.top + gap + baseLineDepth},
                          .text = row.text,
                          .size = std::min(largestSize, fittingSize),
                          .bold = true});
}

}

float columnWidthFor(std::span<const Row> rows) {
    int columns = fewestColumns;
    for (const Row& row : rows) {
        // Warnings choose their own size, and a long sentence would otherwise narrow the columns
        // of the whole list.
        if (row.kind != RowKind::Warning)
            columns = std::max(columns, base::length(row.text));
    }
    return bodyArea.width / static_cast<float>(columns);
}

void drawBody(Page& page, const PageRows& rows, float columnWidth) {
    float top = bodyArea.top;
    for (const Row* row : rows) {
        switch (row->kind) {
        case RowKind::Text:
        case RowKind::Heading: drawText(page, *row, top, columnWidth); break;
        case RowKind::Rule:
        case RowKind::StrongRule: drawRule(page, *row, top, columnWidth); break;
        case RowKind::Warning: drawWarning(page, *row, top); break;
        case RowKind::Picture:
            drawPicture(
                page, row->picture,
                {bodyArea.left + (bodyArea.width - row->pictureWidth) / 2, top, row->pictureWidth, row->height});
            break;
        }
        top += row->height;
    }
}

}
