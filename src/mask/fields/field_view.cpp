/*
 * Draws a field's text, cursor and frame, or nothing when the field is hidden. Whether it is
 * hidden is settled in the constructor from the set-up in hand, which must therefore be filled
 * before a view is made.
 */
#include "mask/fields/field_view.h"

#include "mask/screen/drawing.h"
#include "mask/screen/text.h"

namespace mask {

FieldView::FieldView(CellArea area, FieldMode mode) : area_(area), yesNo_(fieldInHand().yesNo) {
    const std::optional<SelectionList>& list = fieldInHand().list;
    replacedByList_ = list && list->cell == area.origin();
    // These lists take the input themselves, so the field disappears while it is edited but is
    // still shown in display mode.
    const bool listOnly = list && (list->kind == ListKind::OneKey || list->kind == ListKind::CheckList);
    hidden_ = replacedByList_ || (listOnly && mode == FieldMode::Edit) || area.row == statusRow;
}

std::string FieldView::appearance(std::string_view text) const {
    if (yesNo_)
        return text.starts_with('1') ? "J" : "N";
    return std::string(text);
}

void FieldView::show(std::string_view text, Ink ink) const {
    if (!hidden_)
        Lmprin(area_.origin(), appearance(text), ink);
}

void FieldView::showActive(std::string_view text, int cursor) const {
    show(text, editingInk);
    // In a field of one character the cursor would hide that the field is active.
    if (!hidden_ && cursor > 0 && area_.columns > 1)
        Lmprin(area_.origin().right(cursor - 1), text.substr(cursor - 1, 1), editedInk);
    Lmeumr(Setting::Text);
}

void FieldView::Lmeumr(Setting colour) const {
    if (hidden_)
        return;
    const PixelBox box = Lmxypi(area_);
    // One pixel wider on the left and right than the cells; drawing and removing use the same box,
    // so the frame goes away completely.
    drawOutline({box.left - 1, box.top, box.right + 1, box.bottom}, colour);
}

}
