#pragma once

#include "column/input/screen/controls.h"
#include "column/input/table/layout.h"
#include "mask/fields/field_setup.h"

#include <optional>

namespace column::input {

/// A field as the editor hands it to its field routine.
struct TableField {
    Row& row;
    Place place;
    Cell cell;
    int width = 0;
    int decimals = 0;
    float takeOver = 0; ///< what Tab enters
    FieldMode mode = FieldMode::Display;
    Help help = Help::None;
    FieldExit arrivedBy = FieldExit::Enter; ///< how the field before it was left

    /// A field routine changes it only when it answers `FieldExit::Enter`.
    [[nodiscard]] float& value() const { return row[place.column]; }
};

/// How a field routine has ended.
struct FieldResult {
    FieldResult(FieldExit fieldExit) : exit(fieldExit) {}

    /// After a window that has covered the mask or changed other cells: all is drawn anew, then the next field follows.
    static FieldResult afterWindow();

    FieldExit exit;
    bool redraw = false;
};

/// Shows or edits a number without a range: the field routine of every column that has no other. `setup` may add
/// take-over commands; the help is the field's.
FieldExit Getdt0(const TableField& field, mask::FieldSetup setup = {});

/// What the buttons at the page end ask of the editor.
struct ButtonAnswer {
    bool resume = false;            ///< draw the page anew and go back to where the user was
    std::optional<FieldExit> leave; ///< end the editor with this exit
};

/// Edits a table page by page and field by field, adds rows and deletes them. A table with field routines, buttons or
/// a store of its own overrides the hooks.
///
/// The stations of a page are its fields, the number cell of the empty row "->" after the last row, and the page end
/// with its buttons and the end-of-mask stop. A click or a hotkey walks through them until one of them is meant.
class TableEditor {
public:
    enum class Rows { Fixed, Deletable };

    TableEditor(Table table, TableLayout layout, Help help, Rows rows = Rows::Deletable);
    virtual ~TableEditor() = default;
    TableEditor(const TableEditor&) = delete;
    TableEditor& operator=(const TableEditor&) = delete;

    /// Edits from the table's cursor on. Returns `Enter` or `PageDown` when the user has gone past the end of the
    /// table, `PageUp` from its first field, `Escape`, or what a button has asked for.
    FieldExit Mskio();

protected:
    [[nodiscard]] Table& table() { return table_; }
    [[nodiscard]] const TableLayout& layout() const { return layout_; }
    [[nodiscard]] mask::Button deleteButton() const;

    virtual void drawMask();
    virtual FieldResult editField(const TableField& field) { return Getdt0(field); }
    /// False for a cell that has no field although its column has one.
    [[nodiscard]] virtual bool appliesTo(Place) const { return true; }
    virtual ButtonAnswer offerButtons(FieldMode) { return {}; }

    /// The page is on the screen and is about to be edited.
    virtual void pageShown() {}
    /// Follows each of the changes below.
    virtual void store() {}
    virtual void rowAdded() {}
    virtual void rowDeleted(int /*row*/) {}
    /// The type field was edited and left; the row now has the type `type`.
    virtual void typeFieldLeft(FieldExit, int /*type*/) {}
    virtual void typeChanged(int /*row*/) {}

private:
    /// Row and column of the cursor; in the empty row the column does not count.
    struct Station {
        Place place;
        bool atPageEnd = false;
    };
    /// The editor's exit, once it is to end.
    using Outcome = std::optional<FieldExit>;

    Outcome step();
    Outcome visitField();
    Outcome visitEmptyRow();
    Outcome visitPageEnd();
    Outcome moveOn(FieldExit exit);
    Outcome pageUp();
    Outcome pageDown(FieldExit exit);
    void moveBack();
    void moveToEndOf(int row);
    void moveTo(Station station);

    void showPage();
    void showHead(int type);
    void showEmptyRow(int row) const;
    FieldResult runField(Place place, FieldMode mode);
    FieldResult editType(const TableField& field);
    [[nodiscard]] bool offerDeletion();
    void addRow(int copiedRow);
    [[nodiscard]] Row defaultRow(int row, int type) const;
    void noteFocus(mask::CellArea area);

    [[nodiscard]] const RowType& typeOf(int row) const { return layout_.type(Krctyp(table_, layout_, row)); }
    [[nodiscard]] int lastStationRow() const;
    /// The nearest column with a field from `from` on, searched rightwards (1) or leftwards (-1).
    [[nodiscard]] std::optional<int> fieldColumn(Place from, int direction) const;

    Table table_;
    TableLayout layout_;
    Help help_;
    Rows rows_;
    Station at_;
    Station focus_; ///< the station that has waited for the user last
    int shownHead_ = 0;
    FieldExit lastExit_ = FieldExit::PageUp;
};

}
