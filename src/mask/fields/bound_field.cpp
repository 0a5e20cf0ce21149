/*
 * Runs a numeric field that may take its value from a binding. The binding number is kept by the
 * services, not by the object: 0 means unbound, a positive number a reaction, a negative one a
 * fixed value. In visit, keys pass over the field, while a click opens the editor, after which the
 * field is unbound, renumbered or left as it was.
 */
#include "mask/fields/bound_field.h"

#include "mask/fields/field_state.h"
#include "mask/screen/screen_state.h"
#include "mask/services.h"
#include "mask/window/window.h"

namespace mask {
namespace {

void drawMarkerButton(CellArea area, ButtonLook look) {
    const std::string marker = services().bindingMarker();
    Lmknop({area.origin(), area.columns, marker}, look);
}

void setNumber(int number) {
    services().setBindingNumber(number);
}

}

int FieldBinding::number() {
    return services().bindingNumber();
}

void FieldBinding::drawMarker() const {
    drawMarkerButton(area_, ButtonLook::Raised);
}

/// The keys go on in the direction they came from. A mask that sends them straight back has no field before this one.
FieldExit FieldBinding::passOver() const {
    FieldState& state = mskcom();
    // Back from this same cell means that the mask had nowhere else to go; without the turn to
    // Forward, the keys would be caught here.
    if (state.lastExit == FieldExit::Back && state.lastCell == area_.origin())
        state.lastExit = FieldExit::Forward;
    else if (state.lastExit != FieldExit::Back && state.lastExit != FieldExit::Forward)
        state.lastExit = FieldExit::Enter;
    state.lastCell = area_.origin();
    return state.lastExit;
}

std::optional<FieldExit> FieldBinding::visit() {
    if (!focusMoving()) {
        drawMarker();
        return passOver();
    }
    if (!clickedIn(area_) || !services().editsBindings())
        return FieldExit::Forward;

    drawMarkerButton(area_, ButtonLook::Pressed);
    // Read before the editor's result overwrites it.
    const int before = number();
    setNumber(services().editBinding());
    endFocusMove();
    if (!isBound()) {
        // Remembered so that bind can give the same number back if the user binds the field again
        // during this visit.
        removedNumber_ = before;
        menuenab(Command::LoadTransfer, true);
        menuenab(Command::CopyBinding, true);
        return std::nullopt;
    }
    if (number() != before)
        bind(number() > 0 ? NewBinding::Reaction : NewBinding::FixedValue);
    drawMarker();
    return mskcom().lastExit = FieldExit::Enter;
}

void FieldBinding::bind(NewBinding kind) const {
    // The old number is reused only for the same kind. After removing 7, a new reaction gets 7
    // again, but a fixed value gets a free number: 3 becomes -3.
    const FreeBindingNumbers free = services().freeBindingNumbers();
    if (kind == NewBinding::Reaction)
        setNumber(removedNumber_ > 0 ? removedNumber_ : free.bound);
    else
        setNumber(removedNumber_ < 0 ? removedNumber_ : -free.fixed);
}

}
