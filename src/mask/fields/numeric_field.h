#pragma once

#include "mask/fields/field.h"
#include "mask/fields/field_setup.h"
#include "mask/fields/number_format.h"

namespace mask {

/// Both ends are allowed.
struct Limits {
    float minimum = -1.2e38f;
    float maximum = 1.2e38f;
};

struct NumericField {
    Cell cell;
    NumberFormat format;
    Limits limits{};
    float takeOver = 0; ///< what Tab and "+" put into the field, whatever the limits
    FieldSetup setup{};
};

/// A number without limits.
struct FixedPointField {
    Cell cell;
    NumberFormat format;
    float takeOver = 0;
    FieldSetup setup{};
};

/// Shows or edits a number. `value` changes only when the field is taken.
/// A field bound to another position is a button: the keys pass over it in the direction they came from.
FieldExit Numein(const NumericField& field, FieldMode mode, float& value);

/// The same for a whole number.
FieldExit Numein(const NumericField& field, FieldMode mode, int& value);

/// `Numein` without limits, for fixed-point numbers; a format without decimals edits an integer ("F5.0" as "I5").
/// For a text use `Alfein`.
FieldExit Fne(const FixedPointField& field, FieldMode mode, float& value);

}
