#pragma once

// Reads a print list back the way its readers do: by chapter, table and column.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The number in these columns of a line. Fails the test when there is none.
double numberAt(std::string_view line, int firstColumn, int lastColumn);
/// The number that the whole text spells. Fails the test when there is none.
double real(std::string_view text);
/// The runs of characters between blanks.
std::vector<std::string> words(std::string_view line);
/// The rows that are not blank.
std::vector<std::string> filled(const std::vector<std::string>& rows);

struct PrintedTable {
    std::vector<std::string> head; ///< with its rule

    /// Fails the test unless the head names these units, as "[kNm]", from left to right on one line. UTF-8.
    void expectUnits(const std::vector<std::string_view>& units) const;
    std::vector<std::string> rows;

    /// The number in these columns of a row. Fails the test when there is none.
    double number(std::size_t row, int firstColumn, int lastColumn) const;
    /// The numbers in these columns of all rows.
    std::vector<double> numbers(int firstColumn, int lastColumn) const;
};

struct PrintedChapter {
    std::string heading;
    std::vector<std::string> lines; ///< all that are not blank, without trailing blanks
    std::vector<PrintedTable> tables;
    std::vector<std::string> pictures; ///< the names of their files
};

/// All texts are UTF-8 in the arguments and in `headings`, and code page 437 elsewhere.
class PrintedList {
public:
    explicit PrintedList(std::string_view bytes);

    /// The first has no heading, and holds what stands before all headings.
    const std::vector<PrintedChapter>& chapters() const { return chapters_; }
    std::vector<std::string> headings() const;
    /// The first chapter whose heading begins like this. Throws when there is none.
    const PrintedChapter& chapter(std::string_view heading) const;
    /// Whether any line contains this.
    bool mentions(std::string_view text) const;

    // These answer in UTF-8 and without trailing blanks.
    /// The first line that contains this, control lines aside; empty when there is none.
    std::string lineWith(std::string_view text) const;
    /// The rows of a chapter's first table that are not blank; none when it has no table.
    std::vector<std::string> rowsOf(std::string_view heading) const;
    const std::vector<std::string>& controlLines() const { return controlLines_; }

private:
    std::vector<std::string> controlLines_;
    std::vector<PrintedChapter> chapters_;
};

}
