#pragma once

#include "mask/fields/field.h"
#include "mask/fields/field_state.h"
#include "mask/screen/colours.h"

namespace mask {

/// Draws the field in hand, unless its list stands in for it.
class FieldView {
public:
    FieldView(CellArea area, FieldMode mode);

    void show(std::string_view text, Ink ink) const;

    /// Draws the field as the one being edited, with the cursor at a position from 1; 0 for no cursor.
    void showActive(std::string_view text, int cursor) const;

    /// Draws the frame of the field being edited; in the background's colour it takes it away.
    void Lmeumr(Setting colour) const;

    /// Whether the field's list stands on its cell.
    bool replacedByList() const { return replacedByList_; }

private:
    std::string appearance(std::string_view text) const;

    CellArea area_;
    bool yesNo_;
    bool replacedByList_;
    bool hidden_;
};

}
