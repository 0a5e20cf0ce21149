// The cracked stiffness of rectangles and polygons.

#include "column/section/direction.h"
#include "column/section/plane_search.h"
#include "column/section/stiffness.h"

#include <algorithm>

namespace column::section {
namespace {

/// The strain state under a load.
struct Response {
    enum class Kind {
        Found,
        Unloaded,
        AxialOverload,
        MomentOverload, ///< the state is the ultimate one, which carries `ultimateMoment`
        NotFound,
    };

    Kind kind = Kind::Found;
    std::optional<StrainState> strains;
    float curvature = 0; ///< 1/m
    float effectiveDepth = 0;
    float ultimateMoment = 0;
};

/// The uniform strain under the axial force alone.
struct UniformState {
    float utilisation = 0; ///< of the yield strain in tension, of the peak strain in compression
    StrainState strains;
};

/// Nothing when the section cannot carry the force.
std::optional<UniformState> uniformState(const ReinforcedPolygon& section, float n) {
    const Materials& materials = section.materials;
    const float steel = totalArea(section.shape.bars) * section.barScale;
    const float yieldForce = 0.1f * materials.yieldStress() * steel;
    if (n > 0) {
        if (n >= yieldForce)
            return {};
        return UniformState{n / yieldForce, {.steel = n / yieldForce * materials.yieldStrain()}};
    }

    // −N = C·(2η − η²) + S·η, with the forces C of the concrete and S of the elastic steel at the peak strain
    const float concreteForce = section.shape.values.area * materials.concreteStress();
    const float steelForce = materials.steelModulus * peakStrain * steel * 1e-4f;
    if (-n >= concreteForce + yieldForce || -n > concreteForce + steelForce)
        return {};
    const float p = 1 + steelForce / (2 * concreteForce);
    const float utilisation = p - std::sqrt(std::max(p * p + n / concreteForce, 0.0f));
    return UniformState{utilisation, {.steel = -utilisation * peakStrain, .concrete = -utilisation * peakStrain}};
}

/// Shrinks the limit planes, by secants on their scale, until the moment is that of the load.
class ScaleSearch {
public:
    ScaleSearch(const ReinforcedPolygon& section, const Forces& load, float leastScale)
        : search_(SearchPurpose::Stiffness, section, load), load_(load), moment_(load.moment()),
          leastScale_(leastScale), bracket_{leastScale, 1} {
        const SectionValues& values = section.shape.values;
        tolerance_ = 2.5e-5f * (values.extentY + values.extentZ) * values.area * section.materials.concreteStress();
    }

    Response run() {
        for (;;) {
            const PlaneSearch::Outcome outcome = search_.matchForce();
            const Trial trial{search_.plane().scale, search_.reached().moment};
            if (outcome == PlaneSearch::Outcome::Matched)
                bracket_.narrowRising(trial, moment_);
            else if (outcome == PlaneSearch::Outcome::ForceStalled && depthRanOut())
                bracket_.low = trial.x;
            else
                return response(Response::Kind::NotFound);

            if (trial.x >= 0.9999f && moment_ - trial.value > 0.01f * moment_)
                return response(Response::Kind::MomentOverload);
            if (isCloseEnough(trial))
                return response(Response::Kind::Found);
            search_.setPlaneScale(next(trial));
        }
    }

private:
    /// No depth gives the axial force: the scale is too small for it.
    [[nodiscard]] bool depthRanOut() const {
        const float depthRatio = search_.plane().depthRatio;
        return depthRatio <= 0 || depthRatio >= 1e10f;
    }

    [[nodiscard]] bool isCloseEnough(const Trial& trial) const {
        const float error = std::abs(trial.value - moment_);
        if (error < tolerance_ || matchesRelatively(trial.value, load_, 0.01f))
            return true;
        const bool cannotShrink = std::abs(trial.x - leastScale_) < (search_.trials() > 100 ? 0.005f : 1e-5f);
        const bool nearlyUniform = std::abs(search_.plane().depthRatio) > 10;
        return cannotShrink && (nearlyUniform || moment_ < trial.value || error < 10 * tolerance_);
    }

    [[nodiscard]] float next(const Trial& trial) {
        float scale = trial.value == 0 ? 0.9f * trial.x : trial.x * moment_ / trial.value;
        if (anchor_) {
            if (!trial.hasValueOf(*anchor_))
                slope_ = trial.slopeFrom(*anchor_);
            scale = anchor_->extrapolate(slope_, moment_);
        }
        if (!anchor_ || trial.isAtLeastAsClose(*anchor_, moment_))
            anchor_ = trial;

        constexpr int secantTrials = 40;
        const bool promising = scale > bracket_.low && scale < bracket_.high && search_.trials() <= secantTrials;
        return promising ? scale : bracket_.middle();
    }

    [[nodiscard]] Response response(Response::Kind kind) const {
        const Resultants& reached = search_.reached();
        return {.kind = kind,
                .strains = StrainState{reached.steelStrain, reached.concreteStrain, search_.plane().angle},
                .curvature = kind == Response::Kind::NotFound ? 0 : reached.curvature / 1000,
                .effectiveDepth = reached.effectiveDepth,
                .ultimateMoment = reached.moment};
    }

    PlaneSearch search_;
    Forces load_;
    float moment_;
    float leastScale_;
    float tolerance_ = 0;
    Bracket bracket_;
    std::optional<Trial> anchor_;
    float slope_ = 0;
};

/// Finds the strain state in which a section with given steel carries a load.
Response Denwpo(const ReinforcedPolygon& section, const Forces& load) {
    constexpr float negligible = 0.001f;
    if (!section.shape.sound)
        return {Response::Kind::NotFound};
    if (std::abs(load.n) <= negligible)
        return load.moment() < negligible ? Response{Response::Kind::Unloaded} : ScaleSearch(section, load, 0).run();

    const std::optional<UniformState> uniform = uniformState(section, load.n);
    if (!uniform)
        return {Response::Kind::AxialOverload};
    if (load.moment() < (load.n > 0 ? negligible : leastMoment))
        return {.strains = uniform->strains};
    return ScaleSearch(section, load, uniform->utilisation).run();
}

/// Bending about one axis, as far as the choice of its stiffness needs it.
struct Bending {
    float moment = 0;
    float curvature = 0;
    float idealInertia = 0; ///< of the uncracked concrete with its bars
    bool staysUncracked = false;

    [[nodiscard]] float stressGradient() const { return std::abs(moment / idealInertia); }

    [[nodiscard]] float rigidity(float fallbackModulus, bool unstable) const {
        const bool useSecant =
            !staysUncracked && std::abs(curvature) > 1e-8f && std::abs(moment) > 0.05f && moment / curvature > 0;
        const float rigidity = useSecant ? moment / curvature : fallbackModulus * idealInertia;
        return unstable ? 2 * rigidity : rigidity;
    }
};

SectionValues idealValues(const ReinforcedPolygon& section) {
    const float modularRatio = 1000 * section.materials.steelModulus / section.materials.concreteModulus();
    SectionValues ideal = section.shape.values;
    for (const Bar& bar : section.shape.bars) {
        const float addedArea = (modularRatio - 1) * bar.area * section.barScale * 1e-4f;
        ideal.inertiaY += bar.z * bar.z * addedArea;
        ideal.inertiaZ += bar.y * bar.y * addedArea;
    }
    return ideal;
}

/// In an unsymmetric section the axial force bends too, so that moment over curvature says little about a direction
/// with small stresses. When all bars are compressed, such a direction keeps the stiffness of the uncracked section.
void keepSlightBendingUncracked(Bending& aboutY, Bending& aboutZ, const Response& response, const Materials& materials) {
    if (!response.strains || response.strains->steel >= 0 || response.curvature == 0)
        return;
    const float slightStress = 300 * materials.concreteStrength;
    const auto isSlight = [&](const Bending& bending, const Bending& other) {
        return bending.stressGradient() < 0.25f * other.stressGradient() ||
               bending.stressGradient() * response.effectiveDepth / 2 < slightStress;
    };
    aboutY.staysUncracked = isSlight(aboutY, aboutZ);
    aboutZ.staysUncracked = isSlight(aboutZ, aboutY);
}

/// The share of the moments that the section carries. A shortfall of less than 3 % is let pass.
float carriedShare(const Response& response, float moment) {
    if (response.kind == Response::Kind::AxialOverload)
        return 0;
    if (response.kind == Response::Kind::MomentOverload && 1.03f * response.ultimateMoment <= moment)
        return response.ultimateMoment / moment;
    return 1;
}

ReinforcedPolygon reinforced(const Polygon& shape, const Materials& materials, const StiffnessRules& rules, float percent) {
    const float stored = totalArea(shape.bars);
    return {shape, rules.appliedTo(materials), rules.limits, {}, stored > 0 ? shape.values.area * percent * 100 / stored : 0};
}

enum class Symmetry { Double, Unknown };

Stiffness stiffnessOf(const ReinforcedPolygon& section, Symmetry symmetry, const Forces& load,
                      const PointHistory& history) {
    const Response response = Denwpo(section, load);
    const bool found = response.kind != Response::Kind::NotFound;
    const float share = carriedShare(response, load.moment());

    Stiffness result;
    result.strains = response.strains.value_or(StrainState{history.strains.steel, history.strains.concrete});
    const float steelStrainCap = 1.1f * section.limits.steel;
    if (!found)
        result.status = StiffnessStatus::NotFound;
    else if (share < 1 || result.strains.steel > steelStrainCap)
        result.status = StiffnessStatus::Limited;
    result.strains.steel = std::min(result.strains.steel, steelStrainCap);

    const AxisFrame frame(result.strains.axisAngle);
    const SectionValues ideal = idealValues(section);
    Bending aboutY{load.my * share, response.curvature * frame.cosine, ideal.inertiaY};
    Bending aboutZ{load.mz * share, response.curvature * frame.sine, ideal.inertiaZ};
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
    const Polygon shape = asPolygon(rectangle);
    return stiffnessOf(reinforced(shape, materials, rules, steelPercent), Symmetry::Double, forces, history);
}

Stiffness Steirp(const Polygon& polygon, const Materials& materials, const StiffnessRules& rules, const Forces& forces,
                 float steelPercent, const PointHistory& history) {
    return stiffnessOf(reinforced(polygon, materials, rules, steelPercent), Symmetry::Unknown, forces, history);
}

}
