// The cracked stiffness of rectangles and polygons.

#include "column/section/stiffness.h"
#include "column/section/strain_response.h"

#include <algorithm>

namespace column::section {
namespace {

/// Bending about one axis, as far as the choice of its stiffness needs it.
struct Bending {
    float moment = 0;
    float curvature = 0;
    float idealInertia = 0;      ///< of the uncracked concrete with its bars
    std::optional<float> secant; ///< the rigidity of the cracked section; without one the ideal section's holds

    [[nodiscard]] float stressGradient() const { return std::abs(moment / idealInertia); }

    [[nodiscard]] float rigidity(float fallbackModulus, bool unstable) const {
        const float rigidity = secant.value_or(fallbackModulus * idealInertia);
        return unstable ? 2 * rigidity : rigidity;
    }
};

constexpr float leastCurvature = 1e-8f;
constexpr float leastBendingMoment = 0.05f;

void takeOwnSecant(Bending& bending) {
    if (std::abs(bending.curvature) > leastCurvature && std::abs(bending.moment) > leastBendingMoment &&
        bending.moment / bending.curvature > 0)
        bending.secant = bending.moment / bending.curvature;
}

/// Whether the principal axes are skew to y and z, as those of an L are.
bool bendsAskew(const SectionValues& ideal) {
    return std::abs(ideal.productOfInertia) > 0.01f * std::sqrt(ideal.inertiaY * ideal.inertiaZ);
}

/// With skew axes one moment curves the section about both, and the other's M/κ is anything from 0 to infinity: the
/// iteration would see a hinge or never settle. So both axes share the modulus with which the ideal section stores the
/// same work, and their offsets supply the coupling.
void shareSecantModulus(Bending& aboutY, Bending& aboutZ, float uncrackedModulus) {
    const float work = aboutY.moment * aboutY.curvature + aboutZ.moment * aboutZ.curvature;
    if (work <= 0 || std::hypot(aboutY.curvature, aboutZ.curvature) <= leastCurvature ||
        std::hypot(aboutY.moment, aboutZ.moment) <= leastBendingMoment)
        return;
    const float workPerModulus = aboutY.idealInertia * aboutY.curvature * aboutY.curvature +
                                 aboutZ.idealInertia * aboutZ.curvature * aboutZ.curvature;
    const float modulus = std::min(work / workPerModulus, uncrackedModulus);
    aboutY.secant = modulus * aboutY.idealInertia;
    aboutZ.secant = modulus * aboutZ.idealInertia;
}

SectionValues idealValues(const ReinforcedPolygon& section) {
    const float modularRatio = 1000 * section.materials.steelModulus / section.materials.concreteModulus();
    SectionValues ideal = section.shape.values;
    for (const Bar& bar : section.shape.bars) {
        const float addedArea = (modularRatio - 1) * bar.area * section.barScale * 1e-4f;
        ideal.inertiaY += bar.z * bar.z * addedArea;
        ideal.inertiaZ += bar.y * bar.y * addedArea;
        ideal.productOfInertia += bar.y * bar.z * addedArea;
    }
    return ideal;
}

/// In an unsymmetric section the axial force bends too, so that moment over curvature says little about a direction
/// with small stresses. When all bars are compressed, such a direction keeps the stiffness of the uncracked section.
void keepSlightBendingUncracked(Bending& aboutY, Bending& aboutZ, const Response& response,
                                const Materials& materials) {
    if (!response.strains || response.strains->steel >= 0)
        return;
    const float slightStress = 300 * materials.concreteStrength;
    const auto isSlight = [&](const Bending& bending, const Bending& other) {
        return bending.stressGradient() < 0.25f * other.stressGradient() ||
               bending.stressGradient() * response.effectiveDepth / 2 < slightStress;
    };
    if (isSlight(aboutY, aboutZ))
        aboutY.secant.reset();
    if (isSlight(aboutZ, aboutY))
        aboutZ.secant.reset();
}

/// The share of the moments that the section carries. A shortfall of less than 3 % is let pass.
float carriedShare(const Response& response, float moment) {
    if (response.kind == Response::Kind::AxialOverload)
        return 0;
    if (response.kind == Response::Kind::MomentOverload && 1.03f * response.ultimateMoment <= moment)
        return response.ultimateMoment / moment;
    return 1;
}

ReinforcedPolygon reinforced(const Polygon& shape, const Materials& materials, const StiffnessRules& rules,
                             float percent) {
    const float stored = totalArea(shape.bars);
    return {shape,
            rules.appliedTo(materials),
            rules.limits,
            {},
            stored > 0 ? shape.values.area * percent * 100 / stored : 0};
}

enum class Symmetry { Double, Unknown };

Stiffness stiffnessOf(const ReinforcedPolygon& section, Symmetry symmetry, const Forces& load,
                      const PointHistory& history, float momentShare) {
    const Response response =
        Denwpo(section, load, momentShare, history.strains, history.seed ? &*history.seed : nullptr);
    const bool found = response.kind != Response::Kind::NotFound;
    const float share = carriedShare(response, load.moment());

    Stiffness result{.seed = response.seed};
    result.strains = response.strains.value_or(StrainState{history.strains.steel, history.strains.concrete});
    const float steelStrainCap = 1.1f * section.limits.steel;
    if (!found)
        result.status = StiffnessStatus::NotFound;
    else if (share < 1 || result.strains.steel > steelStrainCap)
        result.status = StiffnessStatus::Limited;
    result.strains.steel = std::min(result.strains.steel, steelStrainCap);

    const SectionValues ideal = idealValues(section);
    Bending aboutY{load.my * share, response.curvature.aboutY, ideal.inertiaY};
    Bending aboutZ{load.mz * share, response.curvature.aboutZ, ideal.inertiaZ};
    if (bendsAskew(ideal)) {
        shareSecantModulus(aboutY, aboutZ, section.materials.concreteModulus());
    } else {
        takeOwnSecant(aboutY);
        takeOwnSecant(aboutZ);
    }
    if (symmetry == Symmetry::Unknown)
        keepSlightBendingUncracked(aboutY, aboutZ, response, section.materials);

    const float fallbackModulus = section.materials.concreteModulus() * (found ? 1 : 0.3f);
    result.aboutY.rigidity = aboutY.rigidity(fallbackModulus, history.unstableAboutY);
    result.aboutZ.rigidity = aboutZ.rigidity(fallbackModulus, history.unstableAboutZ);

    // The offsets lead from M/EI to the true curvature. Where none is known they would only cancel the bending.
    if (found) {
        result.aboutY.curvatureOffset = aboutY.moment / result.aboutY.rigidity - aboutY.curvature;
        result.aboutZ.curvatureOffset = aboutZ.curvature - aboutZ.moment / result.aboutZ.rigidity;
    }
    return result;
}

}

Stiffness Steirp(const Rectangle& rectangle, const Materials& materials, const StiffnessRules& rules,
                 const Forces& forces, float steelPercent, const PointHistory& history) {
    return Steirp(OutlinedRectangle(rectangle), materials, rules, forces, steelPercent, history);
}

Stiffness Steirp(const OutlinedRectangle& rectangle, const Materials& materials, const StiffnessRules& rules,
                 const Forces& forces, float steelPercent, const PointHistory& history) {
    return stiffnessOf(reinforced(rectangle.outline, materials, rules, steelPercent), Symmetry::Double, forces, history,
                       rules.momentShare);
}

Stiffness Steirp(const Polygon& polygon, const Materials& materials, const StiffnessRules& rules, const Forces& forces,
                 float steelPercent, const PointHistory& history) {
    return stiffnessOf(reinforced(polygon, materials, rules, steelPercent), Symmetry::Unknown, forces, history,
                       rules.momentShare);
}

}
