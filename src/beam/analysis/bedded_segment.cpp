/*
 * Evaluates the deflection curve of one segment and its derivatives at either end, and turns them
 * into pressure, moment and shear. The constructor fixes the length scale and the beam functions
 * at the segment's end; no method changes them afterwards. Koeffi supplies the factors of the
 * constants, particular the line load's share, and evaluate joins the two for the methods that
 * return results. The modulus decides twice: exactly 0 selects the cubic in Koeffi, while isBedded
 * selects the load's solution and whether a pressure is reported.
 */
#include "beam/analysis/bedded_segment.h"

#include "base/numbers.h"
#include "beam/model/stop.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace beam {

namespace {

double Fnf1(double u) {
    return std::sinh(u) * std::sin(u);
}

double Fnf2(double u) {
    return std::cosh(u) * std::sin(u);
}

double Fnf3(double u) {
    return std::sinh(u) * std::cos(u);
}

double Fnf4(double u) {
    return std::cosh(u) * std::cos(u);
}

}

BeddedSegment::BeddedSegment(const Segment& segment, int set)
    : bedding_(segment.bedding[set]), rest_(segment.rest[set]), load_(segment.load), length_(segment.length),
      width_(segment.width), stiffness_(static_cast<double>(segment.elasticity) * segment.inertia) {
    // Negating the whole condition also rejects a NaN, which fails each of these comparisons.
    if (!(stiffness_ > 0 && segment.width > 0 && bedding_ >= 0))
        throw Stop{Message::Singular};

    // The floor keeps the division finite for a modulus of 0. With EI = 40000, k = 10000 above the
    // floor and b = 1, L is 16^0.25 = 2 m, so a 6 m segment ends at u = 3.
    const float scaleModulus = std::max(bedding_, noBedding);
    characteristicLength_ = static_cast<float>(std::pow(4 * stiffness_ / scaleModulus / segment.width, 0.25));
    const double u = static_cast<double>(segment.length) / characteristicLength_;
    // The order must match the fields of Functions, as Koeffi unpacks them by position.
    atEnd_ = {Fnf1(u), Fnf2(u), Fnf3(u), Fnf4(u)};
}

// Each derivative by x brings a factor 1/L. At the start, where u = 0, one constant remains per
// order: C1, C2/L, 2 C3/L^2 and 6 C4/L^3.
Coefficients BeddedSegment::polynomial(Derivative derivative, Side side) const {
    const double length = characteristicLength_;
    const double u = side == Side::Left ? length_ / length : 0;
    switch (derivative) {
    case Derivative::Deflection: break;
    case Derivative::Slope: return {0, 1 / length, 2 * u / length, 3 * u * u / length};
    case Derivative::Curvature: return {0, 0, 2 / (length * length), 6 * u / (length * length)};
    case Derivative::Third: return {0, 0, 0, 6 / (length * length * length)};
    }
    return {1, u, u * u, u * u * u};
}

Coefficients BeddedSegment::Koeffi(Derivative derivative, Side side) const {
    if (bedding_ == 0)
        return polynomial(derivative, side);
    // The defaults of Functions are the values at u = 0, so the deflection factors at the start
    // are 1, 0, 0, 0.
    const auto [f1, f2, f3, f4] = side == Side::Left ? atEnd_ : Functions{};
    const float length = characteristicLength_;
    // The second derivative of cosh u cos u is -2 sinh u sin u / L^2; dividing by -L^2/2 supplies
    // that -2.
    const float second = -base::square(length) / 2;
    const float third = -base::cube(length) / 2;

    switch (derivative) {
    case Derivative::Deflection: break;
    case Derivative::Slope: return {(f3 - f2) / length, (f4 - f1) / length, (f1 + f4) / length, (f2 + f3) / length};
    case Derivative::Curvature: return {f1 / second, f2 / second, -f3 / second, -f4 / second};
    case Derivative::Third: return {(f2 + f3) / third, (f1 + f4) / third, (f1 - f4) / third, (f2 - f3) / third};
    }
    return {f4, f3, f2, f1};
}

// For 10 to 20 kN/m over 5 m with k b = 10000, the bedded branch gives 0.002 m at the end and a
// slope of 0.0002.
double BeddedSegment::particular(Derivative derivative, Side side) const {
    const double start = load_.start;
    const double growth = static_cast<double>(load_.end) - start;
    if (isBedded()) {
        const double springs = static_cast<double>(bedding_) * width_;
        switch (derivative) {
        case Derivative::Deflection: return (side == Side::Left ? load_.end : start) / springs;
        case Derivative::Slope: return length_ > 0 ? growth / length_ / springs : 0;
        case Derivative::Curvature:
        case Derivative::Third: break;
        }
        return 0;
    }
    if (side == Side::Right)
        return 0;
    const double l = length_;
    switch (derivative) {
    case Derivative::Deflection: return (start / 24 + growth / 120) * base::square(base::square(l)) / stiffness_;
    case Derivative::Slope: return (start / 6 + growth / 24) * base::cube(l) / stiffness_;
    case Derivative::Curvature: return (start / 2 + growth / 6) * base::square(l) / stiffness_;
    case Derivative::Third: break;
    }
    // This is the whole load over EI, so Ergber's factor -EI makes it a shear of minus that load.
    return (start + growth / 2) * l / stiffness_;
}

double BeddedSegment::evaluate(Derivative derivative, const Coefficients& constants, Side side) const {
    const Coefficients factors = Koeffi(derivative, side);
    // Starting the sum from a double keeps it in double. The rest is left out, since pressure
    // follows from compression alone.
    return std::inner_product(factors.begin(), factors.end(), constants.begin(), particular(derivative, side));
}

float BeddedSegment::Durchb(const Coefficients& constants, Side side) const {
    return static_cast<float>(evaluate(Derivative::Deflection, constants, side)) * bedding_;
}

float BeddedSegment::pressureOf(double compression, float modulus) const {
    return isBedded() ? static_cast<float>(compression) * modulus : 0;
}

float BeddedSegment::pressureOn(float modulus, const Coefficients& constants, Side side) const {
    return pressureOf(evaluate(Derivative::Deflection, constants, side), modulus);
}

Values BeddedSegment::Ergber(const Coefficients& constants, Side side) const {
    // On a weak footing that pulls, w - w0 and w0 may both be metres where w is a tenth of a millimetre: w is their
    // sum in double, or a spring's force k w loses whole per cent.
    const double compression = evaluate(Derivative::Deflection, constants, side);
    return {.deflection = static_cast<float>(compression + rest_),
            .pressure = pressureOf(compression, bedding_),
            .moment = static_cast<float>(-stiffness_ * evaluate(Derivative::Curvature, constants, side)),
            .shear = static_cast<float>(-stiffness_ * evaluate(Derivative::Third, constants, side))};
}

}
