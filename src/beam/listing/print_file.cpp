/*
 * Writes the listing as plain lines into a work file and later turns that file into the print
 * list. Page breaks, headings, tables and bindings are "$" commands between the text lines, so the
 * writing half needs no knowledge of pages. `Ausdru` links the halves: it closes and rewinds the
 * file, and `Translation` reads it once from start to end. A command written by one half must be
 * recognised by the other, so the two have to be changed together.
 */
#include "beam/listing/print_file.h"

#include "base/format.h"
#include "files/list_control.h"
#include "files/opener.h"
#include "forms/plot/replay.h"
#include "forms/texts/text_table.h"
#include "mask/print/print_lines.h"
#include "project/bindings/bindings.h"
#include "project/session/session.h"

#include <algorithm>
#include <utility>

namespace beam {
namespace {

using files::ListCode;

constexpr int lineLength = 72;

constexpr std::string_view bindingsCommand = "$LAUE";
constexpr std::string_view headingCommand = "$UEBER";
constexpr std::string_view resultsCommand = "$AUSO";
constexpr std::string_view tableHeadCommand = "$TBON";
constexpr std::string_view tableRowsCommand = "$TBOF";

// Takes off the blanks with which `Drzeil` fills each line up to 72 columns.
std::string_view printed(std::string_view line) {
    return line.substr(0, base::trimmedLength(line));
}

/// The number of a line such as "$ 1", "$20" or "$-1".
std::optional<int> keptLinesOf(std::string_view line) {
    // A blank, a minus, 1 or 2 after the "$" marks a number; the named commands have a letter
    // there. A line such as "$30" is not recognised and would be printed as text.
    const bool isCommand =
        line.starts_with("$ ") || line.starts_with("$-") || line.starts_with("$1") || line.starts_with("$2");
    return isCommand ? base::parseInteger(base::columns(line, 2, 3)) : std::nullopt;
}

/// Turns the lines of the print file into those of the print list.
class Translation {
public:
    Translation(project::Session& session, files::TextFile& file, ProgressLine progress)
        : session_(session), file_(file), progress_(progress) {}

    /// Returns the number of pictures.
    int run() {
        while (const std::optional<std::string> line = file_.readLine())
            translate(*line);
        return pictureCount_;
    }

private:
    static constexpr int linesPerCount = 100;
    static constexpr int resultsSection = 2;
    static constexpr int loadGroup = 1;

    void translate(std::string_view line) {
        if (line.starts_with(bindingsCommand)) {
            project::lw_ausg(session_.bindings, loadGroup);
        } else if (line.starts_with(headingCommand)) {
            // The heading stands in the line after its command. It is read here, so that the main
            // loop does not print it again as text.
            if (const std::optional<std::string> heading = file_.readLine())
                files::Zeilzn(ListCode::Heading, 0, printed(*heading));
        } else if (line.starts_with(resultsCommand)) {
            files::Zeilzn(ListCode::Section, resultsSection);
        } else if (forms::startsPicture(line)) {
            forms::Gramet(session_, file_, pictureCount_);
            // A picture counts as a hundred lines. The counter catches up by one step with each
            // line that is counted afterwards.
            lineCount_ += linesPerCount;
        } else {
            countLine();
            translateTableOrText(line);
        }
    }

    void translateTableOrText(std::string_view line) {
        if (const std::optional<int> keptLines = keptLinesOf(line)) {
            keepTogether(*keptLines);
        } else if (line.starts_with(tableHeadCommand)) {
            files::Zeilzn(ListCode::TableHead);
            tableOpen_ = true;
        } else if (line.starts_with(tableRowsCommand)) {
            files::Zeilzn(ListCode::TableRows);
            tableOpen_ = true;
        } else {
            mask::Fnwz7(printed(line));
        }
    }

    // Positive numbers end an open table, negative ones leave it open. So 10 ends the table and
    // keeps ten lines, 1 only ends the table, and -1 before a table row does nothing.
    void keepTogether(int lines) {
        // `std::exchange` clears the flag as it is read, so a table is ended once, however many
        // commands follow.
        if (lines > 0 && std::exchange(tableOpen_, false))
            files::Zeilzn(ListCode::TableEnd);
        if (std::abs(lines) >= 2)
            files::Zeilzn(ListCode::KeepTogether, std::abs(lines));
    }

    void countLine() {
        if (++lineCount_ <= linesPerCount)
            return;
        Anzeig(progress_, ++hundreds_);
        lineCount_ -= linesPerCount;
    }

    project::Session& session_;
    files::TextFile& file_;
    ProgressLine progress_;
    // Starting from 1, the hundredth counted line brings this to 101, which shows the first
    // hundred and sets it back to 1.
    int lineCount_ = 1;
    int hundreds_ = 0;
    int pictureCount_ = 0;
    bool tableOpen_ = false;
};

}

// An asterisk in the field is the sign that the number did not fit. For 12345.678 in seven places,
// three and two decimals fail, and one gives 12345.7.
std::string fittedFixed(float value, int width, int decimals) {
    for (; decimals > 0; --decimals) {
        std::string field = base::formatFixed(value, width, decimals);
        if (field.find('*') == std::string::npos)
            return field;
    }
    if (std::string field = base::formatFixed(value, width, 0); field.find('*') == std::string::npos)
        return field;
    // The exponent form starts with as many digits as the width may hold and gives them up one by
    // one. Ten places, for instance, are tried with 5, 4, 3 and 2 digits.
    for (int digits = width - 5; digits > 1; --digits) {
        std::string field = base::formatExponent(value, width, digits);
        if (field.find('*') == std::string::npos)
            return field;
    }
    // The last attempt is returned unchecked, so a very narrow field can still hold asterisks.
    return base::formatExponent(value, width, 1);
}

Line& Line::put(int column, std::string_view item) {
    base::putAt(text_, column, item);
    return *this;
}

Line& Line::put(int column, forms::TextNumber item) {
    return put(column, forms::Extqel(item));
}

Line& Line::put(int column, float value, int width, int decimals) {
    return put(column, base::formatFixed(value, width, decimals));
}

// An existing ARB2 is opened and emptied, so nothing of an earlier listing gets into this one.
PrintFile::PrintFile() : file_(files::Openan(files::Directory::Work, "ARB2", files::Open::OrCreate)) {
    file_.treatAsScratch();
    file_.edit().clear();
}

void PrintFile::Drzeil(std::string_view line) {
    file_.writeLine(base::padded(line, lineLength));
}

void PrintFile::Drzeil(forms::TextNumber line) {
    Drzeil(forms::Extqel(line));
}

// The number takes two places: 1 gives "$ 1", 10 gives "$10" and -1 gives "$-1", the forms that
// `keptLinesOf` reads.
void PrintFile::Drfrei(int lines) {
    Drzeil(base::format("('$',I2)", lines));
}

// The number 1 is there to end a table; it asks for no lines to be kept together.
void PrintFile::Drleer() {
    Drfrei(1);
    Drzeil("");
}

void PrintFile::Drueb2(forms::TextNumber heading, int keptLines) {
    Drfrei(keptLines);
    Drzeil(heading);
    Drleer();
}

void PrintFile::Druebe(forms::TextNumber heading, int keptLines) {
    Druebe(forms::Extqel(heading), keptLines);
}

// The request for the kept lines comes first, so that it covers the heading and the empty lines
// around it. The command must stand directly before the heading, because the translation takes the
// very next line as its text.
void PrintFile::Druebe(std::string_view heading, int keptLines) {
    Drfrei(keptLines);
    Drleer();
    Drzeil(headingCommand);
    Drzeil(heading);
    Drleer();
    Drleer();
}

void PrintFile::Drtbue(forms::TextRange head) {
    Drtbue(forms::Extqel(head));
}

void PrintFile::Drtbue(std::span<const std::string> head, int leastRuleEnd) {
    // The number covers the head, the rule and one line more, so a head of two lines asks for
    // four. It also ends a table that is still open, before the new one begins.
    Drfrei(static_cast<int>(head.size()) + 2);
    Drzeil(tableHeadCommand);
    int indent = lineLength;
    int ruleEnd = leastRuleEnd;
    for (const std::string& line : head) {
        Drzeil(line);
        ruleEnd = std::max(ruleEnd, base::length(line));
        if (!base::isBlank(line))
            indent = std::min(indent, base::length(line) - base::length(base::trimLeft(line)));
    }
    // The rule runs from the leftmost character of the head to its longest line, or to
    // `leastRuleEnd` if that is further. With an indent of 2 and an end of 20 it has 18 dashes. A
    // blank head leaves the indent at 72; the lower limit of 0 then prevents a negative length.
    Drzeil(base::blanks(indent) + std::string(std::max(ruleEnd - indent, 0), '-'));
    Drzeil(tableRowsCommand);
}

void PrintFile::markRow() {
    Drfrei(-1);
}

void PrintFile::insertBindings() {
    Drzeil(bindingsCommand);
}

void PrintFile::beginResults() {
    Drzeil(resultsCommand);
}

// The graphics write into the same file as the text, so the picture has to be closed before the
// empty lines follow.
void PrintFile::picture(int rows, const std::function<void(forms::Graphics&)>& draw) {
    forms::Graphics graphics(file_);
    graphics.Grawin({.rows = rows, .column = 2});
    draw(graphics);
    graphics.Graclo();
    Drleer();
    Drleer();
}

// The file must be closed and rewound before it can be read from the start. The bindings are freed
// only after the run, because the translation lists them when it meets their command.
int PrintFile::Ausdru(project::Session& session, ProgressLine progress) {
    file_.close();
    file_.rewind();
    const int pictureCount = Translation(session, file_, progress).run();
    project::lw_frei(session.bindings);
    return pictureCount;
}

}
