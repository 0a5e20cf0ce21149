/*
 * Works out where a table stands on the screen and draws the strip below its rows. Qeltbi takes
 * the lowest unbroken block of heading rows as the table's head, lets Columns gather the outermost
 * columns of that head and of the row's fields, and derives the frame and both buttons from them.
 * drawButtonStrip reads its positions from the finished area, so Qeltbi has to run first.
 */
#include "forms/driver/table_area.h"

#include "forms/texts/text_table.h"
#include "forms/windows/screen_windows.h"
#include "mask/fields/number_format.h"
#include "mask/screen/drawing.h"

#include <algorithm>

namespace forms {
namespace {

struct Columns {
    // The range starts inside out, so the first include sets both ends.
    int left = mask::screenColumns;
    int right = 0;

    void include(int first, int width) {
        left = std::min(left, first);
        right = std::max(right, first + width - 1);
    }

    void include(const FieldSpec& field) {
        const int column = field.place.column;
        switch (field.kind) {
        // In column 27, the format F7.3 covers columns 27 to 33.
        case FieldSpec::Kind::Number: include(column, mask::NumberFormat::parse(field.format).width); break;
        case FieldSpec::Kind::Text: include(column, field.width); break;
        case FieldSpec::Kind::Choice: includeChoice(column, longest(trimmedEntries(field.entries))); break;
        case FieldSpec::Kind::CheckBox: includeChoice(column, base::length("nein")); break;
        }
    }

private:
    /// A choice that sticks out gets one blank column behind its text.
    void includeChoice(int column, int textWidth) {
        // The result depends on what was included before. "nein" in column 10 needs 7 columns, up
        // to 16; if nothing has reached 16 yet, an eighth is added and the range ends at 17.
        const int width = textWidth + 3;
        include(column, right < column + width - 1 ? width + 1 : width);
    }

    static std::vector<std::string> trimmedEntries(TextRange entries) {
        std::vector<std::string> texts = Extqel(entries);
        for (std::string& text : texts)
            text.resize(base::trimRight(text).size());
        return texts;
    }
};

int rowOf(const Heading& heading) {
    return heading.place.screenRow();
}

bool isUnderline(const Heading& heading) {
    // An empty or blank text counts as an underline too.
    return Extqel(heading.text).find_first_not_of("- ") == std::string::npos;
}

}

TableArea Qeltbi(const std::vector<Heading>& headings, const Fields& fields) {
    std::vector<Heading> sorted = headings;
    std::ranges::stable_sort(sorted, {}, rowOf);
    // Without headings the index wraps round and at() throws. Headings in rows 3, 6, 7 and 8 give
    // a first row of 6, and the one in row 3 ends up in otherHeadings.
    int firstRow = rowOf(sorted.at(sorted.size() - 1));
    while (std::ranges::binary_search(sorted, firstRow - 1, {}, rowOf))
        --firstRow;
    int lastRow = rowOf(sorted.back());
    if (isUnderline(sorted.back())) {
        sorted.pop_back();
        --lastRow;
    }

    TableArea area;
    Columns content;
    std::vector<std::string> lines(lastRow - firstRow + 1);
    for (const Heading& heading : sorted) {
        if (rowOf(heading) < firstRow || rowOf(heading) > lastRow) {
            area.otherHeadings.push_back(heading);
            continue;
        }
        const std::string text = Extqel(heading.text);
        content.include(heading.place.column, base::length(text));
        base::putAt(lines[rowOf(heading) - firstRow], heading.place.column, text);
    }
    for (const Field& field : fields) {
        if (field.spec().place.inTableRow())
            content.include(field.spec());
    }

    const int left = std::max(content.left - 2, 1);
    const int right = std::min(content.right + 3, mask::screenColumns - 1);
    area.frame = {.row = firstRow,
                  .column = left,
                  .headingRows = lastRow - firstRow + 1,
                  .width = right - left + 1,
                  .visibleRows = mask::screenRows - lastRow - 5};
    for (const std::string& line : lines)
        area.frame.headings.push_back(' ' + base::columns(line, left + 2, content.right));

    // The rows begin three below lastRow and visibleRows depends on lastRow as well, so this comes
    // to screenRows - 2 wherever the head stands.
    const int buttonRow = area.firstRow() + area.frame.visibleRows;
    area.insertButton = {{buttonRow, left + 1}, 7, " EINFG ", 2};
    // Starts directly behind the seven columns of the insert button.
    area.deleteButton = {{buttonRow, left + 8}, 5, " LOE ", 2};
    return area;
}

void drawButtonStrip(const TableArea& area, bool withButtons) {
    const mask::Cell start = area.insertButton.cell;
    // The fill comes before the buttons, which it would otherwise paint over.
    mask::Lmfill(mask::span(start, area.frame.width - 3), mask::Setting::DarkEdge);
    const int belowMiddle = halfRowPixels() + 1;
    mask::Lmumra({{start.row - 1, area.frame.column}, {4, belowMiddle}},
                 {{start.row - 1, area.lastColumn() - 1}, {-5, belowMiddle}}, mask::Setting::Text, mask::Shape::Line);
    if (withButtons) {
        mask::Lmknop(area.insertButton);
        mask::Lmknop(area.deleteButton);
    }
}

}
