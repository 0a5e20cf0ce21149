#pragma once

// Columns whose every value stands where the input's fields and checks end: the largest and the smallest number that
// a field holds, the most digits that it shows, negative values and zero where they pass, the longest names, the most
// rows, every shape, support and kind of load. Each table is filled as the engineer would fill it and passes the
// check of its chapter before it is stored, so that the model is one that the input program can save.

#include "mask/fields/number_format.h"
#include "support/column_models.h"
#include "system/random_positions.h"

namespace edges {

/// What a field of the input admits: the numbers that its format holds, within the limits of its check.
struct FieldRange {
    mask::NumberFormat format;
    float least = 0;
    float most = 0;

    /// Of a table's cell, `width` characters with `decimals` places.
    static FieldRange of(int width, int decimals);
    FieldRange within(float low, float high) const;

    float unit() const;
    /// The place to which the field rounds what is typed.
    float onGrid(float value) const;
};

/// A number that the field takes, drawn so that its ends, its smallest step and zero come up often.
float pick(printed::Dice& dice, const FieldRange& field);

/// A column of one to sixteen segments under one to ten load cases, with everything at the edges of the input.
support::columns::ColumnPosition edgeColumn(printed::Dice& dice);

}
