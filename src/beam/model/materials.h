#pragma once

// The material lists of the three design codes. Entry n of a list in the mask is row n - 1 of its table here.

#include "beam/model/model.h"

#include <array>
#include <optional>

namespace beam {

struct DinConcrete {
    float elasticity;     ///< kN/m2
    float strength;       ///< beta_R, kN/m2
    float slabShearLimit; ///< tau_011 with continuous reinforcement, MN/m2
};

/// B 15, B 25, B 35, B 45, B 55.
inline constexpr std::array<DinConcrete, 5> dinConcretes{{
    {26.0e6f, 10500, 0.35f},
    {30.0e6f, 17500, 0.5f},
    {34.0e6f, 23000, 0.6f},
    {37.0e6f, 27000, 0.7f},
    {39.0e6f, 30000, 0.8f},
}};

/// Yield strengths in kN/m2: BSt 220, BSt 420, BSt 500.
inline constexpr std::array<float, 3> dinSteels{220000, 420000, 500000};

/// Cube strengths in kp/cm2. One more entry follows them in the mask, for the engineer's own value.
inline constexpr std::array<float, 6> globalFactorConcreteGrades{160, 225, 300, 400, 500, 600};

struct GlobalFactorSteel {
    int grade;                         ///< a tenth of the yield strength in MN/m2
    int stirrupGrade;                  ///< the same when used for stirrups
    std::array<float, 2> minimumRatio; ///< per mille of b h0, up to concrete grade 225 and above it

    // The stress-strain curve, as fractions of the yield strength.
    float asymptote;
    float proportionalLimit;
    float elasticStressAtLimitStrain; ///< where the straight line would be at 4 per mille
};

inline constexpr std::array<GlobalFactorSteel, 6> globalFactorSteels{{
    {22, 22, {1.7f, 2.3f}, 1.03f, 0.709233f, 3.8181818f},
    {42, 42, {1.4f, 1.9f}, 1.05f, 0.7763933f, 2},
    {50, 52, {1.0f, 1.4f}, 1.076f, 0.77266765f, 1.68f},
    {55, 55, {1.0f, 1.4f}, 1.1165f, 0.7521547f, 1.5272727f},
    {60, 60, {1.0f, 1.4f}, 1.11f, 0.79023886f, 1.4f},
    {70, 70, {0.9f, 1.2f}, 1.2f, 0.8f, 1.2f},
}};

/// All in kN/m2.
struct PartialFactorConcrete {
    float elasticity;
    float designStrength;  ///< f_cd
    float tensileStrength; ///< f_ctm
    float shearStrength;   ///< tau_d
};

/// B 20, B 25, B 30, B 40, B 50, B 60.
inline constexpr std::array<PartialFactorConcrete, 6> partialFactorConcretes{{
    {27.5e6f, 10000, 1900, 220},
    {29.0e6f, 12500, 2200, 240},
    {30.5e6f, 15000, 2600, 260},
    {32.5e6f, 20000, 3000, 280},
    {35.0e6f, 25000, 3500, 310},
    {37.0e6f, 30000, 4100, 330},
}};

/// Design strengths f_yd in kN/m2: BSt 220, BSt 420, BSt 500, BSt 550, BSt 600.
inline constexpr std::array<float, 5> partialFactorSteels{191000, 365000, 435000, 478000, 522000};

/// The row for entry `number` of a list, or null when the list has no such entry.
template <typename Row, std::size_t Count>
constexpr const Row* materialRow(const std::array<Row, Count>& table, int number) {
    return number >= 1 && number <= static_cast<int>(Count) ? &table[number - 1] : nullptr;
}

/// E of the model's concrete in kN/m2; nothing when the lists in force do not hold its class.
std::optional<float> concreteElasticity(const Model& model);

/// I of a strip, rectangle or T section about its centroid, m4.
float grossInertia(SectionShape shape, const Section& section);

}
