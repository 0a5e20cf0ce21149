/*
 * Evaluates the depth integral for one corner and combines four corners into a whole footing. The
 * footing's edges are first measured from the point, so the point is the origin; a corner then
 * joins its surface term to the part that varies with depth.
 */
#include "beam/soil/rectangle_stress.h"

#include <cmath>
#include <numbers>

namespace beam {

// With a zero side the products would become 0 times infinity, so the term takes its limit 0.
SignedCorner::SignedCorner(double x, double y)
    : a_(std::abs(x)), b_(std::abs(y)), sign_((x < 0) == (y < 0) ? 1 : -1),
      atSurface_(a_ > 0 && b_ > 0 ? a_ * std::asinh(b_ / a_) + b_ * std::asinh(a_ / b_) : 0) {}

double SignedCorner::to(double depth) const {
    // A corner on the point's own vertical or at the surface adds nothing; the limits of the formula say the same.
    if (a_ <= 0 || b_ <= 0 || depth <= 0)
        return 0;
    const double diagonal = std::hypot(a_, b_, depth);
    const double atDepth = depth / 2 * std::atan(a_ * b_ / (depth * diagonal)) -
                           a_ * std::asinh(b_ / std::hypot(a_, depth)) - b_ * std::asinh(a_ / std::hypot(b_, depth));
    return sign_ * (atDepth + atSurface_) / std::numbers::pi;
}

double Stein0(double a, double b, double depth) {
    return SignedCorner(a, b).to(depth);
}

double signedCorner(double x, double y, double depth) {
    return SignedCorner(x, y).to(depth);
}

double Steinb(const Footing& footing, PlanPoint point, double depth) {
    // A 2 by 2 footing around its centre gives -1, 1, -1, 1, and the signs turn the sum into four
    // equal corners.
    const double start = double{footing.start} - point.x;
    const double end = start + footing.length;
    const double near = -double{footing.width} / 2 - point.y;
    const double far = double{footing.width} / 2 - point.y;
    return signedCorner(end, far, depth) - signedCorner(start, far, depth) - signedCorner(end, near, depth) +
           signedCorner(start, near, depth);
}

}
