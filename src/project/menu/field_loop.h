#pragma once

// The way through the fields of a dialogue and its end-of-mask stop.

#include "mask/fields/field.h"

#include <functional>
#include <vector>

namespace project {

/// Where the focus goes from a field.
enum class Move {
    Next,
    Previous,
    Pass,  ///< on in the direction that it came from: the field is hidden, or only buttons
    Again, ///< the entry was refused
    First,
    ToStop,
    Accept, ///< ends the dialogue without the stop
    Leave,
};

Move moveFor(mask::FieldExit exit);

class FieldLoop {
public:
    /// Shows or edits one field.
    using Field = std::function<Move(mask::FieldMode)>;

    explicit FieldLoop(std::vector<Field> fields) : fields_(std::move(fields)) {}

    /// Shows all fields, and lets the user edit them from `firstField` on, counted from 0.
    /// True when the user accepts; false when the dialogue is left, by Escape or by page up in the first field.
    [[nodiscard]] bool run(int firstField = 0) const;

private:
    std::vector<Field> fields_;
};

/// The end-of-mask stop, as a move.
Move askEndOfMask();

}
