/*
 * Draws the progress box and updates the counters in it. The rows are all derived from the number
 * of text lines, so whoever counts must pass the same number with which the box was drawn.
 * Counters are paced, and not every step reaches the screen.
 */
#include "beam/listing/progress_box.h"

#include "base/format.h"
#include "forms/texts/text_table.h"
#include "forms/windows/screen_windows.h"
#include "mask/screen/drawing.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "platform/host.h"

namespace beam {
namespace {

constexpr int boxColumn = 20;
constexpr int boxWidth = 40;
constexpr int textColumn = 23;
constexpr int counterColumn = 52;

/// Line 0 is the upper edge of the box.
constexpr int rowOf(ProgressLine where) {
    // The box is centred about row 11. With two lines the upper edge is in row 10, the text in 11
    // and 12, and the lower edge in 13.
    return 11 - where.lineCount / 2 + where.line;
}

/// A watched counter shows every step; an unwatched one the first and then one at most every 50 ms.
bool isCounterDue() {
    // Being static, the pacing is shared by all counters of the program.
    static platform::ProgressPacing pacing;
    return pacing.isDue();
}

}

void Anzeig(forms::TextNumber information) {
    mask::Eas();
    forms::InfoLine line;
    line.Winclr();
    // Centres the text over the width of the box: 20 characters start at 10.
    line.Locate((boxWidth - base::length(forms::Extqel(information))) / 2);
    line.Wrtxti(information);
}

void Anzeig(forms::TextRange lines) {
    const int count = lines.size();
    mask::Eas();
    // The two additional rows are the upper and lower edges.
    mask::Lmphel({rowOf({count, 0}), boxColumn, count + 2, boxWidth}, mask::BoxPart::FaceAndFrame);
    for (int line = 1; line <= count; ++line)
        mask::Lmprin({rowOf({count, line}), textColumn}, forms::Extqel(lines.entry(line)), mask::boxInk);
}

int rowBelowBox(int lineCount) {
    // The line after the last text is the lower edge, so a box of two lines gives row 14.
    return rowOf({lineCount, lineCount + 1}) + 1;
}

void Anzeig(ProgressLine where, int counter) {
    // A skipped step is not drawn later, so the last number shown can be lower than the last one
    // counted.
    if (!isCounterDue())
        return;
    mask::Lmprin({rowOf(where), counterColumn}, base::formatInteger(counter, 5), mask::boxInk);
    platform::host().showProgress();
}

}
