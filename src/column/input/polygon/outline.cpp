/*
 * Geometry for outlines given as corners in y and z: whether two edges cross, the angle at a
 * corner, and where the first corner lies relative to the centroid.
 */
#include "column/input/polygon/outline.h"

#include "base/numbers.h"

#include <algorithm>

namespace column::input {
namespace {

/// The line through an edge: z * dy = y * dz + moment.
struct Line {
    Line(Corner from, Corner to)
        : start(from), dy(from.y - to.y), dz(from.z - to.z), moment(to.z * from.y - to.y * from.z) {}

    [[nodiscard]] float zAt(float y) const { return dy != 0 ? (y * dz + moment) / dy : 0; }

    /// Whether a point of the line lies between the ends of the edge; `z` counts only when the edge is vertical.
    [[nodiscard]] bool edgeHolds(float y, float z) const {
        const float along = dy != 0 ? (start.y - y) / dy : (start.z - z) / dz;
        // 0 is the start of the edge and 1 its end. Both are left out with a small margin, so
        // edges that merely share a corner do not cross.
        return along > 0.000001f && along < 0.999999f;
    }

    Corner start;
    float dy;
    float dz;
    float moment;
};

}

bool Kreuzt(Corner a, Corner b, Corner c, Corner d) {
    const Line first(a, b);
    const Line second(c, d);
    const float determinant = second.dy * first.dz - second.dz * first.dy;
    // Parallel edges end here, even when they overlap, and so does an edge of no length, which
    // `edgeHolds` could not divide by.
    if (determinant == 0)
        return false;
    const float y = (first.dy * second.moment - second.dy * first.moment) / determinant;
    return first.edgeHolds(y, second.zAt(y)) && second.edgeHolds(y, first.zAt(y));
}

float Winkel(Corner from, Corner corner, Corner to) {
    const Corner p{from.y - corner.y, from.z - corner.z};
    const Corner q{to.y - corner.y, to.z - corner.z};
    const float sine = (p.y * q.z - p.z * q.y) / (std::hypot(p.y, p.z) * std::hypot(q.y, q.z));
    const float angle = std::asin(std::clamp(sine, -1.0f, 1.0f));
    // The arcsine covers just -90 to 90 degrees, so the sign of the scalar product picks the half,
    // and the result runs from 0 up to a full turn. From (1, 0) to (0, -1) the sine is -1 and the
    // product 0, giving 270 degrees.
    if (p.y * q.y + p.z * q.z < 0)
        return base::pi - angle;
    return sine >= 0 ? angle : angle + 2 * base::pi;
}

Corner firstCornerOffset(std::span<const Corner> corners) {
    float doubleArea = 0;
    Corner moments;
    // The edge from the last corner back to the first is not added, so a closed outline must
    // repeat its first corner at the end.
    for (std::size_t next = 1; next < corners.size(); ++next) {
        const Corner from = corners[next - 1];
        const Corner to = corners[next];
        const float cross = to.z * from.y - to.y * from.z;
        doubleArea += cross;
        moments.y += (from.y + to.y) * cross;
        moments.z += (from.z + to.z) * cross;
    }
    if (doubleArea == 0)
        return {};
    const float area = doubleArea / 2;
    // The sign of the area cancels, so the direction of travel does not matter. A square of side 2
    // starting at (0, 0) has its centroid at (1, 1) and yields (-1, -1).
    return {corners.front().y - moments.y / 6 / area, corners.front().z - moments.z / 6 / area};
}

}
