/*
 * Draws the box above a page's body and the lines below it. The positions are constants derived
 * from the header and footer areas, and every text passes through one function that cleans it,
 * shrinks it to its field and aligns it. The header is split by a vertical divider: project and
 * position stand on the left, date, page number and program on the right. Empty texts leave their
 * place free, so missing details need no special case.
 */
#include "family/list_output/page_frame.h"

#include "base/text.h"
#include "family/list_output/paper.h"
#include "family/list_output/print_list.h"

#include <algorithm>

namespace family::list_output {

namespace {

using platform::characterAdvance;
using platform::Page;

struct Face {
    float size = 0;
    bool bold = false;
};

constexpr Face nameFace{11, true};
constexpr Face textFace{9, false};
constexpr Face smallFace{8, false};

enum class Alignment { Left, Centre, Right };

/// The room for one line of text.
struct Field {
    float left = 0;
    float right = 0;
    Alignment alignment = Alignment::Left;
};

constexpr float padding = 5;
// The right-hand part is 54 millimetres wide; the fields on both sides are derived from this line
// and move with it.
constexpr float divider = headerArea.right() - millimetres(54);
constexpr Field labelField{headerArea.left + padding, headerArea.left + 52};
constexpr Field valueField{labelField.right, divider - padding};
constexpr Field programField{divider + padding, headerArea.right() - padding};
// Shares its room and its line with the date, which stands at the left while the number stands at
// the right.
constexpr Field pageNumberField{programField.left, programField.right, Alignment::Right};
constexpr Field fullField{headerArea.left, headerArea.right(), Alignment::Centre};

// Base lines and the rule between them, from the header's top.
constexpr float projectLine = headerArea.top + 12;
constexpr float projectRule = headerArea.top + 16.5f;
constexpr float positionLine = headerArea.top + 28.5f;
constexpr float firstTextLine = headerArea.top + 39.5f;
constexpr float secondTextLine = headerArea.top + 49.5f;

/// A text that is too long for its field is set smaller.
void write(Page& page, const Field& field, float baseLine, std::string_view wanted, Face face) {
    std::string text = printable(base::trimLeft(wanted));
    if (text.empty())
        return;
    const float room = field.right - field.left;
    // The text's width at size 1, from which the width at any size follows because all characters
    // advance equally.
    const float widthPerSize = characterAdvance * static_cast<float>(text.size());
    // With a room of 100 and a width of 20 per size, face size 11 shrinks to 5 and nothing is
    // spare. With a width of 5 it stays 11, and 45 are spare: a centred text is indented by 22.5,
    // a right-aligned one by 45.
    const float size = std::min(face.size, room / widthPerSize);
    const float spare = room - size * widthPerSize;
    const float indent = field.alignment == Alignment::Left     ? 0
                         : field.alignment == Alignment::Centre ? spare / 2
                                                                : spare;
    page.texts.push_back({{field.left + indent, baseLine}, std::move(text), size, face.bold});
}

void drawHeader(Page& page, const PageFrame& frame, std::optional<int> pageNumber) {
    drawBox(page, headerArea, strongRule);
    drawLine(page, {divider, headerArea.top}, {divider, headerArea.bottom()}, fineRule);
    drawLine(page, {headerArea.left, projectRule}, {headerArea.right(), projectRule}, fineRule);

    write(page, labelField, projectLine, "Projekt", smallFace);
    write(page, valueField, projectLine, frame.project, nameFace);
    write(page, programField, projectLine, frame.date, textFace);
    if (pageNumber)
        write(page, pageNumberField, projectLine, "Seite " + std::to_string(*pageNumber), nameFace);

    write(page, labelField, positionLine, "Position", smallFace);
    write(page, valueField, positionLine, frame.position, nameFace);
    write(page, valueField, firstTextLine, frame.firstText, textFace);
    write(page, valueField, secondTextLine, frame.secondText, textFace);

    write(page, programField, positionLine, frame.programTitle, {textFace.size, true});
    write(page, programField, firstTextLine, frame.program, smallFace);
    // The mark takes the third line of the right-hand part, which is otherwise empty.
    if (frame.incomplete)
        write(page, programField, secondTextLine, "LISTE UNVOLLSTÄNDIG"_cp, nameFace);
}

void drawFooter(Page& page, const project::Footers& lines) {
    constexpr float lineDistance = 9;
    drawLine(page, {fullField.left, footerTop}, {fullField.right, footerTop}, fineRule);
    float baseLine = footerTop;
    // The base line moves before the line is written, so the first stands 9 below the rule, and an
    // empty line still keeps its place.
    for (const std::string& line : lines)
        write(page, fullField, baseLine += lineDistance, line, smallFace);
}

}

void drawFrame(Page& page, const PageFrame& frame, std::optional<int> pageNumber) {
    drawHeader(page, frame, pageNumber);
    drawFooter(page, frame.footers);
}

}
