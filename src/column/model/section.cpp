/*
 * Answers questions about a section from the shape that its variant holds, and exchanges the axes
 * in place. Known shapes get their code from their type, so code and values cannot disagree; an
 * unknown shape carries its own code and raw slots, which shapeCode and limits read directly.
 */
#include "column/model/section.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace column {

SectionShape Section::shapeCode() const {
    return std::visit(
        []<class Shape>(const Shape& known) {
            if constexpr (std::is_same_v<Shape, RectangleShape>)
                return SectionShape::Rectangle;
            else if constexpr (std::is_same_v<Shape, CircleShape>)
                return SectionShape::Circle;
            else if constexpr (std::is_same_v<Shape, PolygonShape>)
                return SectionShape::Polygon;
            else if constexpr (std::is_same_v<Shape, GivenValuesShape>)
                return SectionShape::GivenValues;
            else
                return known.code;
        },
        shape);
}

ReinforcementLimits Section::limits() const {
    // Handled before the visit, because an unknown shape has no reinforcement member and would
    // reach the throw.
    if (const UnknownShape* unknown = as<UnknownShape>())
        return {unknown->slots.ratios[0], unknown->slots.ratios[1]};
    return std::visit(
        []<class Shape>(const Shape& designed) -> ReinforcementLimits {
            // The member is looked for at compile time, so a new shape that has one needs no
            // change here.
            if constexpr (requires { designed.reinforcement; })
                return designed.reinforcement;
            else
                throw std::logic_error("A section of given values has no reinforcement.");
        },
        shape);
}

ReinforcementLimits* Section::reinforcement() {
    return std::visit(
        [](auto& known) -> ReinforcementLimits* {
            // The pointer leads into the variant and must not be used after the section is given
            // another shape.
            if constexpr (requires { known.reinforcement; })
                return &known.reinforcement;
            else
                return nullptr;
        },
        shape);
}

void Section::exchangeAxes() {
    // Bar spans and bar counts must change places together with the sides. A rectangle of 0.3 by
    // 0.5 becomes 0.5 by 0.3, so its area stays valid.
    if (auto* rectangle = std::get_if<RectangleShape>(&shape)) {
        std::swap(rectangle->width, rectangle->depth);
        std::swap(rectangle->barSpanY, rectangle->barSpanZ);
        std::swap(rectangle->barsAlongY, rectangle->barsAlongZ);
    } else if (auto* given = std::get_if<GivenValuesShape>(&shape)) {
        std::swap(given->inertiaY, given->inertiaZ);
        std::swap(given->extentY, given->extentZ);
    }
}

}
