// Makes a program's help index (.num) and help text file (.hlp), in this order. docs/help-and-sketches.md describes
// the sources.

#include "data_tool.h"

#include "base/format.h"
#include "base/records.h"
#include "base/text.h"
#include "mask/help/help_index.h"

#include <algorithm>
#include <map>
#include <span>

namespace {

using mask::HelpIndexEntry;
using mask::HelpWindow;
using tools::SourceLine;

constexpr int screenColumns = 80;
constexpr int screenRows = 25;
/// A help text ends in row 23 and leaves the header free.
constexpr int mostLines = 22;
/// The index gives a line number four columns.
constexpr int largestNumber = 9999;

// A word that is no integer becomes 0 and fails the same range check. Callers lower `largest`
// where an earlier value limits the next.
int readNumber(const SourceLine& line, std::string_view word, int largest) {
    const int number = base::parseInteger(word).value_or(0);
    if (number < 1 || number > largest)
        line.fail(base::concat('"', word, "\" is no number from 1 to ", std::to_string(largest)));
    return number;
}

/// The text below a head line, without remarks and without the blank lines around it.
std::vector<std::string> readText(std::span<const SourceLine> body) {
    std::vector<std::string> text;
    for (const SourceLine& line : body) {
        // Only the right side is trimmed: indentation belongs to the text, and a remark must start
        // in the first column.
        const std::string_view content = base::trimRight(line.text);
        // Blank lines are dropped here only until the text has begun. Those inside it stay, and
        // the loop below removes those at its end.
        if (content.starts_with("//") || (content.empty() && text.empty()))
            continue;
        if (base::length(content) > HelpIndexEntry::textRecordLength)
            line.fail("the line has more than 78 characters");
        text.emplace_back(content);
    }
    while (!text.empty() && text.back().empty())
        text.pop_back();
    return text;
}

// The text must not be empty, since the longest line is looked up unconditionally. A text 30 wide
// and 5 high gets column (80 - 30) / 2 + 1 = 26 and row (25 - 5) / 2 + 1 = 11. The largest height,
// 22, gives rows 2 to 23.
HelpWindow centredWindow(const std::vector<std::string>& text) {
    constexpr int narrowest = 20;
    const int width = std::max(base::length(std::ranges::max(text, {}, &std::string::size)), narrowest);
    const int height = static_cast<int>(text.size());
    return {(screenColumns - width) / 2 + 1, (screenRows - height) / 2 + 1, width, height};
}

// Collects both output files in memory. Texts are appended as records of fixed length, and each
// number's slot refers to them by line. A number may have both a help text and a sketch, in either
// order.
class HelpFiles {
public:
    void add(const SourceLine& head, std::span<const SourceLine> body) {
        const std::vector<std::string_view> words = base::splitWords(head.text);
        const std::vector<std::string> text = readText(body);
        const auto arguments = std::span(words).subspan(1);
        if (words.front() == "@help" || words.front() == "@message")
            addText(head, arguments, text, words.front() == "@message");
        else if (words.front() == "@sketch" && text.empty())
            addSketch(head, arguments);
        else
            head.fail("expected @help or @message with a text, or @sketch without one");
    }

    [[nodiscard]] std::string index() const {
        std::string bytes;
        for (const auto& [number, slot] : slots_)
            base::putDirectRecord(bytes, number, HelpIndexEntry::recordLength, slot.entry.encode(), ' ');
        return bytes;
    }

    [[nodiscard]] const std::string& texts() const { return texts_; }

private:
    struct Slot {
        HelpIndexEntry entry;
        bool ownsWindow = false; ///< a message or a sketch does; the record has only one
    };

    void addText(const SourceLine& head, std::span<const std::string_view> numbers,
                 const std::vector<std::string>& text, bool isMessage) {
        const int firstLine = lineCount() + 1;
        for (const std::string& line : text)
            texts_ += base::padded(line, HelpIndexEntry::textRecordLength);
        if (numbers.empty() || text.empty() || std::ssize(text) > mostLines || lineCount() > largestNumber)
            head.fail("an entry needs a number and 1 to 22 lines, and the file holds 9999 lines");

        // Several numbers may share one text; they all get the same range of lines, which is
        // stored once.
        for (const std::string_view number : numbers) {
            Slot& slot = slots_[readNumber(head, number, largestNumber)];
            // Lines count from 1, so 0 marks a slot without a text. Such a slot may be new or may
            // already hold a sketch.
            if (slot.entry.firstLine != 0)
                head.fail(base::concat("number ", number, " already has a text"));
            slot.entry.firstLine = firstLine;
            slot.entry.lastLine = lineCount();
            // A message insists on its own window and fails if the number has one. A help text
            // gives way to a sketch's window, and a sketch that comes later overwrites the help
            // text's, so the order of the two does not matter.
            if (isMessage)
                claimWindow(head, slot, centredWindow(text));
            else if (!slot.ownsWindow)
                slot.entry.window = centredWindow(text);
        }
    }

    void addSketch(const SourceLine& head, std::span<const std::string_view> words) {
        if (words.size() != 6 || base::length(words[1]) > HelpIndexEntry::sketchNameLength)
            head.fail("expected @sketch NUMBER FILE COLUMN ROW WIDTH HEIGHT, the file's name within 12 characters");
        // The position is read before the size because it limits it: column 71 leaves a width of
        // at most 80 + 1 - 71 = 10.
        HelpWindow window{.column = readNumber(head, words[2], screenColumns),
                          .row = readNumber(head, words[3], screenRows)};
        window.width = readNumber(head, words[4], screenColumns + 1 - window.column);
        window.height = readNumber(head, words[5], screenRows + 1 - window.row);
        Slot& slot = slots_[readNumber(head, words[0], largestNumber)];
        claimWindow(head, slot, window);
        slot.entry.sketchFile = words[1];
    }

    static void claimWindow(const SourceLine& head, Slot& slot, HelpWindow window) {
        if (slot.ownsWindow)
            head.fail("the number already belongs to a message or a sketch");
        slot.ownsWindow = true;
        slot.entry.window = window;
    }

    // Exact because addText pads each line to the record length, and readText has refused longer
    // ones.
    [[nodiscard]] int lineCount() const { return base::length(texts_) / HelpIndexEntry::textRecordLength; }

    std::map<int, Slot> slots_;
    std::string texts_;
};

void convert(const tools::Job& job) {
    const auto isHead = [](const SourceLine& line) { return line.text.starts_with('@'); };
    auto head = std::ranges::find_if(job.lines, isHead);
    // Only remarks and blank lines may precede the first entry. If any text is found there is at
    // least one line, so front() exists.
    if (!readText({job.lines.begin(), head}).empty())
        job.lines.front().fail("there is text before the first entry");

    HelpFiles files;
    while (head != job.lines.end()) {
        const auto next = std::find_if(head + 1, job.lines.end(), isHead);
        files.add(*head, {head + 1, next});
        head = next;
    }
    // The order of the outputs is fixed: index first, then texts. Both are written after every
    // entry has been read.
    tools::writeOutput(job.outputs.at(0), files.index());
    tools::writeOutput(job.outputs.at(1), files.texts());
}

}

int main(int argc, char** argv) {
    return tools::runConverter(argc, argv, convert);
}
