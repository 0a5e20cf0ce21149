#include "desktop/desktop_host.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "mask/tables/table_layout.h"
#include "open_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

// Each case runs on the headless host, which draws fills and lines but no glyphs, and in the real window if there is
// a display. There the time runs until Qt has handed the pixels to the window system.

namespace mask {
namespace {

constexpr int keysPerVisit = 100;

/// The benchmark's window on the desktop host.
struct RealWindow {
    RealWindow() {
        startMasks();
        constexpr int timeToAppearMs = 300;
        host->pause(timeToAppearMs);
    }

    support::Installation installation;
    std::unique_ptr<platform::Host> host = desktop::makeDesktopHost();
    platform::HostScope scope{*host};
};

bool skippedWithoutDisplay(benchmark::State& state) {
    if (desktop::makeDesktopHost())
        return false;
    state.SkipWithError("no display");
    return true;
}

/// Edits a field whose list has this many entries.
void visitField(std::size_t entries) {
    NumericField field{{8, 20}, NumberFormat::F(8, 2)};
    if (entries > 0)
        field.setup.list = {.cell = {3, 40}, .width = 30, .entries = {entries, {.display = "Eintrag", .value = 1}}};
    float value = 0;
    Numein(field, FieldMode::Edit, value);
}

/// A mask with a title and a table of 17 rows with 7 numbers each.
void drawFullMask() {
    const TableLayout table{.row = 3, .column = 2, .headingRows = 1, .width = 78, .visibleRows = 17};
    float value = 123.45f;
    Eas();
    drawTextBox({2, 30}, " Belastung ");
    Tabrahm(table);
    for (int row = table.rowArea().row; row <= table.rowArea().lastRow(); ++row) {
        for (int column = 5; column < 70; column += 10)
            Numein({{row, column}, NumberFormat::F(8, 2)}, FieldMode::Display, value);
    }
}

void keyToRepaintedField(benchmark::State& state) {
    OpenWindow window;
    while (state.KeepRunningBatch(keysPerVisit)) {
        window.host.play(std::string(keysPerVisit - 1, '1') + "{Esc}");
        visitField(state.range(0));
    }
}
BENCHMARK(keyToRepaintedField)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void keyToRepaintedFieldInWindow(benchmark::State& state) {
    if (skippedWithoutDisplay(state))
        return;
    RealWindow window;
    // One key for each pass of the event loop, so that every key is painted before the next.
    int keys = 0;
    QTimer typist;
    typist.callOnTimeout([&keys] {
        const bool last = ++keys % keysPerVisit == 0;
        QKeyEvent key(QEvent::KeyPress, last ? Qt::Key_Escape : Qt::Key_1, Qt::NoModifier, "1");
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    });
    if (!QApplication::focusWidget())
        return state.SkipWithError("the window has not got the keyboard");
    typist.start(0);
    while (state.KeepRunningBatch(keysPerVisit))
        visitField(state.range(0));
}
BENCHMARK(keyToRepaintedFieldInWindow)->Arg(0)->Arg(20)->UseRealTime()->Unit(benchmark::kMicrosecond);

void fullMask(benchmark::State& state) {
    OpenWindow window;
    for (auto _ : state)
        drawFullMask();
}
BENCHMARK(fullMask)->Unit(benchmark::kMicrosecond);

void fullMaskInWindow(benchmark::State& state) {
    if (skippedWithoutDisplay(state))
        return;
    RealWindow window;
    for (auto _ : state) {
        drawFullMask();
        window.host->showProgress();
    }
}
BENCHMARK(fullMaskInWindow)->UseRealTime()->Unit(benchmark::kMicrosecond);

}
}
