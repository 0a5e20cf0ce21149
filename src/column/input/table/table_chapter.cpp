/*
 * Runs a table as a chapter: the editor is started again until its exit turns back or the check
 * lets the table pass.
 */
#include "column/input/table/table_chapter.h"

#include "mask/screen/status_line.h"

namespace column::input {

TableChapter::TableChapter(Table table, TableLayout layout, Help help, Sketch sketch, Rows rows)
    : TableEditor(std::move(table), std::move(layout), help, rows), sketch_(sketch) {}

FieldExit TableChapter::run() {
    mask::Eas();
    FieldExit exit = Mskio();
    while (leadsOn(exit) && !announce(check(), table()))
        exit = Mskio();
    // Comes after the check, which may have corrected the table.
    store();
    return exit;
}

ButtonAnswer TableChapter::offerButtons(FieldMode mode) {
    return {.resume = Ausga1(sketch_, mode)};
}

}
