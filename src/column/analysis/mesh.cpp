/*
 * Lays the segments end to end from number 1 and gives each its first point and element from
 * running totals. The list of result points is built in the same order, so its indices match the
 * mesh's points.
 */
#include "column/analysis/mesh.h"

#include <utility>

namespace column {

float Mesh::length(int firstSegmentNo, int lastSegmentNo) const {
    float sum = 0;
    for (int segmentNo = firstSegmentNo; segmentNo <= lastSegmentNo; ++segmentNo)
        sum += model.segment(segmentNo).length;
    return sum;
}

std::optional<Mesh> makeMesh(const ColumnModel& model, const Polygons& polygons) {
    Mesh mesh = {.model = model};
    for (int number = 1; number <= model.segmentCount(); ++number) {
        const Segment& segment = model.segment(number);
        const Section& section = model.sectionOf(segment);
        std::optional<CrossSection> crossSection = Qwerte(section, polygons);
        if (!crossSection)
            return std::nullopt;
        const float elementLength = segment.length / static_cast<float>(segment.elements);
        // The totals are read before they grow: segments of 4 and 3 elements start at points 0 and
        // 5 and at elements 0 and 4.
        mesh.segments.push_back(
            {segment, number, section, std::move(*crossSection), elementLength, mesh.pointCount, mesh.elementCount});
        mesh.pointCount += segment.elements + 1;
        mesh.elementCount += segment.elements;
    }
    return mesh;
}

std::vector<ResultPoint> numberedPoints(const ColumnModel& model) {
    std::vector<ResultPoint> points;
    for (int segmentNo = 1; segmentNo <= model.segmentCount(); ++segmentNo) {
        const int elements = model.segment(segmentNo).elements;
        for (int elementNo = 1; elementNo <= elements; ++elementNo)
            points.push_back({.segmentNo = segmentNo, .elementNo = elementNo});
        // The lower end of the last element has no element below it in the segment, so it repeats
        // that number and isLast tells the two apart.
        points.push_back({.segmentNo = segmentNo, .elementNo = elements, .isLast = true});
    }
    return points;
}

}
