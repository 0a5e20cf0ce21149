#pragma once

// Column positions as an engineer would enter them, for tests and benchmarks.

#include "column/model/model.h"
#include "column/model/polygon.h"

#include <random>
#include <string_view>
#include <vector>

namespace support::columns {

using namespace column;

struct ColumnPosition {
    ColumnModel model;
    Polygons polygons;
};

inline constexpr Supports freeEnd = {};
inline constexpr Supports pinned = {.displacementY = rigidSupport, .displacementZ = rigidSupport};
inline constexpr Supports guided = {.rotationY = rigidSupport, .rotationZ = rigidSupport};

/// Bars on each face parallel to y and to z, corner bars included.
struct BarRows {
    int alongY = 2;
    int alongZ = 2;
};

/// `cover` reaches to the axes of the bars; four corner bars unless `bars` says more.
Section rectangle(float width, float depth, float cover = 0.05f, BarRows bars = {});
Section circle(float diameter, float innerDiameter = 0, float cover = 0.05f);
/// Stays elastic: the given values of a `width` by `depth` rectangle.
Section elasticRectangle(float width, float depth);

/// `corners` run counter-clockwise; the closing corner is added.
PolygonRecord polygonOf(const std::vector<Corner>& corners, const std::vector<Bar>& bars);
/// The same section as `rectangle`, with its first corner at the origin.
PolygonRecord rectangularPolygon(float width, float depth, float cover = 0.05f);
/// Two legs of the given thickness along y and z, with a bar in each corner.
PolygonRecord lShape(float width, float depth, float thickness, float cover = 0.05f);
/// The flange along y on top of a web, with a bar in each corner of the flange and two in the web's foot.
PolygonRecord tShape(float flange, float flangeThickness, float web, float depth, float cover = 0.05f);

/// Builds a column from the head down. It starts as a cantilever of B 25 and BSt 500 without creep and imperfection.
///
///     ColumnBuilder().segment(4, rectangle(0.3f, 0.5f)).vertical(800).horizontal(10, 20).build()
class ColumnBuilder {
public:
    ColumnBuilder();

    /// Adds a segment of one reinforcement zone below the others. Equal sections share their number.
    ColumnBuilder& segment(float length, const Section& section, int elements = 8);
    ColumnBuilder& segment(float length, const PolygonRecord& polygon, int elements = 8);
    /// Gives each element of the last segment a zone of its own.
    ColumnBuilder& staggered();
    /// At the lower end of the last segment.
    ColumnBuilder& joint(const Supports& supports);
    ColumnBuilder& offset(float y, float z);

    ColumnBuilder& head(const Supports& supports);
    ColumnBuilder& foot(const Supports& supports);
    ColumnBuilder& imperfection(float amplitude);
    ColumnBuilder& creep(float coefficient);
    ColumnBuilder& planes(PlaneCode code);

    /// Begins a further load case; the first load begins one by itself.
    ColumnBuilder& loadCase(std::string_view name);
    /// Applies to the loads that follow; at first 1.75 and 0.7.
    ColumnBuilder& factors(float loadFactor, float permanentFactor);
    ColumnBuilder& load(LoadType type, int firstSegment, int lastSegment, float value1, float value2);
    /// 25 kN/m³ on all segments so far.
    ColumnBuilder& selfWeight();
    // On top of a segment.
    ColumnBuilder& vertical(float force, int segmentNo = 1);
    ColumnBuilder& horizontal(float alongY, float alongZ, int segmentNo = 1);
    ColumnBuilder& moment(float aboutY, float aboutZ, int segmentNo = 1);

    ColumnPosition build() const;

private:
    ColumnPosition position_;
    Supports foot_ = fixedSupports;
    float loadFactor_ = 1.75f;
    float permanentFactor_ = 0.7f;
};

/// A 5 m cantilever of 8 elements, 40 by 50 cm, under one load case in both planes, with creep and imperfection.
ColumnPosition cantileverColumn();

/// A 9.10 m cantilever of B 35, an L of 70 by 50 cm with 20 cm legs and six equal bars, under its own weight, 397 kN
/// and 13.02 kN across its strong plane, and a slight -0.71 kN across the other; e0 = 6.07 cm.
ColumnPosition angleCantilever();

/// A hall column with a crane corbel: a polygon above a rectangle, a spring foot and three load cases.
ColumnPosition hallColumn();

/// As much as a position can hold: 16 storeys of 8 elements and their own sections, 10 load cases of 40 loads.
/// `shape` is `Rectangle`, `Circle` or `Polygon`.
ColumnPosition largestColumn(SectionShape shape = SectionShape::Rectangle);

/// Any column that the input accepts, from lightly loaded to hopeless, with one load case.
ColumnPosition randomColumn(std::mt19937& random);

}
