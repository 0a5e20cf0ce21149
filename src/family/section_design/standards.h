#pragma once

// Every constant that the library takes from a standard. They have not been checked against the standards' texts.

#include <array>

namespace family {

/// The strain at which the parabola of the concrete's stress reaches its top, in both standards.
inline constexpr double concretePeakStrain = 0.002;

/// The most steel that a section may hold, as a part of its area.
inline constexpr double greatestSteelRatio = 0.09;

/// DIN 1045:1988, sections 17.2 and 17.5.
namespace din1045 {

inline constexpr double steelElasticity = 210.0e6;
inline constexpr float safetyFactor = 1.75f;

/// The safety factor holds only while the tension steel is strained this much.
inline constexpr double leastSteelStrain = 0.003;

/// The limits of tau_0 for one concrete; all in kN/m2.
struct ShearLimits {
    float strength;      ///< beta_R, by which the concrete is known
    float staggeredSlab; ///< tau_011 for staggered bars
    float rangeOne;      ///< tau_012
    float rangeTwo;      ///< tau_02
    float rangeThree;    ///< tau_03
};

inline constexpr std::array<ShearLimits, 5> shearLimits{{
    {10500, 250, 500, 1200, 2000},
    {17500, 350, 750, 1800, 3000},
    {23000, 400, 1000, 2400, 4000},
    {27000, 500, 1100, 2700, 4500},
    {30000, 550, 1250, 3000, 5000},
}};

/// A lower beam may not use range 3, m.
inline constexpr float leastHeightForRangeThree = 0.3f;

/// The parts of tau_0 that the stirrups must carry: in ranges 1 and 2 at least, and beside bent-up bars.
inline constexpr float leastCoveredShare = 0.4f;
inline constexpr float leastStirrupShare = 0.25f;

/// k1, by which a thick slab carries less shear without stirrups.
constexpr float slabThicknessFactor(float height) {
    const float factor = 0.2f / height + 0.33f;
    return factor < 0.5f ? 0.5f : factor > 1 ? 1 : factor;
}

}

/// ÖNORM B 4700.
namespace b4700 {

inline constexpr double steelElasticity = 200.0e6;

/// The greatest x/d of a section that is to stay ductile.
inline constexpr double ductileDepthRatio = 0.45;

// The minimum tension steel is max(1220 kN/m2 / f_yd, 0.0028) b h.
inline constexpr double minimumSteelStress = 1220;
inline constexpr double minimumSteelRatio = 0.0028;

inline constexpr double leverArmRatio = 0.9;

// V_Rd1 = tau_d kappa (1.2 + 40 rho) b d, with kappa = 1.6 - d >= 1 and rho <= 0.02.
inline constexpr double plainShearFactor = 1.2;
inline constexpr double dowelShearFactor = 40;
inline constexpr double sizeEffectDepth = 1.6;
inline constexpr double greatestDowelRatio = 0.02;

// The strut's strength is nu f_cd, with nu = 0.7 - 1.5 f_cd / 200 MN/m2 >= 0.5.
inline constexpr double greatestStrutEfficiency = 0.7;
inline constexpr double strutEfficiencyLoss = 1.5 / 200000;
inline constexpr double leastStrutEfficiency = 0.5;

// The tangent of the strut angle lies between 0.4 and 2.5; where the main steel is fully used it is at least 0.6.
inline constexpr double flattestStrut = 0.4;
inline constexpr double flattestRestrictedStrut = 0.6;
inline constexpr double steepestStrut = 2.5;

/// The minimum stirrups are 0.15 (f_ctm / f_yd) b sin alpha.
inline constexpr double minimumStirrupFactor = 0.15;

}

}
