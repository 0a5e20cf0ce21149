#pragma once

#include "mask/fields/field.h"
#include "mask/tables/table_layout.h"

namespace mask {

struct TableRow {
    int row = 0;       ///< the data row, from 1
    int screenRow = 0; ///< absolute
};

/// What the table editor asks for next: the row to show or edit, and how.
struct TableStep {
    TableRow at;
    FieldMode mode = FieldMode::Display;
    bool fromLastField = false; ///< the row is entered from the one below it, so its last field comes first
    int rowsAbove = 0;          ///< the data rows above the window
};

/// The table editor: keeps book of which data row is shown or edited on which screen row, and scrolls. It runs the
/// mask's display pass and then its editing, so the mask's loop reads
///
///     Tabelle table(rowCount);
///     FieldExit exit;
///     do {
///         const TableStep step = table.position();
///         exit = ... the fields of row `step.at`, in `step.mode`; from the last one when `step.fromLastField` ...
///         exit = table.move(exit);
///     } while (exit == FieldExit::Back || exit == FieldExit::Forward || exit == FieldExit::PageUp);
class Tabelle {
public:
    enum class Frame { Draw, Keep };

    /// Starts with a display pass from row 1 (operations 0 and -2).
    explicit Tabelle(int total, TableLayout layout = TableLayout::ofCurrentMask(), Frame frame = Frame::Draw);

    /// The end-of-mask stop behind the last row.
    struct Stop {
        int helpNumber = 0;
        bool pageUpLeaves = false; ///< for a table in which no row waits for a key
    };
    void setStop(Stop stop) { stop_ = stop; }

    /// Goes on editing at a row of a table that is already on the screen (operation -1).
    void resume(int total, TableRow at);

    /// The row to show or edit next (operation 3).
    TableStep position();

    /// Moves on by the exit with which the row was left (operations 0 to 5). Answers `Forward` or `Back` for
    /// another row, `PageUp` when that was pressed in row 1, else the exit that ends the table.
    [[nodiscard]] FieldExit move(FieldExit left);

    /// A row was added after the current one and is edited next, from its first field (operation 11).
    void rowAppended(int total);

    /// The current row was deleted, or a row was inserted before it (operation 10). The row now in its place is
    /// edited next, from its first field.
    void rowCountChanged(int total);

    /// The current row is edited again, from its first field.
    void restartRow() { exit_ = FieldExit::Forward; }

private:
    /// A row that has just scrolled in is shown before anything is edited.
    enum class Exposed { None, Below, Above, ByArrow };
    enum class BarClick { None, UpArrow, DownArrow, AboveThumb, BelowThumb, Thumb };

    int visible() const { return layout_.visibleRows; }
    int line() const { return row_ - offset_; }
    int lastOffset() const;
    int thumbTravel() const;

    void moveDown();
    void moveUp();
    void pageUp();
    void toFirstRow();
    void nextRow();
    void finishExposedRow();
    void endOfTable();
    void endOfDisplayPass();
    bool followBarClick(BarClick click);
    void followThumb();
    bool scrollByArrow(int rows);
    void redrawFrom(int offset, int resumeLine);
    void rowDeleted(int total);

    void Tabbalk();
    BarClick Tabmaus();
    void Tabscro(int rows);
    void shiftLines(int firstLine, int rows);

    FieldMode mode_ = FieldMode::Display;
    FieldExit exit_ = FieldExit::Forward; ///< with which the current row was left, as far as the table has heard
    TableLayout layout_;
    Stop stop_;
    int total_;
    int row_ = 1;
    int offset_ = 0;     ///< data rows above the window
    int resumeLine_ = 1; ///< the window line at which editing goes on after a display pass
    Exposed exposed_ = Exposed::None;
    int heldArrow_ = 0; ///< the rows that a held arrow scrolls by: -1 up, 1 down
    int thumbRow_ = 0;
};

}
