/*
 * Draws the window that shows which position is being calculated and, for a batch of more than
 * one, a second window with a progress bar. `Berwin` draws everything, after which `Berwtx` only
 * replaces the two texts inside the existing window. The batch is counted once and kept in the
 * session, so later drawings show the same percentage without reading the list again.
 */
#include "project/chain/progress_window.h"

#include "mask/screen/buttons.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"
#include "mask/screen_record.h"
#include "platform/host.h"
#include "project/chain/batch_list.h"
#include "project/position/current_position.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

#include <algorithm>

namespace project {
namespace {

constexpr int valueColumn = 32;

/// The position being calculated is in hand, but not done.
BatchProgress countBatch() {
    const std::vector<BatchEntry> entries = readBatchList();
    BatchProgress batch{.positions = static_cast<int>(entries.size())};
    const int inHand = batch.positions - static_cast<int>(std::ranges::count_if(entries, &BatchEntry::isWaiting));
    // With four entries of which two still wait, two are in hand and one counts as done: (2 - 1) *
    // 100 / 4 = 25. The test also keeps an empty list away from the division.
    if (inHand > 0)
        batch.percentDone = (inHand - 1) * 100 / batch.positions;
    return batch;
}

/// Counted when the window is first drawn.
const BatchProgress& batchProgress(Session& session) {
    std::optional<BatchProgress>& batch = session.batch;
    if (!batch)
        batch = countBatch();
    return *batch;
}

void showValue(int row, int width, std::string_view text) {
    // The two extra cells are a blank on either side of the text. Padding to the full width wipes
    // out what a longer text left behind.
    mask::Lmtief({row, valueColumn}, width + 2, " " + base::padded(text, width));
}

void drawPositionWindow(const Session& session) {
    mask::Lmfens({.row = 5, .column = 19, .rows = 8, .columns = 42});
    mask::drawTextBox({6, 34}, " BERECHNUNG ");
    mask::Fnw({8, 21}, session.program.planMode() ? "Plan Nr." : "Position");
    mask::Fnw({10, 21}, "Aktion  ");
    showValue(8, PositionName::size(), session.position.name);
}

void drawBar(int percentDone, int row) {
    const mask::Cell start{row, 14};
    constexpr int cells = 50;
    mask::Lmtief(start, cells, "");
    // Integer division rounds down to whole cells: 25 percent of 50 cells fills 12.
    mask::PixelBox filled = mask::Lmxypi(mask::span(start, percentDone * cells / 100));
    // Near 0 percent the box would have no width after its insets, so it is widened to run from
    // `left + 1` to `left + 3` and stays visible.
    if (filled.left + 1 >= filled.right - 3)
        filled.right = filled.left + 6;
    mask::eboxf({filled.left + 1, filled.bottom - 10, filled.right - 3, filled.bottom - 3}, mask::Colour::Cyan);
}

/// Five rows from `top`, the bar in the fourth.
void drawBatchWindow(bool planMode, int percentDone, int top = 15) {
    mask::Lmfens({.row = top, .column = 9, .rows = 5, .columns = 62});
    mask::drawTextBox({top + 1, 29}, planMode ? " Berechnete Plan Nr.   " : " Berechnete Positionen ");
    mask::Fnw({top + 3, 11}, "0%" + base::blanks(52) + "100%");
    drawBar(percentDone, top + 3);
}

/// Draws the windows without the two texts.
void Stapaus(const Session& session, const BatchProgress& batch) {
    drawPositionWindow(session);
    // A single position gets no bar, since its percentage could not move.
    if (batch.positions > 1)
        drawBatchWindow(session.program.planMode(), batch.percentDone);
}

}

void Berwin(Session& session, std::string_view text1, std::string_view text2) {
    Stapaus(session, batchProgress(session));
    Berwtx(text1, text2);
}

void Stapbar(Session& session, int top) {
    const BatchProgress& batch = batchProgress(session);
    if (batch.positions > 1)
        drawBatchWindow(session.program.planMode(), batch.percentDone, top);
    // Called even when no bar is drawn, as the host shows progress for single positions too.
    platform::host().showProgress();
}

void Berwtx(std::string_view text1, std::string_view text2) {
    constexpr int textWidth = 25;
    // A calculation changes them at every step; where nobody watches, a few a second are painted.
    if (mask::screenRecord().progressTexts.isDue()) {
        // Rows 10 and 11 lie inside the window that `drawPositionWindow` lays out, so that window
        // has to be on the screen already.
        showValue(10, textWidth, text1);
        showValue(11, textWidth, text2);
    }
    platform::host().showProgress();
}

}
