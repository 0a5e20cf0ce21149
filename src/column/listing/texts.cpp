/*
 * Finds numbered text blocks in the lines of a text file, hands out copies to be filled in and
 * writes them to the print list. `Atxtop` loads the lines, and `Ardtxt` gets a block through
 * `Ardtxf` on the first request and keeps the result, even a miss, in `found_`. Callers fill and
 * extend their own copy, so the stored block stays as it was read. Faults go through `report`,
 * which speaks once per object and clears the flag behind `complete`.
 */
#include "column/listing/texts.h"

#include "base/format.h"
#include "column/position/damage_report.h"
#include "files/list_control.h"
#include "files/opener.h"
#include "platform/host.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <utility>

namespace column {
namespace {

constexpr std::string_view fileName = "STKOPF.TXT";
constexpr int widestLine = 80;

bool isIndexLine(std::string_view line) {
    return line.starts_with('$');
}

}

/// Reads a block out of the file's lines.
std::optional<ListingTexts::FoundBlock> ListingTexts::Ardtxf(std::span<const std::string> lines, Block wanted) {
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        int number = 0;
        // Declared inside the loop, so values scanned from a rejected index line do not carry over
        // to the next candidate.
        FoundBlock found;
        TextBlock& block = found.block;
        if (!isIndexLine(*line) ||
            !base::scan("(1X,7(I3,1X))", *line, number, block.width, found.announcedLines, block.values) ||
            Block{number} != wanted)
            continue;
        block.width = std::clamp(block.width, 0, widestLine);
        // The count is tested first, so `line` does not move on once the block is full. The next
        // index line or the end of the file also ends it: with 5 lines announced and 3 present, 3
        // are returned and `Ardtxt` reports the gap.
        while (block.lineCount() < found.announcedLines && ++line != lines.end() && !isIndexLine(*line))
            block.lines.push_back(base::padded(*line, block.width));
        return found;
    }
    return std::nullopt;
}

std::string TextBlock::line(int lineNo) const {
    return base::padded(lineNo >= 1 && lineNo <= lineCount() ? lines[lineNo - 1] : "", width);
}

void TextBlock::fill(int lineNo, std::string_view text, int skippedMarkers) {
    // A line number out of range gives blanks, in which no marker is found, so `lines[lineNo - 1]`
    // is reached only for a line that exists.
    std::string filled = line(lineNo);
    std::size_t marker = filled.find(valueMarker);
    for (; skippedMarkers > 0 && marker != std::string::npos; --skippedMarkers)
        marker = filled.find(valueMarker, marker + 1);
    if (marker == std::string::npos)
        return;
    // Overwrites as many characters as `text` has: "N = xxxx" filled with "12" becomes "N = 12xx".
    lines[lineNo - 1] = filled.replace(marker, text.size(), text);
}

void TextBlock::prependToBody(std::string text) {
    lines.insert(lines.begin() + std::clamp(first() - 1, 0, lineCount()), std::move(text));
    values[1] = count() + 1;
}

void TextBlock::printRow(std::string_view row) const {
    files::printList().writeLine(base::padded(row, width));
}

void TextBlock::print(int firstLineNo, int lastLineNo) const {
    for (int lineNo = firstLineNo; lineNo <= lastLineNo; ++lineNo)
        print(lineNo);
}

void TextBlock::printTableHead() const {
    Zeilzn(files::ListCode::TableHead);
    printBody();
    Zeilzn(files::ListCode::TableRows);
}

ListingTexts ListingTexts::Atxtop(Faults faults) {
    files::TextFile file(files::Openan(files::Directory::Work, fileName, files::Open::Existing));
    return {file.readLines(), faults};
}

TextBlock ListingTexts::Ardtxt(Block number) {
    auto known = found_.find(number);
    // The search comes before `emplace` because the argument `Ardtxf` would otherwise scan the
    // file again for a known block.
    if (known == found_.end())
        known = found_.emplace(number, Ardtxf(lines_, number)).first;
    const std::optional<FoundBlock>& found = known->second;
    if (!found) {
        report(" ARDTXT : INDEX NICHT GEFUNDEN ", base::format("(':',I4)", number));
        return {};
    }
    if (found->block.lineCount() < found->announcedLines)
        report("ARDTXT : NR - ZU WENIG ZEILEN", base::format("(':',2I4)", number, found->block.lineCount() + 1));
    return found->block;
}

void ListingTexts::report(std::string_view fault, std::string_view detail) {
    if (!std::exchange(complete_, false))
        return;
    if (faults_ == Faults::OnConsole) {
        const std::string text =
            base::concat("########## ", base::trimLeft(fault), detail, " ##########\n", "########## ARDTXT : DATEI  ",
                         fileName, " NICHT VORHANDEN ODER FEHLERHAFT");
        std::puts(text.c_str());
        return;
    }
    const std::string notPresent = "ARDTXT : DATEI NICHT VORHANDEN" + base::blanks(25) + "ODER FEHLERHAFT";
    for (const std::string_view text : {fault, std::string_view(notPresent)})
        platform::host().showMessage({.title = std::string(fileFaultCaption), .text = std::string(text)});
}

}
