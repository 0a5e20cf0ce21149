#include "forms/driver/table.h"

#include "forms/driver/open_mask.h"
#include "forms/driver/table_area.h"
#include "forms/driver/unbound_fields.h"
#include "mask/fields/choices.h"
#include "mask/screen/drawing.h"
#include "mask/screen/mask_system.h"
#include "mask/tables/table.h"

#include <algorithm>
#include <utility>

namespace forms {
namespace {

using family::FieldIndex;
using mask::FieldExit;
using mask::FieldMode;

/// Gives a field the binding of the field one row above it.
void Lastin(project::FieldBindings& bindings, FieldIndex field) {
    bindings.copyBinding({field.group, field.row - 1, field.slot}, field);
}

/// Gives a field the binding of the field one row below it.
void Lastdl(project::FieldBindings& bindings, FieldIndex field) {
    bindings.copyBinding({field.group, field.row + 1, field.slot}, field);
}

/// Removes the binding of a field whose row is no more.
void Lastnl(project::FieldBindings& bindings, FieldIndex field) {
    bindings.removeBinding(field);
}

Outcome outcomeOf(FieldExit exit) {
    switch (exit) {
    case FieldExit::Escape: return Outcome::Escaped;
    case FieldExit::PageUp: return Outcome::PageUp;
    default: return Outcome::Accepted;
    }
}

/// A table on the screen: steers the table editor, and walks through the row that it names.
class OpenTable : public OpenMask {
public:
    OpenTable(const Layout& layout, RowStore& store, project::FieldBindings& bindings)
        : OpenMask(layout, bindings), store_(store) {}

    Outcome run() {
        std::optional<Outcome> outcome;
        while (!outcome) {
            setUp();
            outcome = editRows();
        }
        return *outcome;
    }

protected:
    ~OpenTable() = default;

    virtual bool hasButtons() const { return false; }
    virtual bool hasNewRow() const { return false; }
    virtual std::optional<FieldIndex> bindingOf(int /*row*/) const { return std::nullopt; }
    virtual void prepareRows() {}
    virtual bool wantsRestart() { return false; }
    /// The walk has passed the row's last field. True when the table editor has been told what comes next.
    virtual bool finishRow(FieldExit /*exit*/, bool /*anyTaken*/) { return false; }

    int rowCount() const { return store_.count() + (hasNewRow() ? 1 : 0); }
    int rowInHand() const { return step_.at.row; }
    const TableArea& area() const { return area_; }

    void withRowInHand(const std::function<void(int)>& draw) override { draw(step_.at.row); }

    void rowAppended() {
        completed_.push_back(false);
        table_->rowAppended(rowCount());
        exit_ = FieldExit::Forward;
        Qelm07();
    }

    /// Keeps the row states and the table editor in step after an insert (`step` 1) or a delete (-1).
    void Qelm06(int step) {
        const auto row = completed_.begin() + (step_.at.row - 1);
        if (step > 0)
            completed_.insert(row, true);
        else
            completed_.erase(row);
        const bool sameCount = std::ssize(completed_) != rowCount();
        completed_.resize(rowCount());
        if (!sameCount)
            table_->rowCountChanged(rowCount());
        Qelm07();
    }

    /// Edits the row in hand again, from its first field.
    void stayInRow() {
        mask::endFocusMove();
        table_->restartRow();
        exit_ = FieldExit::Forward;
    }

private:
    void setUp() {
        prepareRows();
        completed_.assign(rowCount(), false);
        area_ = Qeltbi(layout().headings, store_.fields(rowOf(1)));
        Qelm01();
        Qelm04(area_.otherHeadings);
        drawButtonStrip(area_, hasButtons());
        table_.emplace(rowCount(), area_.frame);
        table_->setStop({.helpNumber = layout().help, .pageUpLeaves = !takeCursor(store_.fields(rowOf(1)))});
        shownOffset_.reset();
        sketchedRow_ = 0;
    }

    /// Nothing when the table must be set up again.
    std::optional<Outcome> editRows() {
        while (true) {
            step_ = table_->position();
            showRows();
            if (step_.mode == FieldMode::Edit) {
                const bool handled = editRow();
                if (isOutdated() || (!leavesFields(exit_) && wantsRestart()))
                    return std::nullopt;
                if (handled)
                    continue;
            } else {
                exit_ = FieldExit::Forward;
            }

            exit_ = table_->move(exit_);
            if (exit_ != FieldExit::Back && exit_ != FieldExit::Forward)
                return outcomeOf(exit_);
        }
    }

    /// True when the table editor has been told what comes next.
    bool editRow() {
        if (!mask::focusMoving() && std::exchange(sketchedRow_, step_.at.row) != step_.at.row && layout().sketch &&
            layout().sketch->followsRow)
            drawSketch();

        const int takenBefore = fieldsTaken();
        exit_ = step_.fromLastField ? walkBackward(lineOf(step_.at.row)) : walk(lineOf(step_.at.row));
        if (isOutdated() || (exit_ != FieldExit::Enter && exit_ != FieldExit::Forward))
            return false;
        if (exit_ == FieldExit::Enter)
            completed_[step_.at.row - 1] = true;
        return finishRow(exit_, fieldsTaken() != takenBefore);
    }

    /// A field's action has changed the number of rows.
    bool isOutdated() const { return rowCount() != std::ssize(completed_); }

    int offset() const { return step_.rowsAbove; }

    Row rowOf(int number) const { return {number, number > store_.count(), !completed_[number - 1]}; }

    TableLine lineOf(int row) const {
        const int line = row - offset();
        return {row, line, area_.firstRow() + line - 1, rowCount(), area_.lastColumn(), bindingOf(row)};
    }

    void showRows() {
        if (shownOffset_ == offset())
            return;
        Qelm07();
        shownOffset_ = offset();
        refresh();
    }

    /// The table editor has moved the rows' pixels: clears them, so that every column is drawn in its new place.
    void Qelm07() {
        Qelm02();
        mask::Lmfill(area_.frame.rowArea());
        shownOffset_.reset();
    }

    Fields fieldsInHand() override { return isOutdated() ? Fields{} : store_.fields(rowOf(step_.at.row)); }

    std::vector<Look> wantedLooks() override {
        std::vector<Look> looks;
        const int lastRow = isOutdated() ? 0 : std::min(rowCount(), offset() + area_.frame.visibleRows);
        for (int row = offset() + 1; row <= lastRow; ++row)
            std::ranges::move(editor().looks(store_.fields(rowOf(row)), lineOf(row)), std::back_inserter(looks));
        return looks;
    }

    RowStore& store_;
    TableArea area_;
    /// With which the row in hand was left.
    FieldExit exit_ = FieldExit::Forward;
    std::optional<mask::Tabelle> table_;
    /// What the table editor has asked for last.
    mask::TableStep step_;
    /// The row states, one for each row.
    std::vector<bool> completed_;
    /// The rows above those on the screen; nothing while the screen shows none.
    std::optional<int> shownOffset_;
    int sketchedRow_ = 0;
};

class FixedTable final : private RowStore, public OpenTable {
public:
    FixedTable(const Table& table, project::FieldBindings& bindings)
        : OpenTable(table.layout, *this, bindings), rows_(table) {}

private:
    int count() const override { return rows_.rowCount; }
    Fields fields(Row row) override { return rows_.fields(row); }

    const Table& rows_;
};

/// A table whose rows come and go.
class OpenList final : public OpenTable {
public:
    OpenList(const Layout& layout, ListStore& list, project::FieldBindings& bindings,
             std::optional<BindingColumn> column)
        : OpenTable(layout, list, bindings), list_(list), column_(column) {}

    ~OpenList() { dropNewRow(); }

private:
    bool hasButtons() const override { return true; }
    bool hasNewRow() const override { return hasNewRow_; }
    bool wantsRestart() override { return list_.hooks().restarts && list_.hooks().restarts(); }
    bool inNewRow() const { return rowInHand() > list_.count(); }

    std::optional<FieldIndex> bindingOf(int row) const override {
        return column_ ? std::optional(FieldIndex{column_->group, row, column_->slot}) : std::nullopt;
    }

    void prepareRows() override {
        dropNewRow();
        if (list_.count() == 0) {
            list_.presetNewRow();
            hasNewRow_ = beingTyped_ = true;
        }
    }

    void withRowInHand(const std::function<void(int)>& draw) override {
        const int row = rowInHand();
        const bool borrowed = hasNewRow_ && row == rowCount();
        if (borrowed)
            list_.insertCopy(row);
        draw(row);
        if (borrowed)
            list_.erase(row);
    }

    bool finishRow(FieldExit exit, bool anyTaken) override {
        if (mask::Lmtein(area().deleteButton, FieldMode::Edit))
            deleteRow();
        else if (mask::Lmtein(area().insertButton, FieldMode::Edit))
            insertRow();
        else
            return completeRow(exit, anyTaken);
        stayInRow();
        return true;
    }

    /// A new row that is merely passed, by the arrow keys or by a click, does not count.
    bool completeRow(FieldExit exit, bool anyTaken) {
        const bool entered = exit == FieldExit::Enter;
        if (inNewRow() && (entered || (anyTaken && !mask::focusMoving()))) {
            list_.insertCopy(rowInHand());
            hasNewRow_ = false;
        }
        if (!entered || !beingTyped_ || rowInHand() < rowCount() || list_.count() >= list_.capacity() ||
            list_.endsWithLastEntry())
            return false;
        list_.presetNewRow();
        hasNewRow_ = true;
        rowAppended();
        return true;
    }

    void insertRow() {
        const RowHooks& hooks = list_.hooks();
        const int row = rowInHand();
        if (list_.count() >= list_.capacity() || (hooks.mayInsert && !hooks.mayInsert(row)))
            return;
        for (int moved = std::min(rowCount() + 1, list_.capacity()); column_ && moved > row; --moved)
            Lastin(bindings(), *bindingOf(moved));
        list_.insertCopy(row);
        if (list_.count() == list_.capacity())
            hasNewRow_ = false;
        if (hooks.inserted)
            hooks.inserted(row);
        Qelm06(1);
        showChange();
    }

    void deleteRow() {
        const RowHooks& hooks = list_.hooks();
        const int row = rowInHand();
        if (inNewRow())
            dropNewRow();
        else if (!hooks.mayDelete || hooks.mayDelete(row))
            deleteEntry(row);
        else
            return;
        if (rowCount() == 0) {
            list_.clearNewRow();
            hasNewRow_ = beingTyped_ = true;
        }
        Qelm06(-1);
        showChange();
    }

    void deleteEntry(int row) {
        if (column_) {
            for (int moved = row; moved < rowCount(); ++moved)
                Lastdl(bindings(), *bindingOf(moved));
            Lastnl(bindings(), *bindingOf(rowCount()));
        }
        list_.erase(row);
        if (list_.hooks().deleted)
            list_.hooks().deleted(row);
    }

    void dropNewRow() {
        if (hasNewRow_ && column_)
            Lastnl(bindings(), *bindingOf(rowCount()));
        hasNewRow_ = false;
    }

    void showChange() {
        resetSketch();
        drawSketch();
    }

    ListStore& list_;
    std::optional<BindingColumn> column_;
    /// The list started empty, so Enter at its end opens a new row.
    bool beingTyped_ = false;
    bool hasNewRow_ = false;
};

}

Outcome QLMSK2(const Table& table) {
    UnboundFields unbound;
    return table.rowCount > 0 ? FixedTable(table, unbound).run() : Outcome::Accepted;
}

Outcome runList(const Layout& layout, ListStore& store) {
    UnboundFields unbound;
    return OpenList(layout, store, unbound, std::nullopt).run();
}

Outcome runList(const Layout& layout, ListStore& store, project::FieldBindings& bindings, BindingColumn column) {
    return OpenList(layout, store, bindings, column).run();
}

}
