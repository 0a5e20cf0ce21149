#pragma once

#include "column/input/screen/sketch_button.h"
#include "column/input/table/table_editor.h"
#include "column/input/table/verdict.h"

namespace column::input {

/// A table that fills a chapter: it is edited until it passes its check or the user turns back.
class TableChapter : public TableEditor {
public:
    TableChapter(Table table, TableLayout layout, Help help, Sketch sketch, Rows rows = Rows::Deletable);

    /// Clears the screen and runs the chapter. The table is stored however the chapter is left.
    FieldExit run();

protected:
    /// It may correct the table.
    [[nodiscard]] virtual Verdict check() = 0;
    ButtonAnswer offerButtons(FieldMode mode) override;

private:
    Sketch sketch_;
};

}
