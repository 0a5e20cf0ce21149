#include "column/analysis/cross_section.h"

#include <cmath>
#include <utility>

namespace column {
namespace {

CrossSection rectangleSection(const Section& stored) {
    const section::Rectangle rectangle = {.width = stored.width(),
                                          .depth = stored.depth(),
                                          .barSpanY = stored.barSpanY(),
                                          .barSpanZ = stored.barSpanZ(),
                                          .barsAlongY = stored.barCount1,
                                          .barsAlongZ = stored.barCount2};
    return {section::OutlinedRectangle(rectangle), grossValues(rectangle)};
}

CrossSection circleSection(const Section& stored) {
    const section::Circle circle = {stored.outerRadius(), stored.innerRadius(), stored.barRadius()};
    return {circle, grossValues(circle)};
}

CrossSection givenSection(const Section& stored) {
    return {.values = {.area = stored.givenArea(),
                       .inertiaY = stored.givenInertiaY(),
                       .inertiaZ = stored.givenInertiaZ(),
                       .extentY = stored.givenExtentY(),
                       .extentZ = stored.givenExtentZ()}};
}

std::optional<CrossSection> polygonSection(const Section& stored, const Polygons& polygons) {
    const std::optional<PolygonRecord> record = Rdpoly(polygons, stored.polygonNo);
    constexpr int cornersOfTriangle = 4;
    if (!record || record->cornerCount < cornersOfTriangle)
        return std::nullopt;

    std::vector<section::Corner> corners;
    for (const Corner& corner : record->corners())
        corners.push_back({corner.y, corner.z});
    std::vector<section::Bar> bars;
    for (const Bar& bar : record->bars())
        bars.push_back({bar.y, bar.z, bar.area});

    section::Polygon polygon = section::centredPolygon(std::move(corners), std::move(bars));
    const section::SectionValues values = polygon.values;
    for (const float value : {values.area, values.inertiaY, values.inertiaZ}) {
        if (!std::isfinite(value) || value <= 0)
            return std::nullopt;
    }
    return CrossSection{std::move(polygon), values};
}

}

std::optional<CrossSection> Qwerte(const Section& stored, const Polygons& polygons) {
    switch (stored.shape) {
    case SectionShape::Rectangle: return rectangleSection(stored);
    case SectionShape::Circle: return circleSection(stored);
    case SectionShape::GivenValues: return givenSection(stored);
    default: return polygonSection(stored, polygons);
    }
}

}
