/*
 * Lays the sections of a column's segments out in one plane, each shifted against the one before
 * by that segment's offset. placeSections walks the segments from the head, reads the polygon
 * records and stores them in the results. The other methods rely on that stored record, not on the
 * shape alone, so a polygon that could not be read is treated like a section without an outline.
 * boundsOf joins the single boxes into one window.
 */
#include "column/drawing/placed_sections.h"

#include <algorithm>

namespace column::drawing {

namespace {

constexpr int fewestCorners = 3;
/// Half the room of a section without an outline, in m.
constexpr float nominalReach = 0.25f;

PlotWindow around(PlotPoint centre, float reachY, float reachZ) {
    return {centre.x - reachY, centre.x + reachY, centre.y - reachZ, centre.y + reachZ};
}

PlotWindow joined(const PlotWindow& one, const PlotWindow& other) {
    return {std::min(one.left, other.left), std::max(one.right, other.right), std::min(one.bottom, other.bottom),
            std::max(one.top, other.top)};
}

std::optional<PolygonRecord> polygonOf(const Section& section, const Polygons& polygons) {
    const PolygonShape* shape = section.as<PolygonShape>();
    if (!shape)
        return std::nullopt;
    const std::optional<PolygonRecord> polygon = Rdpoly(polygons, shape->polygonNo);
    // A record with fewer than three corners encloses no area and counts as unreadable. This check
    // also lets placed() take the first corner without testing for an empty list.
    return polygon && polygon->cornerCount >= fewestCorners ? polygon : std::nullopt;
}

}

bool PlacedSection::hasOutline() const {
    return polygon || section.as<RectangleShape>() || section.as<CircleShape>();
}

PlotPoint PlacedSection::centroid() const {
    if (!polygon)
        return reference;
    // The dereference holds because polygonOf fills the record only for a PolygonShape. The result
    // is where the origin of the polygon's own coordinates lands: with the reference at (0, 0) and
    // the first corner at (-0.2, -0.3) it is (0.2, 0.3).
    const PolygonShape& shape = *section.as<PolygonShape>();
    return reference - PlotPoint{shape.firstCornerY, shape.firstCornerZ};
}

PlotPoint PlacedSection::placed(float y, float z) const {
    // Needs a stored polygon; value() throws without one.
    const Corner first = polygon.value().corners().front();
    return reference + PlotPoint{y - first.y, z - first.z};
}

PlotWindow PlacedSection::bounds() const {
    if (const RectangleShape* rectangle = section.as<RectangleShape>())
        return around(reference, rectangle->width / 2, rectangle->depth / 2);
    if (const CircleShape* circle = section.as<CircleShape>())
        return around(reference, circle->outerRadius, circle->outerRadius);
    if (!polygon)
        return around(reference, nominalReach, nominalReach);
    // Starting from the reference does not enlarge the box, since that point is the first corner
    // itself.
    PlotWindow box = around(reference, 0, 0);
    for (const Corner& corner : polygon->corners())
        box = joined(box, around(placed(corner.y, corner.z), 0, 0));
    return box;
}

std::vector<PlacedSection> placeSections(const ColumnModel& model, const Polygons& polygons) {
    std::vector<PlacedSection> sections;
    PlotPoint reference;
    for (const Segment& segment : model.segments) {
        const Section& section = model.sectionOf(segment);
        sections.push_back({segment.sectionNo, section, reference, polygonOf(section, polygons)});
        // Moved only after the section is stored, so a segment's offset shifts the sections below
        // it and not its own. Offsets of 0.1 and 0.05 in y put three sections at 0, 0.1 and 0.15;
        // the last segment's offset has no effect.
        reference = reference + PlotPoint{segment.offsetY, segment.offsetZ};
    }
    return sections;
}

PlotWindow boundsOf(std::span<const PlacedSection> sections) {
    PlotWindow box;
    for (const PlacedSection& section : sections)
        box = joined(box, section.bounds());
    return box;
}

}
