/*
 * Moves the focus through a dialogue's fields and its end-of-mask stop. FieldLoop::run first
 * displays the fields, then edits one at a time, and the Move that comes back sets the next index,
 * until one accepts or leaves.
 */
#include "project/menu/field_loop.h"

#include "mask/fields/choices.h"
#include "mask/screen/mask_system.h"

#include <algorithm>

namespace project {

using mask::FieldExit;
using mask::FieldMode;

Move moveFor(FieldExit exit) {
    switch (exit) {
    case FieldExit::PageDown: return Move::ToStop;
    case FieldExit::Back:
    case FieldExit::Up: return Move::Previous;
    case FieldExit::Escape: return Move::Leave;
    case FieldExit::PageUp: return Move::First;
    default: return Move::Next;
    }
}

Move askEndOfMask() {
    FieldMode mode = FieldMode::Edit;
    const FieldExit exit = mask::Endc(mode);
    if (exit == FieldExit::Enter || exit == FieldExit::PageDown)
        return Move::Accept;
    // Nothing follows the stop, so going forward asks it again.
    return exit == FieldExit::Forward ? Move::Again : moveFor(exit);
}

bool FieldLoop::run(int firstField) const {
    mask::endFocusMove();
    for (const Field& field : fields_)
        field(FieldMode::Display);

    // The stop has the index after the last field: 4 when there are fields 0 to 3. The first index
    // is not clamped, so `firstField` must lie between 0 and this value.
    const int stop = static_cast<int>(fields_.size());
    int direction = 1;
    for (int index = firstField;; index = std::clamp(index, 0, stop)) {
        switch (index == stop ? askEndOfMask() : fields_[index](FieldMode::Edit)) {
        case Move::Next:
            direction = 1;
            ++index;
            break;
        case Move::Previous:
            direction = -1;
            --index;
            break;
        // Going back from field 3 over a hidden field 2 leads to 1, as the direction is still -1.
        case Move::Pass: index += direction; break;
        case Move::Again: break;
        case Move::ToStop: index = stop; break;
        case Move::Accept: return true;
        case Move::Leave: return false;
        case Move::First:
            if (index == 0)
                return false;
            index = 0;
        }
    }
}

}
