#include "beam/analysis/bedded_segment.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace beam {
namespace {

/// A short piece of a stiff beam, 66 cm wide, on a modulus in kN/m3 that rests at `rest` m.
Segment shortPiece(float length, float modulus, float rest = 0) {
    return {.length = length,
            .elasticity = 3e7f,
            .inertia = 0.0217f,
            .width = 0.66f,
            .bedding = {modulus, modulus},
            .rest = {rest, rest}};
}

TEST(BeddedSegment, KeepsATenthOfAMillimetreBesideARestOfMetres) {
    // A footing that pulls beside a column may rest at 50 m on 4.5 kN/m3 and deflect by 0.0534 mm: at the start
    // w = C1 + w0, and at the end of 2.5 cm, where u is 0.0008, no more than u^4 C1 / 6 differs from it.
    const BeddedSegment piece(shortPiece(0.025f, 4.5f, 50), 0);
    const double deflection = 5.34e-5;
    const Coefficients constants{deflection - 50, 0, 0, 0};
    for (const Side side : {Side::Right, Side::Left}) {
        const Values values = piece.Ergber(constants, side);
        EXPECT_NEAR(values.deflection, deflection, 1e-10);
        EXPECT_NEAR(values.pressure, 4.5 * (deflection - 50), 1e-4);
    }
}

double valueOf(const BeddedSegment& piece, Derivative derivative, Side side, const Coefficients& constants) {
    const Coefficients row = piece.Koeffi(derivative, side);
    return row[0] * constants[0] + row[1] * constants[1] + row[2] * constants[2] + row[3] * constants[3];
}

/// The soil's force k b (w - w0) over the piece, from the power series of EI w'''' = -k b (w - w0) with the piece's
/// w, w', w'' and w''' at its start: a(n + 4) = -k b / EI a(n) n! / (n + 4)!.
double soilForceBySeries(const BeddedSegment& piece, const Coefficients& constants, double length, double width) {
    const auto atStart = [&](Derivative derivative) { return valueOf(piece, derivative, Side::Right, constants); };
    std::array<double, 32> series{atStart(Derivative::Deflection), atStart(Derivative::Slope),
                                  atStart(Derivative::Curvature) / 2, atStart(Derivative::Third) / 6};
    const double ratio = piece.bedding() * width / piece.stiffness();
    double integral = 0;
    for (std::size_t n = 0; n < series.size(); ++n) {
        if (n + 4 < series.size())
            series[n + 4] = -ratio * series[n] / static_cast<double>((n + 1) * (n + 2) * (n + 3) * (n + 4));
        integral += series[n] * std::pow(length, n + 1) / static_cast<double>(n + 1);
    }
    return piece.bedding() * width * integral;
}

TEST(BeddedSegment, BalancesTheSoilOnItsShortestPieces) {
    // From 1 m down to 0.3 mm, lambda l from 0.05 to 0.00002, the shear forces with which the equations join the
    // pieces, Q = -EI w''', grow by the soil's force: the closed form does not cancel where the beam functions
    // hardly differ from their first terms.
    const Coefficients constants{0.004, 0.003, -0.0025, 0.0011};
    for (const float length : {1.0f, 0.03f, 0.003f, 0.0003f}) {
        const BeddedSegment piece(shortPiece(length, 5000), 0);
        const double growth = -piece.stiffness() * (valueOf(piece, Derivative::Third, Side::Left, constants) -
                                                    valueOf(piece, Derivative::Third, Side::Right, constants));
        const double expected = soilForceBySeries(piece, constants, length, 0.66);
        EXPECT_NEAR(growth, expected, 1e-6 * std::abs(expected)) << length;
    }
}

}
}
