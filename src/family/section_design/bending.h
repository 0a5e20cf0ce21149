#pragma once

#include "family/section_design/cross_section.h"
#include "family/section_design/status.h"

namespace family {

enum class Standard { Din1045, B4700 };

struct BendingTask {
    Standard standard = Standard::Din1045;
    bool keepDuctile = false;   ///< B 4700: add compression steel from x/d = 0.45 on, not only at the yield limit
    float concreteStrength = 0; ///< beta_R or f_cd; the sign does not matter
    float steelStrength = 0;    ///< beta_S or f_yd
    float concreteLimitStrain = -0.0035f;
    float steelLimitStrain = 0;
    CrossSection section;
    float topCover = 0; ///< to the centre of the steel
    float bottomCover = 0;
    float moment = 0; ///< already factored
};

struct SteelAreas {
    float top = 0;
    float bottom = 0;
};

struct BendingResult {
    BendingStatus status = BendingStatus::Designed;
    SteelAreas required;    ///< `unbuildableArea` with a positive status
    SteelAreas withMinimum; ///< the tension steel raised to the standard's minimum
    float depthRatio = 0;   ///< x/d
    float leverArm = 0;     ///< positive also without a moment; 0 only for an invalid task
    float steelStrain = 0;  ///< per mille
    float limitMoment = 0;  ///< the greatest factored moment that needs no compression steel
};

/// The longitudinal steel for pure bending, by strain compatibility: plane sections, parabola and rectangle for the
/// concrete, bilinear steel, and one of the two materials at its limit strain.
[[nodiscard]] BendingResult Laengsbewehrung(const BendingTask& task);

}
