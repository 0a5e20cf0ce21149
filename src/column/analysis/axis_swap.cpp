/*
 * Turns the model by exchanging its two transverse axes in the plane code, sections, polygons,
 * supports, offsets and loads. These must change together, because a part left out would refer to
 * the other plane.
 */
#include "column/analysis/axis_swap.h"

#include <algorithm>
#include <utility>

namespace column {
namespace {

PlaneCode exchanged(PlaneCode code) {
    switch (code) {
    case PlaneCode::YX: return PlaneCode::ZX;
    case PlaneCode::ZX: return PlaneCode::YX;
    default: return code;
    }
}

// With five corners, the last closing the outline, 1 2 3 4 1 becomes 1 4 3 2 1.
void exchangeAxes(PolygonRecord& polygon) {
    // A mirror image runs clockwise, so the corners between the first and the closing one change their order.
    if (polygon.cornerCount > 2)
        std::reverse(polygon.cornerSlots.begin() + 1, polygon.cornerSlots.begin() + polygon.cornerCount - 1);
    for (Corner& corner : polygon.cornerSlots)
        std::swap(corner.y, corner.z);
    for (Bar& bar : polygon.barSlots)
        std::swap(bar.y, bar.z);
}

}

bool Tauyzp(ColumnModel& model, Polygons& polygons) {
    const auto lacksPolygon = [&](const Section& section) {
        const PolygonShape* polygon = section.as<PolygonShape>();
        return polygon && !Rdpoly(polygons, polygon->polygonNo);
    };
    // This check comes before the first change, so a failure leaves the model's values as they
    // were.
    if (std::ranges::any_of(model.sections, lacksPolygon))
        return false;

    model.planeCode = exchanged(model.planeCode);
    for (Section& section : model.sections)
        section.exchangeAxes();

    // The mask lets a polygon shared by several sections be exchanged once; a second exchange
    // would undo the first.
    const PolygonMask used = usedPolygons(model);
    for (int number = 1; number <= maxPolygons; ++number) {
        if (used[number])
            exchangeAxes(polygons[number - 1]);
    }

    model.headSupports.exchangePlanes();
    for (Segment& segment : model.segments) {
        segment.jointSupports.exchangePlanes();
        std::swap(segment.offsetY, segment.offsetZ);
    }
    for (LoadCase& loadCase : model.loadCases) {
        for (Load& load : loadCase.loads)
            load.exchangePlanes();
    }
    return true;
}

}
