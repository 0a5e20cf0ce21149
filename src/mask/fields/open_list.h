#pragma once

#include "mask/fields/list_matching.h"
#include "mask/fields/list_scroller.h"
#include "mask/screen/buttons.h"
#include "mask/screen/images.h"

namespace mask {

/// A selection list while its field is being edited.
///
/// The current entry is the one that the field holds. The cursor is where the arrow keys go on from; once the keys,
/// typing or the mouse have put it on an entry, that entry is pointed at, and Enter chooses it.
class OpenList {
public:
    enum class Visibility { Open, Closed };
    enum class Step { Moved, Blocked, Left };

    OpenList(SelectionList list, EntryIndex current);

    /// Draws the list, or takes it away unless it is permanent.
    void Lmpula(Visibility visibility);

    /// Puts back what `lmpacopd` has saved: the screen under the list, or a permanent check list as it was opened.
    void restoreScreen() const { covered_.putrect(); }

    const SelectionList& definition() const { return list_; }
    bool is(ListKind kind) const { return list_.kind == kind; }
    const ListEntry& entry(int index) const { return list_.entries.at(index); }
    std::span<const ListEntry> visibleEntries() const;
    EntryIndex cursor() const { return cursor_; }
    EntryIndex pointedEntry() const { return pointer_ == Pointer::None ? std::nullopt : cursor_; }

    /// The entry that covers a cell.
    EntryIndex Lmpulc(Cell cell) const;

    /// Follows the mouse.
    void Lmpulb(Cell cell);

    /// Follows the Up (-1) or Down (1) key.
    Step step(int direction);

    /// Points at one of `visibleEntries` because it was typed, or at none.
    void markTyped(EntryIndex visibleIndex);

    /// Makes an entry the current one, or toggles it in a check list.
    void choose(int index);

    /// Points at the next selectable entry below the cursor, if there is one.
    void advance();

    /// Serves a press on the scroll bar; false when it lies elsewhere.
    bool scroll(const MouseInput& press);

    /// The check marks of all entries.
    std::vector<bool> Lmpged() const;

private:
    enum class Pointer { None, Keys, Mouse };

    /// What decides how the visible entries are drawn, apart from their check marks.
    struct Look {
        int first = 0;
        EntryIndex highlighted;
        EntryIndex pointed;
        bool operator==(const Look&) const = default;
    };

    int total() const { return static_cast<int>(list_.entries.size()); }
    bool hasOwnCells() const { return !list_.entries.empty() && list_.entries.front().cell.has_value(); }
    CellArea areaOf(int index) const;
    PixelBox entriesBox() const;
    EntryIndex Lmchkt(int direction, bool wrap) const;
    EntryIndex highlightedEntry() const;
    Look look() const { return {window_.first(), highlightedEntry(), pointedEntry()}; }
    void pointAt(int index, Pointer pointer);
    void stopPointing();
    void redrawChanged(const Look& before) const;
    void Lmpge1(int index, bool checked) { list_.entries.at(index).checked = checked; }
    void lmpacopd();
    void drawFrame() const;
    void drawEntries() const;
    void drawEntry(int index) const;

    SelectionList list_;
    ListScroller window_;
    EntryIndex current_;
    EntryIndex cursor_;
    Pointer pointer_ = Pointer::None;
    ScreenImage covered_;
};

}
