#pragma once

#include "mask/fields/field.h"
#include "mask/tables/table_layout.h"

namespace mask {

struct TableRow {
    int row = 0;       ///< the data row, from 1
    int screenRow = 0; ///< absolute
};

/// The table editor: keeps book of which data row is shown or edited on which screen row, and scrolls.
/// It steers the mask's own mode and exit, which must outlive it:
///
///     Tabelle table(rowCount, mode, exit);
///     do {
///         const TableRow at = table.position();
///         exit = ... the fields of that row, in `mode`; from the last one when `exit` is `Back` ...
///         table.move();
///     } while (exit == FieldExit::Back || exit == FieldExit::Forward || exit == FieldExit::PageUp);
class Tabelle {
public:
    enum class Frame { Draw, Keep };

    /// Starts with a display pass from row 1 (operations 0 and -2).
    Tabelle(int total, FieldMode& mode, FieldExit& exit, TableLayout layout = TableLayout::ofCurrentMask(),
            Frame frame = Frame::Draw);

    /// The end-of-mask stop behind the last row.
    struct Stop {
        int helpNumber = 0;
        bool pageUpLeaves = false; ///< for a table in which no row waits for a key
    };
    void setStop(Stop stop) { stop_ = stop; }

    /// Goes on editing at a row of a table that is already on the screen (operation -1).
    void resume(int total, TableRow at);

    /// The row to show or edit next (operation 3).
    TableRow position();

    /// Moves on by the exit with which the row was left (operations 0 to 5). Afterwards the exit is
    /// `Forward` or `Back` for another row, `PageUp` when that was pressed in row 1, else the end of the table.
    void move();

    /// A row was added after the current one and is edited next (operation 11).
    void rowAppended(int total);

    /// The current row was deleted, or a row was inserted before it (operation 10).
    void rowCountChanged(int total);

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

    FieldMode& mode_;
    FieldExit& exit_;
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
