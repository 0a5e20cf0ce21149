#pragma once

// A cross-section of the column: one of a few shapes, each with the values that describe it.
//
// Lengths are in m, areas in m2, moments of inertia in m4, reinforcement in percent of the gross section.

#include <array>
#include <variant>

namespace column {

/// The code by which a section's record says what its shape is.
enum class SectionShape : char {
    Rectangle = 'R',
    Circle = 'K', ///< or ring
    Polygon = 'P',
    GivenValues = '0', ///< stays elastic and is never designed
};

/// The values of a section's record that depend on its shape, in stored order. What each one means follows from the
/// shape code; the file, the input table and the search for damage go through them, everything else through the shape.
struct ShapeSlots {
    int polygonNo = 0;
    std::array<float, 4> lengths{};
    std::array<int, 2> barCounts{};
    std::array<float, 2> ratios{};

    bool operator==(const ShapeSlots&) const = default;
};

/// The range in which the design chooses a section's reinforcement.
struct ReinforcementLimits {
    float least = 0.4f;
    float most = 9;

    bool operator==(const ReinforcementLimits&) const = default;
};

struct RectangleShape {
    float width = 1;       ///< b, along y
    float depth = 1;       ///< d, along z
    float barSpanY = 0.9f; ///< between the axes of the outer bars
    float barSpanZ = 0.9f;
    int barsAlongY = 2; ///< bars on each face that is parallel to y, corner bars included
    int barsAlongZ = 2; ///< the same parallel to z
    ReinforcementLimits reinforcement;

    int barCount() const { return 2 * (barsAlongY + barsAlongZ) - 4; }

    bool operator==(const RectangleShape&) const = default;
};

/// A circle, or a ring when it has an inner radius; its bars lie evenly on a circle.
struct CircleShape {
    float outerRadius = 0;
    float innerRadius = 0; ///< 0 when solid
    float barRadius = 0;
    ReinforcementLimits reinforcement;

    bool operator==(const CircleShape&) const = default;
};

/// An outline with bars, entered as one of the position's polygons.
struct PolygonShape {
    int polygonNo = 0;
    float firstCornerY = 0; ///< the first corner, seen from the centroid
    float firstCornerZ = 0;
    ReinforcementLimits reinforcement;

    bool operator==(const PolygonShape&) const = default;
};

/// A section known by its values alone; it stays elastic.
struct GivenValuesShape {
    float area = 0;
    float inertiaY = 0; ///< about y: the integral of z²
    float inertiaZ = 0;
    float extentY = 0; ///< of the outline along y
    float extentZ = 0;

    bool operator==(const GivenValuesShape&) const = default;
};

/// A code that no shape has, as a damaged file may hold. Its record is kept as it came and found as a defect.
struct UnknownShape {
    SectionShape code{};
    ShapeSlots slots;

    bool operator==(const UnknownShape&) const = default;
};

struct Section {
    std::variant<RectangleShape, CircleShape, PolygonShape, GivenValuesShape, UnknownShape> shape;
    /// Minimum steel of the first-order design, of the statically required section: 0 none, 1 0.5 %, else 0.8 %.
    int sectionCode = 2;
    float sectionArea = 0; ///< m2; the calculation writes it for every section that a segment uses
    /// What the record's slots that the shape leaves unused held when it was read, so that it is stored again as it
    /// came. The file and the search for damage read it through `storedSlots`, the input table in the columns that a
    /// row's type hides.
    ShapeSlots storedLeftovers;

    template <class Shape>
    const Shape* as() const {
        return std::get_if<Shape>(&shape);
    }
    template <class Shape>
    Shape* as() {
        return std::get_if<Shape>(&shape);
    }

    SectionShape shapeCode() const;
    /// An unknown shape counts as designed: it is a defect before it reaches a design.
    bool isDesigned() const { return !as<GivenValuesShape>(); }
    /// Of a designed section; throws for given values. An unknown shape gives what its record holds in their slots.
    ReinforcementLimits limits() const;
    /// To change them: nothing for given values or an unknown shape.
    ReinforcementLimits* reinforcement();

    /// Makes this the same section with y and z exchanged; the other shapes are symmetric in them.
    void exchangeAxes();

    bool operator==(const Section&) const = default;
};

}
