#include "column/analysis/mirror_symmetry.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace column {
namespace {

/// m: how far the mirror image of a corner or bar may lie from its counterpart.
constexpr float mirrorTolerance = 1e-6f;

/// The reflection that turns the sign of y, or that of z.
struct Mirror {
    bool acrossY;

    template <class Point>
    Point operator()(Point point) const {
        (acrossY ? point.y : point.z) = -(acrossY ? point.y : point.z);
        return point;
    }
};

bool coincide(const section::Corner& a, const section::Corner& b) {
    return std::abs(a.y - b.y) <= mirrorTolerance && std::abs(a.z - b.z) <= mirrorTolerance;
}

bool coincide(const section::Bar& a, const section::Bar& b) {
    constexpr float areaShare = 1e-6f;
    return std::abs(a.y - b.y) <= mirrorTolerance && std::abs(a.z - b.z) <= mirrorTolerance &&
           std::abs(a.area - b.area) <= areaShare * std::max(std::abs(a.area), std::abs(b.area));
}

/// Every point has its mirror image among the points.
template <class Point>
bool mapsOntoItself(const std::vector<Point>& points, Mirror mirror) {
    return std::ranges::all_of(points, [&](const Point& point) {
        const Point image = mirror(point);
        return std::ranges::any_of(points, [&](const Point& other) { return coincide(image, other); });
    });
}

/// The corners and bars of a polygon lie about its centroid.
bool isSymmetric(const CrossSection& crossSection, Mirror mirror) {
    const auto* polygon = std::get_if<section::Polygon>(&crossSection.shape);
    // Rectangles with their bars spread evenly per face and circles with their smeared ring are symmetric by
    // construction.
    if (!polygon)
        return true;
    return mapsOntoItself(polygon->corners, mirror) && mapsOntoItself(polygon->bars, mirror);
}

}

bool isEvenInMoment(const Mesh& mesh, const Plane& plane) {
    const Mirror mirror{.acrossY = plane.offset == &Segment::offsetY};
    return std::ranges::all_of(mesh.segments, [&](const MeshSegment& segment) {
        return segment.*plane.offset == 0 && isSymmetric(segment.crossSection, mirror);
    });
}

}
