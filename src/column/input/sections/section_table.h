#pragma once

// The table of the cross-sections: one row for each.

#include "column/input/table/layout.h"
#include "column/input/table/verdict.h"
#include "column/model/model.h"
#include "column/model/polygon.h"

namespace column::input {

enum class SectionType { Rectangle = 1, Circle, Ring, GivenValues, Polygon };

/// What the columns 2 to 5 hold depends on the row's type.
struct SectionColumn {
    enum : int { Width = 2, Depth, CoverY, CoverZ, BarsAlongY, BarsAlongZ, LowerRatio, UpperRatio, MinimumSteel };
    enum : int { OuterDiameter = 2, InnerDiameter, Cover };
    enum : int { Area = 2, InertiaY = 4, InertiaZ, ExtentY = LowerRatio, ExtentZ };
    enum : int { PolygonNo = 2, FirstCornerY = 4, FirstCornerZ };
};

[[nodiscard]] inline SectionType sectionTypeOf(const Row& row) {
    return SectionType{whole(row, typeColumn)};
}

/// The table's layout.
[[nodiscard]] TableLayout Inims2();

/// Fills the table.
[[nodiscard]] Table Kvtld2(const std::vector<Section>& sections);

/// Stores the table. A section whose row is unchanged stays as it is, bit for bit.
void Zapis(const Table& table, std::vector<Section>& sections);

/// Checks the table; `polygons` are those that have been entered.
[[nodiscard]] Verdict Kvtpk2(const Table& table, PolygonMask polygons);

}
