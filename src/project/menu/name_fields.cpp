/*
 * Asks for position names, new ones through NewNameField and stored ones through StoredNameField.
 * Both edit the text with editName and turn the exit into a Move for the FieldLoop. A new name
 * must have a free slot in the plan list; a stored one goes through resolve, which may open the
 * pick list and keeps the position it finds.
 */
#include "project/menu/name_fields.h"

#include "mask/fields/choices.h"
#include "mask/fields/text_field.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/text.h"
#include "project/menu/pick_list.h"
#include "project/plan/names.h"
#include "project/position/current_position.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

namespace project {
namespace {

using mask::FieldExit;
using mask::FieldMode;

/// A click or a hotkey keeps what has been typed: the button that it is meant for must act on that name, and not on
/// the one that stood there before.
FieldExit editName(mask::Cell cell, FieldMode mode, PositionName& name) {
    std::string text(name.view());
    const FieldExit exit =
        mask::Alfein({.cell = cell, .width = PositionName::size(), .takeOver = name, .keepsEdit = true}, mode, text);
    if (mode == FieldMode::Edit && exit != FieldExit::Enter && mask::focusMoving())
        mask::Lmprin(cell, text, mask::editedInk);
    // With any other exit the typed text is dropped and the former name stays.
    if (exit == FieldExit::Enter || mask::focusMoving())
        name = text;
    return exit;
}

}

Move NewNameField::operator()(FieldMode mode) {
    const FieldExit exit = editName(cell_, mode, name_);
    // Only Enter has the name checked. By another exit the focus can move on with an unusable
    // name, so freeSlot has to be asked again on acceptance.
    return exit == FieldExit::Enter && !freeSlot() ? Move::Again : moveFor(exit);
}

std::optional<int> NewNameField::freeSlot() const {
    if (!isPositionName(name_)) {
        showMessage(program_, MessageMask::NotAName);
        return std::nullopt;
    }
    const std::optional<int> slot = plannh().slotForNew(name_);
    if (!slot)
        showMessage(program_, refusal_);
    return slot;
}

StoredNameField::StoredNameField(const Session& session, Setup setup)
    : program_(session.program), setup_(std::move(setup)) {
    const CurrentPosition& last = session.position;
    // The name stays blank if the last position has another program code or is not among the
    // wanted ones.
    if (last.code == session.program.code.view() && plannh().Possr(last.name, setup_.codes, setup_.wanted))
        name_ = last.name;
}

Move StoredNameField::operator()(FieldMode mode) {
    const FieldExit exit = editName(setup_.cell, mode, name_);
    entered_ = exit == FieldExit::Enter;
    if (exit == FieldExit::Forward && listButtonChosen(mode)) {
        // The pick list tests for a moving focus as well, so the move that led to the button is
        // ended first. The name "*" then makes resolve offer every usable position.
        mask::endFocusMove();
        name_ = "*";
        entered_ = true;
    }
    return entered_ ? resolve() : moveFor(exit);
}

bool StoredNameField::runUntilFound(const FieldLoop& loop, int firstField) {
    // The name is looked up again after acceptance, since the focus may have passed the field
    // without Enter. If it is not found, the dialogue starts over at the first field, wherever it
    // began.
    for (; loop.run(firstField); firstField = 0) {
        if (const Move lookup = resolve(); lookup != Move::Again)
            return lookup == Move::Next;
    }
    return false;
}

bool StoredNameField::listButtonChosen(FieldMode mode) const {
    return mask::Lmtein({.cell = {setup_.cell.row, setup_.buttonColumn}, .width = 3, .text = " * "}, mode);
}

Move StoredNameField::resolve() {
    if (Posz(name_) > 0) {
        const std::optional<PositionName> picked = Posspk(program_, name_, setup_.wanted);
        if (!picked)
            return Move::Leave;
        // May still hold the pattern if nothing matched it; the lookup below then fails and the
        // user is told.
        name_ = *picked;
    }
    // A blank name is asked for again without a message.
    if (name_.isBlank())
        return Move::Again;
    const std::optional<ListedPosition> found = plannh().Possr(name_, setup_.codes, setup_.wanted);
    if (!found) {
        if (setup_.tellNotFound)
            setup_.tellNotFound();
        else
            showMessage(program_, MessageMask::NotFound);
        return Move::Again;
    }
    if (!setup_.accepts(found->entry))
        return Move::Again;
    // Set only after both checks, so a refused name leaves the position found before in place.
    found_ = *found;
    mask::Lmprin(setup_.cell, name_, mask::editedInk);
    return Move::Next;
}

}
