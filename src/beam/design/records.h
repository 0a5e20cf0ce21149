#pragma once

// What the three design codes find at one side of a node. "Top" is area 1 of the lists, "bottom" area 2.

#include "beam/model/nodes.h"
#include "family/section_design/status.h"

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace beam {

/// Stands for a value that could not be found. It overflows every field of the lists, which then show asterisks.
inline constexpr float noResult = 1.0e11f;

/// Where a record belongs. `node.kind` is the kind after the design has marked its extremes.
struct Place {
    NodeSide at;
    Node node;

    bool operator==(const Place&) const = default;
};

struct DinBending {
    Place place;
    float moment = 0;     ///< kNm, not factored
    float topArea = 0;    ///< m2; both areas overflow their fields when the design failed
    float bottomArea = 0; ///< m2
    float depthRatio = 0; ///< x/d
    family::BendingStatus status = family::BendingStatus::Designed;

    bool operator==(const DinBending&) const = default;
};

enum class ShearRange : std::int32_t {
    None, ///< the node is no design section
    One,
    Two,
    Three,
    AboveTau02,       ///< failed: a slab, or a beam lower than 30 cm
    AboveTau03,       ///< failed
    BesideAboveTau02, ///< sound itself, but `Mxschb` found a failed row in its zone of the shear force
    BesideAboveTau03,
};

struct DinShear {
    /// The lever arm of a node that is no design section; such a record holds only the forces and the height.
    static constexpr float notDesigned = -1;
    /// The stirrups of a failed row.
    static constexpr float impossible = 999.99f;
    /// Values of `minimumStirrups`: a slab, and a slab that needs no stirrups if its bars are not staggered.
    static constexpr float slab = -2;
    static constexpr float slabWithContinuousBars = -3;

    Place place;
    float moment = 0;
    float shear = 0; ///< kN, reduced in a haunch
    float leverArm = notDesigned;
    std::array<float, 3> stirrups{}; ///< m2/m for the ranges 1, 2 and 3; in the envelope the governing value thrice
    float minimumStirrups = 0;       ///< m2/m, or one of the two negative marks
    ShearRange range = ShearRange::None;
    float tau0 = 0; ///< kN/m2
    float tau = 0;  ///< the design value of range 2, kN/m2
    float height = 0;

    bool isDesigned() const { return leverArm != notDesigned; }
    bool operator==(const DinShear&) const = default;
};

/// Everything but the moment is `noResult` when the covers leave no design.
struct GlobalFactorBending {
    Place place;
    float moment = 0;
    float effectiveDepth = 0; ///< h0, m
    float concreteStrain = 0; ///< per mille, negative
    float steelStrain = 0;    ///< per mille
    float omega = 0;          ///< tension steel / (b h0)
    float minimumArea = 0;    ///< cm2
    float bottomArea = 0;     ///< cm2
    float topArea = 0;        ///< cm2

    bool operator==(const GlobalFactorBending&) const = default;
};

struct GlobalFactorShear {
    /// The stirrups when tau0 exceeds ten times `concreteTau`.
    static constexpr float impossible = 99999.99f;

    Place place;
    float leverArm = 0;
    float shear = 0;
    float concreteTau = 0;     ///< tau_a, which the concrete carries, MN/m2; always positive
    float tau0 = 0;            ///< MN/m2
    float stirrups = 0;        ///< for what exceeds tau_a, cm2/m
    float stirrupsForTauA = 0; ///< cm2/m
    float minimumStirrups = 0; ///< cm2/m

    bool operator==(const GlobalFactorShear&) const = default;
};

struct PartialFactorBending {
    Place place;
    family::BendingStatus status = family::BendingStatus::Designed;
    float moment = 0;      ///< kNm, factored
    float topArea = 0;     ///< cm2; both areas overflow their fields when the design failed
    float bottomArea = 0;  ///< cm2
    float raisedArea = 0;  ///< the minimum steel where it exceeds what is required, else 0; cm2
    float depthRatio = 0;  ///< x/d
    float leverArm = 0;    ///< m
    float steelStrain = 0; ///< per mille
    float limitMoment = 0; ///< the greatest moment without compression steel, kNm

    bool operator==(const PartialFactorBending&) const = default;
};

/// Forces, resistances and steel of a strip are those of its whole width, as for a beam.
struct PartialFactorShear {
    Place place;
    family::ShearStatus status = family::ShearStatus::Designed;
    float moment = 0;
    float shear = 0;              ///< kN, factored; reduced in a haunch
    float concreteResistance = 0; ///< V_Rd1, kN
    float strutResistance = 0;    ///< V_Rd2, kN
    float strutAngle = 0;         ///< rad
    float stirrups = 0;           ///< required, at least the minimum; cm2/m
    float minimumStirrups = 0;    ///< cm2/m
    float trussStirrups = 0;      ///< what the truss alone would need, cm2/m; not listed
    float extraMainSteel = 0;     ///< cm2

    bool operator==(const PartialFactorShear&) const = default;
};

/// The two passes of a design, each from left to right.
///
/// Bending: one record per side of a design section; in the envelope two where its moments differ in sign.
/// Shear: one record per side of a design section, and for a combination by DIN 1045 or with partial factors also of
/// every plain node. A combination's DIN ranges are not levelled yet (`Mxschb`); those of the envelope are.
template <typename Bending, typename Shear>
struct DesignPasses {
    std::vector<Bending> bending;
    std::vector<Shear> shear;

    bool operator==(const DesignPasses&) const = default;
};

using DinDesign = DesignPasses<DinBending, DinShear>;
using GlobalFactorDesign = DesignPasses<GlobalFactorBending, GlobalFactorShear>;
using PartialFactorDesign = DesignPasses<PartialFactorBending, PartialFactorShear>;

/// `std::monostate`: there is no design code, or no list asks for this design.
using Design = std::variant<std::monostate, DinDesign, GlobalFactorDesign, PartialFactorDesign>;

}
