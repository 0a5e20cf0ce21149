#pragma once

// Where a section's record keeps the values of each shape.

#include "column/model/section.h"

namespace column {

/// The record's slots of `section`: its shape's values where the shape keeps them, its leftovers in the rest.
[[nodiscard]] ShapeSlots storedSlots(const Section& section);

/// Gives `section` the shape that `code` and `slots` describe; what that shape leaves unused becomes its leftovers.
void takeSlots(Section& section, SectionShape code, const ShapeSlots& slots);

/// The same record read as a section of the shape `code`, whose values its slots then are.
[[nodiscard]] Section readAs(Section section, SectionShape code);

}
