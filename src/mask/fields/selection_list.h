#pragma once

#include "mask/screen/cell.h"

#include <optional>
#include <string>
#include <vector>

namespace mask {

enum class ListKind {
    Plain = 1,
    NoTyping = 2,   ///< typing is refused
    OneKey = 3,     ///< a typed character ends the field; a digit must be the value of a selectable entry
    CheckList = 4,  ///< every entry is toggled on its own
    ClickZones = 5, ///< the entries are not drawn, but a click on one chooses it
};

/// The characters of an entry that are shown in the hotkey colour, and that typing into a text field matches.
struct Emphasis {
    int start = 0; ///< from 1; 0 for none
    int length = 0;

    /// From the family's spelling, start x 100 + length.
    static constexpr Emphasis fromCode(int code) { return {code / 100, code % 100}; }
};

struct ListEntry {
    std::string display;
    std::string fieldText; ///< what a text field gets
    float value = 0;       ///< what a numeric field gets
    Emphasis emphasis;     ///< in the family's lists the "mark" of a numeric field, the "value" of a text field
    bool selectable = true;
    bool checked = false;
    std::optional<Cell> cell; ///< for entries that do not stand below each other; give it to all or to none
};

constexpr int maxVisibleEntries = 25;
constexpr int maxEntryWidth = 50;

/// The list that a field offers. It holds all of its entries and scrolls by itself when `visibleRows` is less.
/// A list that stands on the field's own cell replaces the field on the screen.
struct SelectionList {
    Cell cell;
    int width = 0;
    std::vector<ListEntry> entries;
    ListKind kind = ListKind::Plain;
    bool strict = false;          ///< the entry must be one of the list's (kind + 10)
    bool permanent = false;       ///< stays on the screen, and the arrow keys do not leave it (negative kind)
    bool endsAfterToggle = false; ///< a check list that ends the field after one toggle (kind 6)
    int visibleRows = 0;          ///< 0 shows all, up to 25
    int firstVisible = 1;
    int preselected = 0; ///< in a text field, the entry to start on when none matches the text; from 1

    /// Sets the kind and its three flags from the family's signed number, such as 11 or -3.
    void setKind(int code);
};

}
