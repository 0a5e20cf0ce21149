#pragma once

// The closed-form solution of EI w'''' + k b w = 0. With u = x/L and the characteristic length L = (4 EI / k b)^(1/4):
//
//     w = C1 cosh u cos u + C2 sinh u cos u + C3 cosh u sin u + C4 sinh u sin u
//
// M = -EI w'' and Q = -EI w'''. A bedding that rests at the deflection w0 adds the constant w0 to w, and the line load
// q(x), linear over the segment, its particular solution wq, so that w = wh + wq + w0 with wh from the four functions
// and the soil pressure is k (wh + wq). On a bedded segment wq = q(x) / (k b), which neither bends nor shears it. On
// one without soil, whose stand-in modulus would make q / (k b) kilometres, wq is the ordinary beam's
//
//     EI wq = q(0) x^4 / 24 + (q(l) - q(0)) x^5 / (120 l),
//
// which starts at the segment's start with w, w', w'' and w''' of nothing.
//
// A piece that has lifted off the soil, of modulus 0, carries nothing at all: it is the ordinary beam
//
//     w = C1 + C2 u + C3 u^2 + C4 u^3 + wq,
//
// with u = x/L and L the characteristic length that the bedding which stands for none would give it, so that its
// constants are of the size that they have on that bedding.

#include "beam/analysis/computation_model.h"

#include <array>

namespace beam {

/// C1 to C4, or the factors with which they enter a quantity.
using Coefficients = std::array<double, 4>;

enum class Derivative { Deflection, Slope, Curvature, Third };

/// A segment on one bedding modulus. It is seen from a node: the node's right side is the segment's start.
class BeddedSegment {
public:
    /// Throws `Stop` when the stiffness or the width is not positive, or the modulus is negative.
    BeddedSegment(const Segment& segment, int set);

    float bedding() const { return bedding_; }
    double stiffness() const { return stiffness_; }
    double rest() const { return rest_; }

    /// The factors of the four constants in wh or one of its derivatives.
    Coefficients Koeffi(Derivative derivative, Side side) const;

    /// The line load's particular solution wq or one of its derivatives.
    double particular(Derivative derivative, Side side) const;

    /// The line load's force on the segment, kN.
    double loadResultant() const { return (load_.start + load_.end) / 2.0 * length_; }

    /// The soil pressure k (wh + wq) as the iterations see it, also on a segment that counts as unbedded.
    float Durchb(const Coefficients& constants, Side side) const;

    /// The results. An unbedded segment has no soil pressure.
    Values Ergber(const Coefficients& constants, Side side) const;

    /// The soil pressure, as in the results, were the bedding at this end of modulus `modulus`: its compression
    /// wh + wq times `modulus`; 0 on an unbedded segment.
    float pressureOn(float modulus, const Coefficients& constants, Side side) const;

private:
    /// The four beam functions at one place. They need double precision: without bedding the bending of a segment
    /// is a difference of them as small as u^3, and single precision puts moments out by several per cent.
    struct Functions {
        double sinhSin = 0;
        double coshSin = 0;
        double sinhCos = 0;
        double coshCos = 1;
    };

    double evaluate(Derivative derivative, const Coefficients& constants, Side side) const;
    Coefficients polynomial(Derivative derivative, Side side) const;

    bool isBedded() const { return bedding_ > noBedding; }
    float pressureOf(double compression, float modulus) const;

    float bedding_;
    double rest_;
    SegmentLoad load_;
    double length_;
    double width_;
    double stiffness_;
    float characteristicLength_;
    Functions atEnd_;
};

}
