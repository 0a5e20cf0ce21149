#include "beam/soil/rectangle_stress.h"

#include <cmath>
#include <numbers>

namespace beam {

double Stein0(double a, double b, double depth) {
    // A corner on the point's own vertical or at the surface adds nothing; the limits of the formula say the same.
    if (a <= 0 || b <= 0 || depth <= 0)
        return 0;
    const double diagonal = std::hypot(a, b, depth);
    const double atDepth = depth / 2 * std::atan(a * b / (depth * diagonal));
    const double alongA = a * (std::asinh(b / a) - std::asinh(b / std::hypot(a, depth)));
    const double alongB = b * (std::asinh(a / b) - std::asinh(a / std::hypot(b, depth)));
    return (atDepth + alongA + alongB) / std::numbers::pi;
}

double signedCorner(double x, double y, double depth) {
    const double integral = Stein0(std::abs(x), std::abs(y), depth);
    return (x < 0) == (y < 0) ? integral : -integral;
}

double Steinb(const Footing& footing, PlanPoint point, double depth) {
    const double start = double{footing.start} - point.x;
    const double end = start + footing.length;
    const double near = -double{footing.width} / 2 - point.y;
    const double far = double{footing.width} / 2 - point.y;
    return signedCorner(end, far, depth) - signedCorner(start, far, depth) - signedCorner(end, near, depth) +
           signedCorner(start, near, depth);
}

}
