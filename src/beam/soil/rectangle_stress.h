#pragma once

// The compression of an elastic half-space under a uniformly loaded rectangle on its surface: the vertical stress
// by Boussinesq, integrated over the depth in closed form.

namespace beam {

/// A loaded rectangle on the soil, centred on the beam's axis; m.
struct Footing {
    float start = 0;
    float length = 0;
    float width = 0;
};

/// A point in plan: x along the beam, y across it from its axis.
struct PlanPoint {
    float x = 0;
    float y = 0;
};

/// Steinbrenner's settlement integral below a corner of a rectangle with the sides `a` and `b`:
///
///     ∫ σz/p dz from 0 to z = [ z/2 · atan(ab / (zR)) + a (asinh(b/a) − asinh(b/√(a²+z²)))
///                                                    + b (asinh(a/b) − asinh(a/√(b²+z²))) ] / π,   R = √(a²+b²+z²)
///
/// in m. Divided by a stiffness modulus it is the compression of the soil down to `depth` per unit pressure.
double Stein0(double a, double b, double depth);

/// The same integral for the rectangle between the point and the corner (x, y), taken with the signs of x and y, so
/// that any rectangle is the sum of four of them: F(x2, y2) − F(x1, y2) − F(x2, y1) + F(x1, y1). Its terms that do
/// not depend on the depth are found once, for all depths.
class SignedCorner {
public:
    SignedCorner(double x, double y);

    double to(double depth) const;

private:
    double a_;
    double b_;
    double sign_;
    double atSurface_; ///< a asinh(b/a) + b asinh(a/b)
};

double signedCorner(double x, double y, double depth);

/// The integral of the stress from 0 to `depth` below `point` per unit pressure on `footing`, m. The point may lie
/// anywhere: inside, on an edge or outside.
double Steinb(const Footing& footing, PlanPoint point, double depth);

}
