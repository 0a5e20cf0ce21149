/*
 * Moves a section's values between its shape and the fixed slots of its record. The pairSlots
 * overloads say which slot keeps which value; shapeFrom runs them to fill a shape, storedSlots to
 * fill the slots. Slots that a shape does not use wait in the leftovers, so reading a section as
 * another shape and back loses nothing.
 */
#include "column/model/section_slots.h"

#include <type_traits>
#include <variant>

namespace column {
namespace {

/// Hands each value of a shape to `pair` together with the slot that keeps it: the one layout, for both directions.
void pairSlots(ReinforcementLimits& limits, ShapeSlots& slots, auto&& pair) {
    pair(limits.least, slots.ratios[0]);
    pair(limits.most, slots.ratios[1]);
}

void pairSlots(RectangleShape& shape, ShapeSlots& slots, auto&& pair) {
    pair(shape.width, slots.lengths[0]);
    pair(shape.depth, slots.lengths[1]);
    pair(shape.barSpanY, slots.lengths[2]);
    pair(shape.barSpanZ, slots.lengths[3]);
    pair(shape.barsAlongY, slots.barCounts[0]);
    pair(shape.barsAlongZ, slots.barCounts[1]);
    pairSlots(shape.reinforcement, slots, pair);
}

void pairSlots(CircleShape& shape, ShapeSlots& slots, auto&& pair) {
    pair(shape.outerRadius, slots.lengths[0]);
    pair(shape.innerRadius, slots.lengths[1]);
    pair(shape.barRadius, slots.lengths[2]);
    pairSlots(shape.reinforcement, slots, pair);
}

void pairSlots(PolygonShape& shape, ShapeSlots& slots, auto&& pair) {
    pair(shape.polygonNo, slots.polygonNo);
    // The first two lengths and the bar counts are not paired, so they end up in the leftovers.
    pair(shape.firstCornerY, slots.lengths[2]);
    pair(shape.firstCornerZ, slots.lengths[3]);
    pairSlots(shape.reinforcement, slots, pair);
}

void pairSlots(GivenValuesShape& shape, ShapeSlots& slots, auto&& pair) {
    pair(shape.area, slots.lengths[0]);
    pair(shape.inertiaY, slots.lengths[2]);
    pair(shape.inertiaZ, slots.lengths[3]);
    // These slots hold the reinforcement limits of the designed shapes. A rectangle with limits
    // 0.4 and 9, read as given values, therefore gets extents of 0.4 and 9.
    pair(shape.extentY, slots.ratios[0]);
    pair(shape.extentZ, slots.ratios[1]);
}

template <class Shape>
Shape shapeFrom(const ShapeSlots& slots, ShapeSlots& leftovers) {
    Shape shape;
    // Starts with all slots; the pairing below then clears each one that the shape takes over.
    // Section equality compares leftovers too, so a stale copy there could make equal sections
    // differ.
    leftovers = slots;
    pairSlots(shape, leftovers, [](auto& value, auto& slot) {
        value = slot;
        slot = {};
    });
    return shape;
}

}

ShapeSlots storedSlots(const Section& section) {
    if (const UnknownShape* unknown = section.as<UnknownShape>())
        return unknown->slots;
    // The leftovers go in first, and the shape's values then overwrite the slots they own.
    ShapeSlots slots = section.storedLeftovers;
    // The visitor takes the shape by value, because pairSlots needs mutable references and the
    // section is const. The unknown shape has returned above, but the visitor must still compile
    // for it.
    std::visit(
        [&](auto shape) {
            if constexpr (!std::is_same_v<decltype(shape), UnknownShape>)
                pairSlots(shape, slots, [](const auto& value, auto& slot) { slot = value; });
        },
        section.shape);
    return slots;
}

void takeSlots(Section& section, SectionShape code, const ShapeSlots& slots) {
    ShapeSlots& leftovers = section.storedLeftovers;
    switch (code) {
    case SectionShape::Rectangle: section.shape = shapeFrom<RectangleShape>(slots, leftovers); return;
    case SectionShape::Circle: section.shape = shapeFrom<CircleShape>(slots, leftovers); return;
    case SectionShape::Polygon: section.shape = shapeFrom<PolygonShape>(slots, leftovers); return;
    case SectionShape::GivenValues: section.shape = shapeFrom<GivenValuesShape>(slots, leftovers); return;
    }
    // Reached only by a code outside the enumerators. The slots are kept whole in the shape, so
    // nothing is left over.
    section.shape = UnknownShape{code, slots};
    leftovers = {};
}

Section readAs(Section section, SectionShape code) {
    // The slots are collected before takeSlots replaces the shape they come from; the section is a
    // copy, so the caller's stays unchanged.
    const ShapeSlots slots = storedSlots(section);
    takeSlots(section, code, slots);
    return section;
}

}
