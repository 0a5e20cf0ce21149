#pragma once

// The table of the cross-sections: one row for each.

#include "column/input/table/layout.h"
#include "column/input/table/typed_row.h"
#include "column/input/table/verdict.h"
#include "column/model/model.h"
#include "column/model/polygon.h"

#include <variant>

namespace column::input {

enum class SectionType { Rectangle = 1, Circle, Ring, GivenValues, Polygon };

/// What the columns 2 to 9 hold depends on the row's type.
struct SectionColumn {
    enum : int { Width = 2, Depth, CoverY, CoverZ, BarsAlongY, BarsAlongZ, LowerRatio, UpperRatio, MinimumSteel };
    enum : int { OuterDiameter = 2, InnerDiameter, Cover };
    enum : int { Area = 2, InertiaY = 4, InertiaZ, ExtentY = LowerRatio, ExtentZ };
    enum : int { PolygonNo = 2 };
};

/// The values of a row as the table shows them. Lengths in m; a cover runs from the face to the axis of the outer bars.
struct RectangleRow {
    float width = 0;  ///< b, along y
    float depth = 0;  ///< d, along z
    float coverY = 0; ///< ay, at the faces that are parallel to z
    float coverZ = 0;
    int barsAlongY = 0;
    int barsAlongZ = 0;
    ReinforcementLimits reinforcement;

    bool operator==(const RectangleRow&) const = default;
};

/// A circle's or a ring's; a circle hides the inner diameter, which stays 0.
struct CircleRow {
    float outerDiameter = 0;
    float innerDiameter = 0;
    float cover = 0;
    ReinforcementLimits reinforcement;

    bool operator==(const CircleRow&) const = default;
};

struct GivenValuesRow {
    float area = 0;     ///< m2
    float inertiaY = 0; ///< m4
    float inertiaZ = 0;
    float extentY = 0;
    float extentZ = 0;

    bool operator==(const GivenValuesRow&) const = default;
};

struct PolygonRow {
    int polygonNo = 0;
    float firstCornerY = 0; ///< hidden: the polygon's first corner, seen from its centroid
    float firstCornerZ = 0;
    ReinforcementLimits reinforcement;

    bool operator==(const PolygonRow&) const = default;
};

/// A row of the table as the chapter reads it. Its shape is the alternative of its type; circles and rings share one.
struct SectionRow {
    SectionType type = SectionType::Rectangle;
    std::variant<RectangleRow, CircleRow, GivenValuesRow, PolygonRow> shape;
    int minimumSteel = 0; ///< the code of the minimum reinforcement
    /// What the section's record keeps in the slots that its shape leaves unused: the columns that the type hides
    /// carry them, so that a section comes back from the table as it came.
    ShapeSlots leftovers;

    bool operator==(const SectionRow&) const = default;
};

/// A row's cells read as a record, and a record written as cells. The type's hidden columns hold the leftovers.
[[nodiscard]] SectionRow sectionRowOf(const Row& cells);
[[nodiscard]] Row cellsOf(const SectionRow& row);

/// The table's layout.
[[nodiscard]] TableLayout Inims2();

/// Fills the table.
[[nodiscard]] Table Kvtld2(const std::vector<Section>& sections);

/// Stores the table. A section whose row is unchanged stays as it is, bit for bit.
void Zapis(const Table& table, std::vector<Section>& sections);

/// Checks the table; `polygons` are those that have been entered.
[[nodiscard]] Verdict Kvtpk2(const Table& table, PolygonMask polygons);

}
