#include "mask/tables/table.h"

#include "base/numbers.h"
#include "mask/fields/choices.h"
#include "mask/screen/drawing.h"
#include "mask/screen/screen_state.h"
#include "mask/screen/waiting.h"

#include <algorithm>
#include <utility>

namespace mask {

Tabelle::Tabelle(int total, TableLayout layout, Frame frame) : layout_(std::move(layout)), total_(total) {
    if (frame == Frame::Draw)
        Tabrahm(layout_);
    redrawFrom(0, 1);
}

void Tabelle::resume(int total, TableRow at) {
    total_ = total;
    offset_ = std::max(at.row - (at.screenRow - layout_.rowArea().row + 1), 0);
    // A walk has to pass all visible rows.
    row_ = focusMoving() ? offset_ + 1 : at.row;
    resumeLine_ = 1;
    exposed_ = Exposed::None;
    thumbRow_ = 0; // The mask may have drawn the frame anew.
    mode_ = FieldMode::Edit;
    exit_ = FieldExit::Forward;
}

int Tabelle::lastOffset() const {
    return std::max(total_ - visible(), 0);
}

TableStep Tabelle::position() {
    row_ = std::max(std::min(row_, total_), 1);
    if (exposed_ != Exposed::None) {
        mode_ = FieldMode::Display;
        exit_ = FieldExit::Forward;
    }
    Tabbalk();
    return {.at = {row_, layout_.rowArea().row + line() - 1},
            .mode = mode_,
            .fromLastField = exit_ == FieldExit::Back,
            .rowsAbove = offset_};
}

FieldExit Tabelle::move(FieldExit left) {
    exit_ = left;
    switch (left) {
    case FieldExit::Enter:
    case FieldExit::Forward:
    case FieldExit::Down: moveDown(); break;
    case FieldExit::Back:
    case FieldExit::Up: moveUp(); break;
    case FieldExit::PageUp: pageUp(); break;
    case FieldExit::PageDown: endOfTable(); break;
    case FieldExit::Escape: break;
    }
    return exit_;
}

void Tabelle::moveDown() {
    exit_ = FieldExit::Forward;
    if (exposed_ != Exposed::None)
        return finishExposedRow();
    const BarClick click = Tabmaus();
    if (followBarClick(click))
        return;
    if (click == BarClick::BelowThumb)
        endOfTable();
    else
        nextRow();
}

void Tabelle::nextRow() {
    const bool mayScroll = mode_ == FieldMode::Edit && !focusMoving();
    if (row_ >= total_ || (line() == visible() && !mayScroll))
        return endOfTable();
    if (line() == visible()) {
        Tabscro(1);
        exposed_ = Exposed::Below;
    }
    ++row_;
}

void Tabelle::moveUp() {
    exit_ = row_ == 1 ? FieldExit::Forward : FieldExit::Back;
    if (row_ == 1)
        return;
    if (line() == 1) {
        Tabscro(-1);
        exposed_ = Exposed::Above;
    }
    --row_;
}

void Tabelle::pageUp() {
    if (row_ > 1)
        toFirstRow();
}

void Tabelle::toFirstRow() {
    if (offset_ > 0)
        redrawFrom(0, 1);
    row_ = 1;
    exit_ = FieldExit::Forward;
}

void Tabelle::finishExposedRow() {
    const Exposed exposed = std::exchange(exposed_, Exposed::None);
    mode_ = FieldMode::Edit;
    if (exposed == Exposed::Above)
        exit_ = FieldExit::Back;
    if (exposed == Exposed::ByArrow) {
        row_ = offset_ + std::exchange(resumeLine_, 1);
        if (Lmtast())
            scrollByArrow(heldArrow_);
    }
}

void Tabelle::endOfDisplayPass() {
    Endc(mode_);
    row_ = offset_ + std::exchange(resumeLine_, 1);
    exit_ = FieldExit::Forward;
}

void Tabelle::endOfTable() {
    if (mode_ == FieldMode::Display)
        return endOfDisplayPass();
    for (;;) {
        exit_ = Endc(mode_, stop_.helpNumber);
        if (focusMoving()) {
            exit_ = FieldExit::Forward;
            const BarClick click = Tabmaus();
            if (click == BarClick::None)
                row_ = offset_ + 1;
            if (click == BarClick::None || followBarClick(click))
                return;
            continue;
        }
        switch (exit_) {
        case FieldExit::Forward:
        case FieldExit::Down: continue;
        case FieldExit::Enter: exit_ = FieldExit::PageDown; return;
        case FieldExit::Up: exit_ = FieldExit::Back; return;
        case FieldExit::PageUp:
            if (!stop_.pageUpLeaves)
                toFirstRow();
            return;
        case FieldExit::PageDown:
        case FieldExit::Back:
        case FieldExit::Escape: return;
        }
    }
}

/// False when the click asks for nothing, or for rows below the last.
bool Tabelle::followBarClick(BarClick click) {
    const int page = std::max(visible() - 1, 1);
    switch (click) {
    case BarClick::None: return false;
    case BarClick::DownArrow: return scrollByArrow(1);
    case BarClick::UpArrow:
        if (!scrollByArrow(-1))
            moveUp();
        return true;
    case BarClick::BelowThumb:
        if (offset_ >= lastOffset())
            return false;
        redrawFrom(std::min(offset_ + page, lastOffset()), line());
        return true;
    case BarClick::AboveThumb:
        if (offset_ > 0)
            redrawFrom(std::max(offset_ - page, 0), line());
        else
            row_ = 1;
        return true;
    case BarClick::Thumb: followThumb(); return true;
    }
    return false;
}

void Tabelle::followThumb() {
    const ScrollBar bar = layout_.bar();
    const int grabbed = thumbRow_;
    thumbRow_ = dragThumb(bar, grabbed);
    if (thumbRow_ != grabbed)
        redrawFrom(base::nint(static_cast<double>(thumbRow_ - bar.track().row) * lastOffset() / thumbTravel()), line());
}

/// Scrolls by one row, shows the row that has come in, and goes on at the same line of the window.
bool Tabelle::scrollByArrow(int rows) {
    if (rows < 0 ? offset_ == 0 : offset_ >= lastOffset())
        return false;
    resumeLine_ = line();
    heldArrow_ = rows;
    Tabscro(rows);
    row_ = offset_ + (rows < 0 ? 1 : visible());
    exposed_ = Exposed::ByArrow;
    return true;
}

void Tabelle::redrawFrom(int offset, int resumeLine) {
    offset_ = offset;
    resumeLine_ = resumeLine;
    row_ = offset_ + 1;
    mode_ = FieldMode::Display;
    exit_ = FieldExit::Forward;
}

void Tabelle::rowAppended(int total) {
    total_ = total;
    exit_ = FieldExit::Forward;
    if (line() == visible())
        Tabscro(1);
    ++row_;
}

void Tabelle::rowCountChanged(int total) {
    endFocusMove();
    exit_ = FieldExit::Forward;
    if (total <= total_)
        return rowDeleted(total);
    total_ = total;
    shiftLines(line(), 1);
    exposed_ = Exposed::Below;
}

void Tabelle::rowDeleted(int total) {
    const int deletedLine = line();
    total_ = total;
    shiftLines(deletedLine, -1);
    if (deletedLine == 1 && row_ >= total_) {
        redrawFrom(std::max(total_ - 1, 0), 1);
    } else if (total_ >= offset_ + visible()) {
        // Only the row that has come in at the bottom has to be shown.
        redrawFrom(offset_, deletedLine);
        row_ = offset_ + visible();
    }
}

/// The rows that the thumb can move by.
int Tabelle::thumbTravel() const {
    return std::max(layout_.bar().track().rows - 1, 1);
}

/// Places the thumb.
void Tabelle::Tabbalk() {
    const CellArea track = layout_.bar().track();
    const int along = lastOffset() > 0 ? base::nint(static_cast<double>(thumbTravel()) * offset_ / lastOffset()) : 0;
    const int row = std::min(track.row + along, track.lastRow());
    if (row != std::exchange(thumbRow_, row) && layout_.scrollBar)
        Lmbalk(layout_.bar(), row);
}

/// What a click has hit of the scroll bar. A hit ends the walk.
Tabelle::BarClick Tabelle::Tabmaus() {
    const ScrollBar bar = layout_.bar();
    if (!layout_.scrollBar || !clickedIn(bar.area()))
        return BarClick::None;
    endFocusMove();
    const int row = Lmgpma().mouseCell.row;
    if (row == bar.topRow)
        return BarClick::UpArrow;
    if (row == bar.bottomRow)
        return BarClick::DownArrow;
    if (row == thumbRow_)
        return BarClick::Thumb;
    return row < thumbRow_ ? BarClick::AboveThumb : BarClick::BelowThumb;
}

/// Moves the window one row down (1) or up (-1) the table.
void Tabelle::Tabscro(int rows) {
    shiftLines(1, -rows);
    offset_ += rows;
}

/// Moves the lines from `firstLine` to the bottom one row down (1) or up (-1) within that block, and clears the
/// line that falls free.
void Tabelle::shiftLines(int firstLine, int rows) {
    const CellArea area = layout_.rowArea();
    const int top = area.row + firstLine - 1;
    Lmscro({rows < 0 ? top + 1 : top, area.column, area.lastRow() - top, area.columns}, rows);
    Lmfill({rows < 0 ? area.lastRow() : top, area.column, 1, area.columns});
}

}
