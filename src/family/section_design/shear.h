#pragma once

#include "family/section_design/cross_section.h"
#include "family/section_design/status.h"

#include <array>

namespace family {

struct DinShearTask {
    float concreteStrength = 0; ///< beta_R; the sign does not matter
    float stirrupStrength = 0;  ///< beta_S
    CrossSection section;
    float leverArm = 0;
    float shear = 0; ///< not factored
};

struct DinShearResult {
    ShearStatus status = ShearStatus::Designed;
    int range = 0;  ///< 1 to 3
    float tau0 = 0; ///< Q / (b0 z); also given when overstressed
    float tau = 0;  ///< what the stirrups carry in range 2

    /// Vertical stirrups for each of the ranges, since the caller may raise the range of a whole zone.
    std::array<float, 3> stirrups{};

    /// What must be stirrups even where bent-up bars take the rest.
    float minimumStirrups = 0;
};

/// Shear design by DIN 1045.
[[nodiscard]] DinShearResult Schubbewehrung_DIN(const DinShearTask& task);

enum class StrutChoice {
    Given,
    Restricted, ///< the flattest strut that holds, with a tangent of at least 0.6
    Free,       ///< the same down to 0.4
    Diagonal,   ///< 45 degrees
};

struct TrussTask {
    StrutChoice strut = StrutChoice::Diagonal;
    bool countConcrete = false; ///< the minimum stirrups suffice up to V_Rd1
    float concreteStrength = 0; ///< f_cd
    float tensileStrength = 0;  ///< f_ctm
    float shearStrength = 0;    ///< tau_d
    float steelStrength = 0;    ///< f_yd of the longitudinal steel
    float stirrupStrength = 0;
    CrossSection section;
    float effectiveDepth = 0;
    float tensionSteel = 0;
    float strutAngle = 0;   ///< rad; only for `StrutChoice::Given`
    float stirrupAngle = 0; ///< rad
    float shear = 0;        ///< already factored
};

/// The steel is `unbuildableArea` when the design has failed.
struct TrussResult {
    ShearStatus status = ShearStatus::Designed;
    float concreteResistance = 0; ///< V_Rd1, without stirrups
    float strutResistance = 0;    ///< V_Rd2
    float strutAngle = 0;         ///< rad
    float trussStirrups = unbuildableArea;
    float minimumStirrups = unbuildableArea;
    float stirrups = unbuildableArea;       ///< what is required
    float extraMainSteel = unbuildableArea; ///< for the truss's share of the tension chord
};

/// Shear design by ÖNORM B 4700, as a truss with a lever arm of 0.9 d.
[[nodiscard]] TrussResult Schubbewehrung_ONORM(const TrussTask& task);

}
