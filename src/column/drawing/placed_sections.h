#pragma once

// Where the section of every segment lies in the section plane. A point's x is the section's y, its y the section's z.

#include "column/drawing/drafting.h"
#include "column/model/polygon.h"

#include <optional>
#include <span>
#include <vector>

namespace column::drawing {

struct PlacedSection {
    int sectionNo = 0;
    Section section;
    /// The centre of a rectangle or circle, the first corner of a polygon. The first segment has it at the origin.
    PlotPoint reference;
    std::optional<PolygonRecord> polygon; ///< only for a polygon that can be read

    /// False for given values, and for a polygon that cannot be read.
    bool hasOutline() const;
    PlotPoint centroid() const;
    /// Where a point of the polygon comes to lie.
    PlotPoint placed(float y, float z) const;
    PlotWindow bounds() const;
};

/// One for each segment, from the head down.
std::vector<PlacedSection> placeSections(const ColumnModel& model, const Polygons& polygons);

PlotWindow boundsOf(std::span<const PlacedSection> sections);

}
