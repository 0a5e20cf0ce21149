/*
 * Shows messages in a window over the current screen and collects the answer. The public calls
 * fetch their lines from the text table, let withNumbers fill in the markers, and end in
 * showMessage, which waits for a key, or showErrorForm, which offers three answers. Both open the
 * box with openWindow, which saves the screen, and must restore it before they return.
 */
#include "forms/windows/messages.h"

#include "base/format.h"
#include "forms/texts/text_table.h"
#include "mask/fields/choices.h"
#include "mask/screen/drawing.h"
#include "mask/screen/images.h"
#include "mask/screen/text.h"
#include "mask/screen/waiting.h"

#include <algorithm>
#include <array>

namespace forms {
namespace {

using mask::FieldExit;

constexpr int answerRow = 22;
constexpr mask::CellArea promptOnlyBox{.row = 24, .column = 27, .rows = 1, .columns = 26};
constexpr std::string_view prompt = "Weiter mit einer Taste";
constexpr int promptColumn = 29;

struct AnswerButton {
    ErrorAnswer answer;
    mask::Button button;
};

// The last value is the position of the hotkey letter, counted from 1: k, b and a. The letters
// must differ, since the first button that matches takes the key.
constexpr std::array answerButtons{
    AnswerButton{ErrorAnswer::Correct, {{answerRow, 24}, 13, " korrigieren ", 2}},
    AnswerButton{ErrorAnswer::Skip, {{answerRow, 38}, 11, " übergehen "_cp, 3}},
    AnswerButton{ErrorAnswer::SkipAll, {{answerRow, 50}, 16, " alle übergehen  "_cp, 2}},
};

/// Every box ends on the row below the answer, and is wide enough for the prompt.
mask::CellArea boxFor(const std::vector<std::string>& lines) {
    const int count = static_cast<int>(lines.size());
    constexpr int leastWidth = 28;
    const int width = std::max(longest(lines) + 2, leastWidth);
    // Three lines give row 17 and 7 rows, so the box ends on row 23; the lines take rows 18 to 20,
    // and row 21 stays free above the answer.
    return {answerRow - 2 - count, 2 + (mask::screenColumns - width) / 2, count + 4, width};
}

void openWindow(mask::CellArea box, const std::vector<std::string>& lines) {
    mask::Belmsk();
    // Must come before any drawing, or the restored screen would contain parts of the box.
    mask::Lmpaco(mask::Copy::Save);
    mask::Lmphel(box, mask::BoxPart::FaceAndFrame);
    mask::Cell cell = box.origin().right(1);
    for (const std::string& line : lines) {
        cell = cell.below(1);
        mask::Lmprin(cell, line, mask::alertInk);
    }
}

std::vector<std::string> linesOf(TextRange message, std::span<const int> numbers) {
    return withNumbers(Extqel(message), numbers);
}

ErrorAnswer askForAnswer() {
    // Kept across the passes, so a choice made in one pass still stands when Endc asks for
    // another.
    ErrorAnswer answer = ErrorAnswer::Correct;
    mask::FieldMode mode = mask::FieldMode::Display;
    while (true) {
        // The first pass runs in display mode, where Lmtein only draws. Endc then switches `mode`
        // to edit and returns PageUp, which starts the pass that takes input.
        for (const AnswerButton& offered : answerButtons) {
            if (mask::Lmtein(offered.button, mode))
                answer = offered.answer;
        }
        // Drawn after all buttons have been asked, so exactly the current answer appears pressed.
        for (const AnswerButton& offered : answerButtons)
            mask::Lmknop(offered.button, mask::pressedIf(offered.answer == answer));

        const FieldExit exit = mask::Endc(mode);
        if (exit == FieldExit::Escape)
            return ErrorAnswer::Escape;
        if (exit != FieldExit::Back && exit != FieldExit::PageUp)
            return answer;
    }
}

ErrorAnswer showErrorForm(const std::vector<std::string>& lines) {
    constexpr int firstColumn = 16;
    constexpr int leastWidth = 52;
    const mask::CellArea plain = boxFor(lines);
    // One row is added at the top, and the bottom row stays the same. Columns 16 to 67 hold the
    // heading from 17 and the last button, which ends at 65.
    const mask::CellArea box{plain.row - 1, std::min(plain.column, firstColumn), plain.rows + 1,
                             std::max(plain.columns, leastWidth)};
    openWindow(box, lines);
    mask::Lmprin({answerRow, firstColumn + 1}, "FEHLER", mask::boxInk);
    // Drawn once more so that the frame lies over the texts.
    mask::Lmphel(box, mask::BoxPart::Frame);
    const ErrorAnswer answer = askForAnswer();
    mask::Lmpaco(mask::Copy::Restore);
    return answer;
}

}

void Winerr(TextRange message) {
    showMessage(Extqel(message));
}

void Winern(TextRange message, int number) {
    showMessage(linesOf(message, std::array{number}));
}

void showMessage(const std::vector<std::string>& lines) {
    // Without lines the box is a single row, and the prompt goes into that row instead of the
    // answer row.
    const mask::CellArea box = lines.empty() ? promptOnlyBox : boxFor(lines);
    openWindow(box, lines);
    mask::Lmprin({lines.empty() ? box.row : answerRow, promptColumn}, prompt, mask::boxInk);
    mask::Lmphel(box, mask::BoxPart::Frame);
    mask::Lmtama();
    mask::Lmpaco(mask::Copy::Restore);
}

ErrorAnswer errorForm(TextRange message, std::optional<int> number) {
    // A number of 0 counts as given; only an absent one leaves the markers as they are.
    return number ? showErrorForm(linesOf(message, std::array{*number})) : showErrorForm(Extqel(message));
}

ErrorAnswer errorForm(TextRange message, int number, int otherNumber) {
    return showErrorForm(linesOf(message, std::array{number, otherNumber}));
}

std::string withNumber(std::string text, int number) {
    const std::size_t marker = text.find("$(I");
    // Without a marker this search starts at `npos` and finds nothing either, so one test covers
    // both a missing marker and an unclosed one.
    const std::size_t closing = text.find(')', marker);
    if (closing == std::string::npos)
        return text;
    const std::size_t markerLength = closing - marker + 1;
    // For "$(I2)" the format is "(I2)". With 7, the marker's five characters become blanks and the
    // digit is written into them, so the text after it keeps its column.
    const std::string digits = base::format(text.substr(marker + 1, markerLength - 1), number);
    text.replace(marker, markerLength, markerLength, ' ');
    base::putAt(text, static_cast<int>(marker) + 2, base::trimLeft(digits));
    return text;
}

std::vector<std::string> withNumbers(std::vector<std::string> lines, std::span<const int> numbers) {
    std::size_t next = 0;
    for (std::string& line : lines) {
        if (numbers.size() == 1) {
            line = withNumber(line, numbers.front());
            continue;
        }
        // Numbers are used up from line to line: 4 and 9 fill two markers in one line or one in
        // each of two. Markers left over when the numbers run out stay as they are.
        while (next < numbers.size() && line.find("$(I") != std::string::npos) {
            std::string filled = withNumber(line, numbers[next++]);
            // An unclosed marker leaves the line unchanged; leaving the loop keeps it from using
            // up the remaining numbers.
            if (filled == line)
                break;
            line = std::move(filled);
        }
    }
    return lines;
}

}
