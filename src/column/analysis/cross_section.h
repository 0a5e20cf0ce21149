#pragma once

#include "column/model/model.h"
#include "column/model/polygon.h"
#include "column/section/shapes.h"

#include <optional>
#include <variant>

namespace column {

/// A section of the model as the design and the stiffness routines take it.
struct CrossSection {
    /// Empty for a section that is given by its values.
    std::variant<std::monostate, section::OutlinedRectangle, section::Circle, section::Polygon> shape;
    section::SectionValues values;
};

/// The shape and the gross values of a section. Nothing when its polygon cannot be read or encloses no area.
[[nodiscard]] std::optional<CrossSection> Qwerte(const Section& stored, const Polygons& polygons);

}
