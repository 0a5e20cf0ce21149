/*
 * Splits a print list into chapters, tables and lines in one pass, then answers questions about
 * them. The constructor does all the reading: lines that start with a backslash decide where the
 * text after them goes. Lines and rows are stored in the list's own encoding, and the searches
 * convert their arguments and answers. The number readers report a missing number as a test
 * failure and go on with 0.
 */
#include "support/printed_list.h"

#include "base/text.h"
#include "files/list_control.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace support {

double numberAt(std::string_view line, int firstColumn, int lastColumn) {
    const std::optional<double> value = base::parseReal(base::columns(line, firstColumn, lastColumn));
    EXPECT_TRUE(value) << "no number in columns " << firstColumn << " to " << lastColumn << " of " << line;
    return value.value_or(0);
}

double real(std::string_view text) {
    const std::optional<double> value = base::parseReal(text);
    EXPECT_TRUE(value) << "no number: " << text;
    return value.value_or(0);
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> all;
    for (const std::string_view word : base::splitWords(line))
        all.emplace_back(word);
    return all;
}

std::vector<std::string> filled(const std::vector<std::string>& rows) {
    std::vector<std::string> all;
    std::ranges::copy_if(rows, std::back_inserter(all), [](const std::string& row) { return !base::isBlank(row); });
    return all;
}

double PrintedTable::number(std::size_t row, int firstColumn, int lastColumn) const {
    return numberAt(rows.at(row), firstColumn, lastColumn);
}

std::vector<double> PrintedTable::numbers(int firstColumn, int lastColumn) const {
    std::vector<double> values;
    // Blank rows count too: each fails the test but still adds a 0, so value i belongs to row i.
    for (std::size_t row = 0; row < rows.size(); ++row)
        values.push_back(number(row, firstColumn, lastColumn));
    return values;
}

void PrintedTable::expectUnits(const std::vector<std::string_view>& units) const {
    for (const std::string& line : head) {
        std::size_t at = 0;
        for (const std::string_view unit : units) {
            // The search goes on one character past the start of the last match, so a repeated
            // unit needs a second place: in "[m] [m]" the first is found at 0, the next at 4.
            at = line.find(base::fromUtf8(unit), at);
            if (at == line.npos)
                break;
            ++at;
        }
        if (at != line.npos)
            return;
    }
    std::string lines;
    for (const std::string& line : head)
        lines += base::toUtf8(line) + '\n';
    ADD_FAILURE() << "no line of the head names the units in their order:\n" << lines;
}

PrintedList::PrintedList(std::string_view bytes) : chapters_(1) {
    using files::ListCode;
    // Headings and picture names begin after these 13 characters; substr throws when the line is
    // shorter.
    constexpr std::size_t controlLength = 13;
    std::vector<std::string>* tablePart = nullptr;
    for (const std::string_view line : base::splitLines(bytes)) {
        // Taken anew for each line, because a heading makes chapters_ grow and may move the
        // chapters.
        PrintedChapter& current = chapters_.back();
        if (!line.starts_with('\\')) {
            // Text in a table goes both to the table and to the chapter's lines, but only the
            // table keeps blank lines, so its row numbers match the list.
            if (tablePart)
                tablePart->emplace_back(base::trimRight(line));
            if (!base::isBlank(line))
                current.lines.emplace_back(base::trimRight(line));
            continue;
        }
        controlLines_.push_back(base::toUtf8(base::trimRight(line)));
        switch (ListCode{base::parseInteger(base::columns(line, 2, 5)).value()}) {
        case ListCode::Heading: chapters_.push_back({base::toUtf8(line.substr(controlLength))}); break;
        case ListCode::TableHead: tablePart = &current.tables.emplace_back().head; break;
        // Needs a table head earlier in the same chapter, since back() requires at least one
        // table.
        case ListCode::TableRows: tablePart = &current.tables.back().rows; break;
        case ListCode::TableEnd: tablePart = nullptr; break;
        case ListCode::PictureFile: current.pictures.emplace_back(base::trim(line.substr(controlLength))); break;
        default: break;
        }
    }
}

std::vector<std::string> PrintedList::headings() const {
    std::vector<std::string> all;
    for (std::size_t i = 1; i < chapters_.size(); ++i)
        all.push_back(chapters_[i].heading);
    return all;
}

const PrintedChapter& PrintedList::chapter(std::string_view heading) const {
    for (const PrintedChapter& candidate : chapters_) {
        // An empty heading matches the nameless first chapter, and "1" also matches a heading that
        // begins with "10".
        if (candidate.heading.starts_with(heading))
            return candidate;
    }
    throw std::out_of_range(base::concat("The list has no chapter ", heading));
}

bool PrintedList::mentions(std::string_view text) const {
    // Blank lines are not stored, so an empty answer means that nothing was found.
    return !lineWith(text).empty();
}

std::string PrintedList::lineWith(std::string_view text) const {
    const std::string wanted = base::fromUtf8(text);
    for (const PrintedChapter& chapter : chapters_) {
        for (const std::string& line : chapter.lines) {
            if (line.find(wanted) != line.npos)
                return base::toUtf8(line);
        }
    }
    return {};
}

std::vector<std::string> PrintedList::rowsOf(std::string_view heading) const {
    const std::vector<PrintedTable>& tables = chapter(heading).tables;
    if (tables.empty())
        return {};
    std::vector<std::string> rows;
    for (const std::string& row : tables.front().rows) {
        if (!row.empty())
            rows.push_back(base::toUtf8(row));
    }
    return rows;
}

}
