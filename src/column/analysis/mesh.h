#pragma once

#include "column/analysis/cross_section.h"
#include "column/analysis/results.h"
#include "column/model/model.h"

#include <optional>
#include <vector>

namespace column {

/// A segment with its section and its place among the points and elements of the column, which count from 0.
struct MeshSegment : Segment {
    int number = 0;
    Section section;
    CrossSection crossSection;
    float elementLength = 0;
    int firstPoint = 0;
    int firstElement = 0;

    int lastPoint() const { return firstPoint + elements; }
};

/// The column, divided into elements. Within a segment element k runs from point k down to point k + 1.
struct Mesh {
    ColumnModel model;
    std::vector<MeshSegment> segments;
    int pointCount = 0;
    int elementCount = 0;

    /// Of the concrete, in kN/m².
    float modulus() const { return model.concreteModulus * 1000; }

    /// The length of the segments from `firstSegmentNo` to `lastSegmentNo`.
    float length(int firstSegmentNo, int lastSegmentNo) const;

    /// Calls `visit(segment, element, upperPoint)` for each element from the head down.
    template <class Visitor>
    void forEachElement(Visitor visit) const {
        for (const MeshSegment& segment : segments) {
            for (int k = 0; k < segment.elements; ++k)
                visit(segment, segment.firstElement + k, segment.firstPoint + k);
        }
    }
};

/// Divides a model without a defect. Nothing when the values of a section cannot be formed.
[[nodiscard]] std::optional<Mesh> makeMesh(const ColumnModel& model, const Polygons& polygons);

/// The points of a model, numbered and without results.
std::vector<ResultPoint> numberedPoints(const ColumnModel& model);

}
