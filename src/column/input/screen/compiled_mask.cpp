/*
 * Reads compiled masks from the mask file and puts them on the screen, either as a full page or as
 * a framed window. Rdctxt looks the number up in the index, takes the position and size from there
 * and reads the lines that belong to it; Outmsk and Winauf both start from its result. The lines
 * may carry a title between two marker characters, which are blanked for output and serve
 * drawTitle to find the text it boxes. Nothing is cached, so each call reads both files again.
 */
#include "column/input/screen/compiled_mask.h"

#include "base/records.h"
#include "base/text.h"
#include "column/mask_compiler/mask_files.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"
#include "platform/drives.h"
#include "platform/host.h"

#include <algorithm>

namespace column::input {
namespace {

constexpr char titleBegin = '\x01';
constexpr char titleEnd = '\x02';

void report(std::string_view failure, int code) {
    platform::host().showMessage({.title = "Kaldor", .text = base::concat(failure, std::to_string(code))});
}

std::optional<std::string> readOrReport(std::string_view name, std::string_view failure) {
    std::error_code error;
    std::optional<std::string> bytes = platform::readFile(name, &error);
    if (!bytes)
        report(failure, error.value());
    return bytes;
}

/// Keeps the numbers of a damaged index on the screen. Only a list of texts is higher than that.
mask::CellArea areaOf(const masks::IndexEntry& entry) {
    constexpr int mostLines = 100;
    return {.row = std::clamp(entry.row, 0, mask::screenRows),
            .column = std::clamp(entry.column, 0, mask::screenColumns),
            .rows = std::clamp(entry.height, 0, mostLines),
            .columns = std::clamp(entry.width, 0, masks::lineLength)};
}

std::string withoutMarkers(std::string text) {
    std::ranges::replace(text, titleBegin, ' ');
    std::ranges::replace(text, titleEnd, ' ');
    return text;
}

/// Writes the characters `first` to `last` of the line that lies on a screen row.
void writeLine(const CompiledMask& shown, int row, int first, int last) {
    const std::string text = base::columns(shown.line(row - shown.area.row), first, last);
    // `first` counts from 1 within the mask, hence the 1 taken off: with the area at column 10,
    // character 5 lands in column 14.
    mask::Fnw({row, shown.area.column + first - 1}, withoutMarkers(text), mask::BoxCharacters::Strokes);
}

void writeInside(const CompiledMask& window, int firstRow, int lastRow, int leftMargin) {
    // Only rows that lie both in the given range and in the window are written. The left margin
    // and the last column are left out, so the frame drawn before stays whole: a margin of 4 in a
    // window 40 wide writes characters 5 to 39.
    for (int row = std::max(firstRow, window.area.row); row <= std::min(lastRow, window.area.lastRow()); ++row)
        writeLine(window, row, leftMargin + 1, window.area.columns - 1);
}

void drawTitle(const CompiledMask& shown) {
    for (int index = 0; index < std::ssize(shown.lines); ++index) {
        const std::string& line = shown.lines[index];
        const std::size_t begin = line.find(titleBegin);
        const std::size_t end = line.find(titleEnd, begin);
        // A missing begin marker makes the second search fail too, so this one test covers a line
        // without either marker.
        if (end == std::string::npos)
            continue;
        const mask::Cell cell = shown.area.origin().below(index).right(static_cast<int>(begin));
        // The cut includes both markers, which become the blanks on either side of the title. The
        // first title found ends the search.
        return mask::drawTextBox(cell, withoutMarkers(line.substr(begin, end - begin + 1)));
    }
}

}

std::string CompiledMask::line(int index) const {
    return index >= 0 && index < std::ssize(lines) ? lines[index] : base::blanks(area.columns);
}

CompiledMask Rdctxt(Mask number) {
    const std::optional<std::string> maskFile = readOrReport(masks::maskFileName, masks::maskFileFailure);
    // When the mask file could not be read, its empty result is passed on, so the user sees one
    // message and not a second one for the index.
    const std::optional<std::string> index = maskFile ? readOrReport(masks::indexName, masks::indexFailure) : maskFile;
    const auto entry = index ? masks::IndexEntry::find(*index, static_cast<int>(number)) : std::nullopt;
    if (!entry)
        return {};

    CompiledMask read{.area = areaOf(*entry)};
    for (int record = entry->firstRecord; std::ssize(read.lines) < read.area.rows; ++record) {
        const std::optional<std::string_view> line = base::directRecord(*maskFile, record, masks::lineLength);
        if (!line)
            break;
        // The start of another mask's text before the height is reached means that this mask has
        // too few lines. Those read so far are kept, and CompiledMask::line fills the rest with
        // blanks.
        if (line->starts_with(masks::commentMark) || line->starts_with(masks::keyMark)) {
            report("### RDCTXT : TEXTDATEI ZU WENIG ZEILEN MSKNR= ", static_cast<int>(number));
            break;
        }
        read.lines.emplace_back(line->substr(0, read.area.columns));
    }
    return read;
}

void Outmsk(Mask number) {
    const CompiledMask shown = Rdctxt(number);
    for (int row = shown.area.row; row <= shown.area.lastRow(); ++row)
        writeLine(shown, row, 1, shown.area.columns);
    // Comes after the lines, which would otherwise overwrite the box.
    drawTitle(shown);
}

mask::CellArea Winauf(Mask number) {
    const CompiledMask window = Rdctxt(number);
    // The chapter's hints do not hold in a window, and the shadow of a tall one would cut them.
    mask::Lmfill(mask::span({mask::statusRow - 1, 1}, mask::screenColumns));
    mask::Lmfens(window.area);
    if (number == Mask::PolygonWindow)
        writeInside(window, 5, 21, 4);
    if (number == Mask::FootSpringWindow)
        writeInside(window, 13, 22, 1);
    drawTitle(window);
    return window.area;
}

}
