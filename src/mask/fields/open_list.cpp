/*
 * Runs a selection list beside its field: it draws the entries, follows keys, typing and mouse,
 * and puts the screen back at the end. Three values drive it: current_ is the entry held, cursor_
 * is where the arrow keys go on from, and pointer_ tells whether and by what the cursor entry is
 * pointed at. Methods that move the highlight take a Look first, change these values, then let
 * redrawChanged() compare. Lmpula() must open the list before it closes it, because opening saves
 * what closing restores.
 */
#include "mask/fields/open_list.h"

#include "mask/screen/drawing.h"

#include <algorithm>

namespace mask {
namespace {

constexpr int frameWidth = 4;

CellArea visibleRowsOf(const SelectionList& list) {
    const int wanted = list.visibleRows > 0 ? list.visibleRows : maxVisibleEntries;
    // There are never more rows than entries, which keeps the scroller's last first index from
    // going below 0. A visibleRows of 0 or less asks for the maximum.
    const int rows = std::min({wanted, maxVisibleEntries, static_cast<int>(list.entries.size())});
    return {list.cell.row, list.cell.column, rows, std::clamp(list.width, 1, maxEntryWidth)};
}

}

// list_ is declared before window_ and so is filled first; the window's size and total are read
// from it. firstVisible counts from 1, the scroller from 0.
OpenList::OpenList(SelectionList list, EntryIndex current)
    : list_(std::move(list)), window_(visibleRowsOf(list_), total(), list_.firstVisible - 1) {
    list_.width = visibleRowsOf(list_).columns;
    if (!current || *current < 0 || *current >= total() || is(ListKind::CheckList))
        return;
    // An entry that cannot be selected still places the cursor, so the arrow keys go on from
    // there, but it does not become current.
    cursor_ = current;
    if (entry(*current).selectable)
        current_ = current;
    window_.reveal(*current);
}

std::span<const ListEntry> OpenList::visibleEntries() const {
    return std::span(list_.entries).subspan(window_.first(), window_.visible());
}

CellArea OpenList::areaOf(int index) const {
    const int slot = index - window_.first();
    // The place belongs to the slot, not to the entry: with window_.first() at 5, entry 7 is drawn
    // in slot 2, at the cell of entry 2 if that has one.
    return span(entry(slot).cell.value_or(list_.cell.below(slot)), list_.width);
}

EntryIndex OpenList::Lmpulc(Cell cell) const {
    for (int index = window_.first(); index < window_.first() + window_.visible(); ++index) {
        if (areaOf(index).contains(cell))
            return index;
    }
    return std::nullopt;
}

void OpenList::Lmpulb(Cell cell) {
    if (is(ListKind::ClickZones))
        return;
    const EntryIndex under = Lmpulc(cell);
    if (under && under != pointedEntry())
        pointAt(*under, Pointer::Mouse);
    else if (!under && pointer_ == Pointer::Mouse)
        stopPointing();
}

/// The next selectable entry from the cursor on.
EntryIndex OpenList::Lmchkt(int direction, bool wrap) const {
    // Without a cursor, Down starts one before the window, so that its top entry is the first one
    // tried; Up tries the entry above the window.
    int index = cursor_.value_or(direction > 0 ? window_.first() - 1 : window_.first());
    for (int tried = 0; tried < total(); ++tried) {
        index += direction;
        if (wrap)
            index = (index + total()) % total();
        else if (index < 0 || index >= total())
            break;
        if (entry(index).selectable)
            return index;
    }
    return std::nullopt;
}

OpenList::Step OpenList::step(int direction) {
    if (is(ListKind::ClickZones))
        return Step::Left;
    // Only a permanent list that shows all its entries wraps round. With 5 entries, Up from entry
    // 0 gives (-1 + 5) % 5 = 4.
    const EntryIndex next = Lmchkt(direction, list_.permanent && !window_.scrolls());
    if (!next)
        return list_.permanent ? Step::Blocked : Step::Left;
    pointAt(*next, Pointer::Keys);
    return Step::Moved;
}

void OpenList::advance() {
    if (const EntryIndex next = Lmchkt(1, false))
        pointAt(*next, Pointer::Keys);
}

void OpenList::markTyped(EntryIndex visibleIndex) {
    if (is(ListKind::ClickZones))
        return;
    const Look before = look();
    current_.reset();
    if (visibleIndex) {
        // The index counts from the top of the window, as in visibleEntries(), so it must be
        // converted before reveal() moves the window.
        const int index = window_.first() + *visibleIndex;
        if (entry(index).selectable)
            current_ = index;
        cursor_ = index;
        pointer_ = Pointer::Keys;
        window_.reveal(index);
    } else {
        cursor_ = current_;
        pointer_ = Pointer::None;
    }
    redrawChanged(before);
}

void OpenList::choose(int index) {
    current_ = cursor_ = index;
    if (is(ListKind::CheckList))
        Lmpge1(index, !entry(index).checked);
    // Look does not cover check marks, so redrawChanged() would miss a toggle; everything is drawn
    // again.
    drawEntries();
}

bool OpenList::scroll(const MouseInput& press) {
    if (!window_.scrolls() || !window_.bar().area().contains(press.cell()))
        return false;
    // Enter must not choose an entry that has been scrolled out of sight.
    pointer_ = Pointer::None;
    cursor_.reset();
    window_.Lmpscr(press, [this] { drawEntries(); });
    return true;
}

std::vector<bool> OpenList::Lmpged() const {
    std::vector<bool> marks;
    for (const ListEntry& listed : list_.entries)
        marks.push_back(listed.checked);
    return marks;
}

void OpenList::pointAt(int index, Pointer pointer) {
    const Look before = look();
    cursor_ = index;
    pointer_ = pointer;
    window_.reveal(index);
    redrawChanged(before);
}

/// Each key typed into the field may move the highlight; redrawing only the entries that it leaves and reaches keeps
/// a long list from slowing the typing down.
void OpenList::redrawChanged(const Look& before) const {
    const Look now = look();
    if (now.first != before.first)
        return drawEntries();
    if (now == before)
        return;
    // Moving the keys from entry 2 to 3 gives {2, 2, 3, 3}, and each is drawn once. Entries
    // outside the window are skipped, since the current one may have been scrolled out of sight.
    const EntryIndex touched[] = {before.highlighted, before.pointed, now.highlighted, now.pointed};
    for (std::size_t place = 0; place < std::size(touched); ++place) {
        const EntryIndex index = touched[place];
        const bool drawnAlready = std::find(touched, touched + place, index) != touched + place;
        if (index && !drawnAlready && *index >= now.first && *index < now.first + window_.visible())
            drawEntry(*index);
    }
}

EntryIndex OpenList::highlightedEntry() const {
    const EntryIndex pointed = pointedEntry();
    // Pointing at a greyed entry leaves the highlight on the current one.
    return pointed && entry(*pointed).selectable ? pointed : current_;
}

void OpenList::stopPointing() {
    const Look before = look();
    cursor_ = current_;
    pointer_ = Pointer::None;
    redrawChanged(before);
}

void OpenList::Lmpula(Visibility visibility) {
    if (is(ListKind::ClickZones) || list_.entries.empty())
        return;
    if (visibility == Visibility::Open) {
        // The screen has to be saved before the frame and the entries cover it.
        lmpacopd();
        drawFrame();
        drawEntries();
        if (list_.permanent && is(ListKind::CheckList) && !list_.endsAfterToggle)
            lmpacopd();
    } else if (list_.permanent) {
        // The list stays for the next field: drawn whole, as it rests.
        cursor_ = current_;
        pointer_ = Pointer::None;
        drawEntries();
    } else {
        restoreScreen();
    }
}

PixelBox OpenList::entriesBox() const {
    CellArea area = visibleRowsOf(list_);
    if (window_.scrolls())
        area.columns += window_.bar().area().columns;
    return Lmxypi(area);
}

/// Saves the part of the screen that the list takes.
void OpenList::lmpacopd() {
    // The margin saved must match the one that drawFrame() fills, hence the shared frameWidth.
    covered_ = hasOwnCells() ? pacopy() : pdcopy(entriesBox(), frameWidth);
}

void OpenList::drawFrame() const {
    if (hasOwnCells())
        return;
    for (int margin = 1; margin <= frameWidth; ++margin)
        drawOutline(grown(entriesBox(), margin), margin <= frameWidth / 2 ? Setting::Background : Setting::Text);
}

void OpenList::drawEntries() const {
    if (is(ListKind::ClickZones))
        return;
    for (int slot = 0; slot < window_.visible(); ++slot)
        drawEntry(window_.first() + slot);
    if (window_.scrolls())
        window_.Lmscrb();
}

void OpenList::drawEntry(int index) const {
    const ListEntry& shown = entry(index);
    const CellArea area = areaOf(index);
    if (!shown.selectable)
        return drawGreyedButton(area.origin(), area.columns, shown.display);

    const EntryIndex pointed = pointedEntry();
    // In a check list the pressed look means checked, so the entry pointed at needs the outline
    // below to be seen.
    const bool pressed = is(ListKind::CheckList) ? shown.checked : highlightedEntry() == index;
    Lmknos({area.origin(), area.columns, shown.display, shown.emphasis.start}, shown.emphasis.length,
           pressedIf(pressed));
    if (is(ListKind::CheckList) && pointed == index)
        drawOutline(Lmxypi(area), Setting::PressedFace);
}

}
