#include "mask/fields/next_field.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "mask/tables/table_layout.h"
#include "open_window.h"

#include <benchmark/benchmark.h>

// On the headless host, which draws fills and lines but no glyphs.

namespace mask {
namespace {

/// One key in a field whose list has `state.range(0)` entries.
void keyToRepaintedField(benchmark::State& state) {
    constexpr int keysPerVisit = 100;
    OpenWindow window;
    SelectionList list{.cell = {3, 40}, .width = 30};
    list.entries.resize(state.range(0), {.display = "Eintrag"});
    float value = 0;
    while (state.KeepRunningBatch(keysPerVisit)) {
        window.host.play(std::string(keysPerVisit - 1, '1') + "{Esc}");
        if (!list.entries.empty())
            nextField().list = list;
        Numein({{8, 20}, NumberFormat::F(8, 2)}, FieldMode::Edit, value);
    }
}
BENCHMARK(keyToRepaintedField)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

/// A mask with a title and a table of 17 rows with 7 numbers each.
void fullMask(benchmark::State& state) {
    OpenWindow window;
    const TableLayout table{.row = 3, .column = 2, .headingRows = 1, .width = 78, .visibleRows = 17};
    float value = 123.45f;
    for (auto _ : state) {
        Eas();
        drawTextBox({2, 30}, " Belastung ");
        Tabrahm(table);
        for (int row = table.rowArea().row; row <= table.rowArea().lastRow(); ++row) {
            for (int column = 5; column < 70; column += 10)
                Numein({{row, column}, NumberFormat::F(8, 2)}, FieldMode::Display, value);
        }
    }
}
BENCHMARK(fullMask)->Unit(benchmark::kMicrosecond);

}
}
