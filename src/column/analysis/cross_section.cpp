/*
 * Turns a stored section into the shape and gross values that design and stiffness work with. The
 * stored type picks the conversion: rectangles, circles and given values convert directly, while a
 * polygon is first looked up by number and can therefore yield nothing. Callers must handle that
 * empty result.
 */
#include "column/analysis/cross_section.h"

#include <cmath>
#include <utility>

namespace column {
namespace {

CrossSection crossSectionOf(const RectangleShape& stored) {
    const section::Rectangle rectangle = {.width = stored.width,
                                          .depth = stored.depth,
                                          .barSpanY = stored.barSpanY,
                                          .barSpanZ = stored.barSpanZ,
                                          .barsAlongY = stored.barsAlongY,
                                          .barsAlongZ = stored.barsAlongZ};
    return {section::OutlinedRectangle(rectangle), grossValues(rectangle)};
}

CrossSection crossSectionOf(const CircleShape& stored) {
    // Filled by position, so the order must stay that of the members of section::Circle.
    const section::Circle circle = {stored.outerRadius, stored.innerRadius, stored.barRadius};
    return {circle, grossValues(circle)};
}

// With no shape named, the variant holds std::monostate, which marks a section without an outline.
CrossSection crossSectionOf(const GivenValuesShape& stored) {
    return {.values = {.area = stored.area,
                       .inertiaY = stored.inertiaY,
                       .inertiaZ = stored.inertiaZ,
                       .extentY = stored.extentY,
                       .extentZ = stored.extentZ}};
}

std::optional<CrossSection> polygonSection(int polygonNo, const Polygons& polygons) {
    const std::optional<PolygonRecord> record = Rdpoly(polygons, polygonNo);
    constexpr int cornersOfTriangle = 4;
    // A record needs at least four corner entries; one with three is refused like one that cannot
    // be read.
    if (!record || record->cornerCount < cornersOfTriangle)
        return std::nullopt;

    std::vector<section::Corner> corners;
    for (const Corner& corner : record->corners())
        corners.push_back({corner.y, corner.z});
    std::vector<section::Bar> bars;
    for (const Bar& bar : record->bars())
        bars.push_back({bar.y, bar.z, bar.area});

    section::Polygon polygon = section::centredPolygon(std::move(corners), std::move(bars));
    // Copied out here because the polygon itself is moved into the result at the end.
    const section::SectionValues values = polygon.values;
    for (const float value : {values.area, values.inertiaY, values.inertiaZ}) {
        // NaN compares false with `value <= 0`, so finiteness needs its own test.
        if (!std::isfinite(value) || value <= 0)
            return std::nullopt;
    }
    return CrossSection{std::move(polygon), values};
}

}

std::optional<CrossSection> Qwerte(const Section& stored, const Polygons& polygons) {
    if (const RectangleShape* rectangle = stored.as<RectangleShape>())
        return crossSectionOf(*rectangle);
    if (const CircleShape* circle = stored.as<CircleShape>())
        return crossSectionOf(*circle);
    if (const GivenValuesShape* given = stored.as<GivenValuesShape>())
        return crossSectionOf(*given);
    // A shape of unknown code is read as the polygon whose number its record holds.
    const PolygonShape* polygon = stored.as<PolygonShape>();
    // The dereference relies on the other shape types having been ruled out above; a new type
    // needs its own branch before this line.
    return polygonSection(polygon ? polygon->polygonNo : stored.as<UnknownShape>()->slots.polygonNo, polygons);
}

}
