/*
 * Walks the user through a table one station at a time: each step runs the field, the empty row or
 * the page end at the cursor and turns its exit into the next place or the editor's end. `at_`
 * also moves through stations that are only passed, while `focus_` keeps the one that waited for
 * the user, and the page-end buttons go by it. Drawing a page runs the same field routines in
 * display mode. Adding, deleting or retyping a row calls its hook first, then `store`, then draws
 * the page.
 */
#include "column/input/table/table_editor.h"

#include "base/text.h"
#include "column/input/table/table_view.h"
#include "mask/fields/choices.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"

#include <algorithm>
#include <utility>

namespace column::input {
namespace {

constexpr int numberWidth = 2;

mask::SelectionList typeList(const TableLayout& layout, const TableField& field) {
    mask::SelectionList list{.width = base::length(layout.type(1).name)};
    for (const RowType& type : layout.types) {
        list.entries.push_back(
            {.display = type.name, .fieldText = type.code, .emphasis = {type.emphasis, 1}, .selectable = type.offered});
    }
    // Two columns stay free between field and list, unless the list has to move left to fit the
    // screen. It moves up where it would reach the status row.
    list.cell = {std::min(field.cell.row, mask::statusRow - static_cast<int>(list.entries.size())),
                 std::min(field.cell.column + field.width + 2, mask::screenColumns + 1 - list.width)};
    return list;
}

}

FieldResult FieldResult::afterWindow() {
    FieldResult result = FieldExit::Forward;
    result.redraw = true;
    return result;
}

FieldExit Getdt0(const TableField& field, mask::FieldSetup setup) {
    setup.helpNumber = helpNumber(field.help);
    return mask::Fne({.cell = field.cell,
                      .format = mask::NumberFormat::F(field.width, field.decimals),
                      .takeOver = field.takeOver,
                      .setup = std::move(setup)},
                     field.mode, field.value());
}

TableEditor::TableEditor(Table table, TableLayout layout, Help help, Rows rows)
    : table_(std::move(table)), layout_(std::move(layout)), help_(help), rows_(rows) {}

FieldExit TableEditor::Mskio() {
    at_ = {{std::clamp(table_.cursor.row, 1, lastStationRow()), table_.cursor.column}};
    drawMask();
    showPage();
    Outcome outcome;
    while (!outcome)
        outcome = step();

    // An exit from the empty row must not leave the cursor there: with 3 rows, leaving from row 4
    // gives row 3. An empty table gives row 1, column 1.
    const int row = std::max(std::min(at_.place.row, table_.rowCount()), 1);
    table_.cursor = {row, fieldColumn({row, at_.place.column}, -1).value_or(1)};
    return *outcome;
}

void TableEditor::drawMask() {
    Outmsk(layout_.background);
}

TableEditor::Outcome TableEditor::step() {
    Place& place = at_.place;
    // With `maxRows` 0 the cursor still stands in row 1, which then counts as the page end.
    if (at_.atPageEnd || place.row > table_.maxRows)
        return visitPageEnd();
    if (place.row > table_.rowCount())
        return visitEmptyRow();
    if (const std::optional<int> column = fieldColumn(place, 1)) {
        place.column = *column;
        return visitField();
    }
    // The row has no further field. The walk stops at the page end instead of crossing into the
    // next page, so that the buttons are offered first.
    if (place.row == table_.maxRows || place.row == layout_.lastRowOfPage(place.row))
        at_.atPageEnd = true;
    else
        place = {place.row + 1, 1};
    return std::nullopt;
}

TableEditor::Outcome TableEditor::visitField() {
    const Place place = at_.place;
    const mask::CellArea area = layout_.fieldArea(place, typeOf(place.row));
    const mask::EngineParameters& engine = mask::Lmgpma();
    // While the focus travels to another field, the rows passed on the way leave the head alone;
    // it changes only for the field that is meant.
    if (!mask::focusMoving() || area.contains(engine.mouseCell) || area.contains(engine.targetCell))
        showHead(Krctyp(table_, layout_, place.row));

    const FieldResult result = runField(place, FieldMode::Edit);
    noteFocus(area);
    if (result.redraw) {
        store();
        // The column moves on before the page is shown, because `showPage` takes the cursor as the
        // new focus.
        ++at_.place.column;
        drawMask();
        showPage();
        return std::nullopt;
    }
    if (result.exit == FieldExit::Enter)
        store();
    return moveOn(result.exit);
}

/// Asks for the row to copy; the empty row's own number stands for a row of defaults.
TableEditor::Outcome TableEditor::visitEmptyRow() {
    const int row = at_.place.row;
    const Cell cell = layout_.numberCell(row);
    int copiedRow = row;
    const mask::NumericField field{.cell = cell,
                                   .format = mask::NumberFormat::I(numberWidth),
                                   .limits = {1, cellOf(row)},
                                   .takeOver = cellOf(row),
                                   .setup = {.helpNumber = helpNumber(help_)}};
    const FieldExit exit = mask::Numein(field, FieldMode::Edit, copiedRow);
    noteFocus(mask::span(cell, numberWidth));
    if (exit == FieldExit::Enter) {
        addRow(copiedRow);
        return std::nullopt;
    }
    showEmptyRow(row);
    at_.place.column = 1;
    return moveOn(leadsOn(exit) ? FieldExit::PageDown : exit);
}

TableEditor::Outcome TableEditor::visitPageEnd() {
    const ButtonAnswer answer = offerButtons(FieldMode::Edit);
    if (answer.leave)
        return answer.leave;
    if (answer.resume) {
        at_ = focus_;
        showPage();
        return std::nullopt;
    }
    if (offerDeletion())
        return std::nullopt;

    FieldMode mode = FieldMode::Edit;
    lastExit_ = mask::Endc(mode, helpNumber(help_));
    noteFocus(mask::onwardButton);
    switch (lastExit_) {
    case FieldExit::Escape: return lastExit_;
    case FieldExit::Enter:
    case FieldExit::PageDown: return pageDown(lastExit_);
    case FieldExit::PageUp: moveTo({{layout_.firstRowOfPage(at_.place.row), 1}}); break;
    case FieldExit::Back:
    case FieldExit::Up: moveToEndOf(std::min(layout_.lastRowOfPage(at_.place.row), lastStationRow())); break;
    // The cursor stays at the page end, so the next step offers the buttons again.
    case FieldExit::Forward:
    case FieldExit::Down: break;
    }
    return std::nullopt;
}

TableEditor::Outcome TableEditor::moveOn(FieldExit exit) {
    lastExit_ = exit;
    switch (exit) {
    case FieldExit::Escape: return exit;
    case FieldExit::PageUp: return pageUp();
    // The page is not turned yet: the buttons and the end-of-mask stop come first, and the exit
    // from that stop decides.
    case FieldExit::PageDown: at_.atPageEnd = true; break;
    case FieldExit::Back:
    case FieldExit::Up: moveBack(); break;
    // The column may now lie past the last one; the next `step` then goes on to the following row
    // or the page end.
    case FieldExit::Enter:
    case FieldExit::Forward:
    case FieldExit::Down: ++at_.place.column; break;
    }
    return std::nullopt;
}

TableEditor::Outcome TableEditor::pageUp() {
    const auto [row, column] = at_.place;
    if (row == 1 && !fieldColumn({row, column - 1}, -1))
        return FieldExit::PageUp;
    // With 16 rows a page, row 20 leads to row 17, row 17 to row 1, and a later field of row 1 to
    // column 1.
    moveTo({{layout_.firstRowOfPage(std::max(row - 1, 1)), 1}});
    return std::nullopt;
}

TableEditor::Outcome TableEditor::pageDown(FieldExit exit) {
    const int nextRow = layout_.lastRowOfPage(at_.place.row) + 1;
    // The empty row can open a new page: with 16 rows a page, all filled, and 20 allowed, row 17
    // is still a station. With only 16 allowed the editor ends.
    if (nextRow > lastStationRow())
        return exit;
    moveTo({{nextRow, 1}});
    return std::nullopt;
}

void TableEditor::moveBack() {
    Place& place = at_.place;
    if (const std::optional<int> column = fieldColumn({place.row, place.column - 1}, -1))
        place.column = *column;
    else if (place.row > 1)
        moveToEndOf(place.row - 1);
}

void TableEditor::moveToEndOf(int row) {
    moveTo({{row, fieldColumn({row, maxColumns}, -1).value_or(1)}});
}

void TableEditor::moveTo(Station station) {
    const bool turnsPage = layout_.firstRowOfPage(station.place.row) != layout_.firstRowOfPage(at_.place.row);
    at_ = station;
    if (turnsPage)
        showPage();
}

void TableEditor::showPage() {
    FieldMode mode = FieldMode::Display;
    Mskera(layout_);
    // Types count from 1, so 0 makes sure that the head is written again.
    shownHead_ = 0;
    showHead(Krctyp(table_, layout_, at_.place.row));

    const int lastRow = std::min(layout_.lastRowOfPage(at_.place.row), table_.maxRows);
    for (int row = layout_.firstRowOfPage(at_.place.row); row <= lastRow; ++row) {
        // Only the first free row gets the arrow. A full table ends at `maxRows` and shows none.
        if (row > table_.rowCount()) {
            showEmptyRow(row);
            break;
        }
        showRowNumber(layout_, row);
        for (auto column = fieldColumn({row, 1}, 1); column; column = fieldColumn({row, *column + 1}, 1))
            runField({row, *column}, mode);
    }
    offerButtons(mode);
    if (rows_ == Rows::Deletable)
        mask::Lmknop(deleteButton());

    lastExit_ = mask::Endc(mode);
    focus_ = at_;
    pageShown();
}

void TableEditor::showHead(int type) {
    if (std::exchange(shownHead_, type) != type)
        Headln(layout_, layout_.type(type));
}

void TableEditor::showEmptyRow(int row) const {
    mask::Fnw(layout_.numberCell(row), "->");
}

FieldResult TableEditor::runField(Place place, FieldMode mode) {
    const int type = Krctyp(table_, layout_, place.row);
    const mask::CellArea area = layout_.fieldArea(place, layout_.type(type));
    // The field refers to a row inside the table's vector, so a field routine must not add or
    // delete rows while it still uses the field.
    const TableField field{.row = table_.row(place.row),
                           .place = place,
                           .cell = area.origin(),
                           .width = area.columns,
                           .decimals = layout_.type(type).column(place.column).decimals,
                           .takeOver = Givlog(table_, layout_, place, type),
                           .mode = mode,
                           .help = help_,
                           .arrivedBy = lastExit_};
    return layout_.hasTypeColumn() && place.column == typeColumn ? editType(field) : editField(field);
}

FieldResult TableEditor::editType(const TableField& field) {
    const int before = whole(field.row, typeColumn);
    int type = before;
    const FieldExit exit = choose({field.cell, field.width, typeList(layout_, field), help_}, field.mode, type);
    if (field.mode == FieldMode::Edit)
        typeFieldLeft(exit, type);
    if (type == before)
        return exit;
    field.row = defaultRow(field.place.row, type);
    typeChanged(field.place.row);
    return FieldResult::afterWindow();
}

/// The button deletes the row that the user was in; from beyond the table the last one, if it is on this page.
bool TableEditor::offerDeletion() {
    const int firstRow = layout_.firstRowOfPage(at_.place.row);
    const int nextPage = firstRow + layout_.pageLength;
    // With 16 rows a page and 20 in the table, the end of the first page gives row 17, which is
    // refused; the end of the second gives min(33, 20) = 20. An empty table gives 0, also refused.
    const int row = std::min(focus_.atPageEnd ? nextPage : focus_.place.row, table_.rowCount());
    if (rows_ == Rows::Fixed || row < firstRow || row >= nextPage || !pressed(deleteButton(), FieldMode::Edit))
        return false;

    table_.rows.erase(table_.rows.begin() + row - 1);
    rowDeleted(row);
    store();
    // The cursor goes to the row that has moved up, or to row 3 after the last of 4 rows is
    // deleted.
    at_ = {{std::max(std::min(row, table_.rowCount()), 1), 1}};
    showPage();
    return true;
}

void TableEditor::addRow(int copiedRow) {
    const int row = table_.rowCount() + 1;
    // In a table of 4 rows, 2 copies row 2, while 5 takes the defaults for the type of row 4.
    table_.rows.push_back(copiedRow < row ? table_.row(copiedRow) : defaultRow(row, Krctyp(table_, layout_, row)));
    rowAdded();
    store();
    at_ = {{row, 1}};
    showPage();
}

// The type cell is filled this way too. When no other row has the type, it comes from the initial
// value of column 1, which must therefore be the type's own number.
Row TableEditor::defaultRow(int row, int type) const {
    Row values;
    for (int column = 1; column <= layout_.type(type).columnCount(); ++column)
        values[column] = Givlog(table_, layout_, {row, column}, type);
    return values;
}

// Has to run before the cursor leaves the station, or the focus would be set to the next one.
void TableEditor::noteFocus(mask::CellArea area) {
    if (area.contains(mask::Lmgpma().targetCell))
        focus_ = at_;
}

// With 16 rows allowed, 4 rows give 5, the empty row; 16 rows give 16, as no empty row is left.
int TableEditor::lastStationRow() const {
    return std::max(std::min(table_.rowCount() + 1, table_.maxRows), 1);
}

std::optional<int> TableEditor::fieldColumn(Place from, int direction) const {
    if (from.row > table_.rowCount())
        return std::nullopt;
    const RowType& type = typeOf(from.row);
    // Leftwards the start may lie past the last column, as `maxColumns` does; rightwards such a
    // start finds nothing, which ends the row. With supports calculated in YX alone, a search from
    // 2 rightwards skips the hidden columns and gives 4.
    int column = direction < 0 ? std::min(from.column, type.columnCount()) : from.column;
    for (; column >= 1 && column <= type.columnCount(); column += direction) {
        if (type.column(column).fieldWidth > 0 && appliesTo({from.row, column}))
            return column;
    }
    return std::nullopt;
}

mask::Button TableEditor::deleteButton() const {
    return {layout_.numberCell(1).below(-2), numberWidth, "L ", 1};
}

}
