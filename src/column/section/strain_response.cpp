#include "column/section/strain_response.h"

#include "column/section/bracketed_response.h"
#include "column/section/direction.h"
#include "column/section/newton_response.h"
#include "column/section/plane_search.h"

#include <algorithm>

namespace column::section {
namespace {

/// The uniform strain under the axial force alone.
struct UniformState {
    float scale = 0; ///< of the limit plane that has this strain
    StrainState strains;
    float barForce = 0; ///< of all bars together
};

/// Nothing when the section cannot carry the force.
std::optional<UniformState> uniformState(const ReinforcedPolygon& section, float n) {
    const Materials& materials = section.materials;
    const float steel = totalArea(section.shape.bars) * section.barScale;
    const float yieldForce = 0.1f * materials.yieldStress() * steel;
    if (n > 0) {
        if (n >= yieldForce)
            return {};
        const float strain = n / yieldForce * materials.yieldStrain();
        return UniformState{std::min(strain / section.limits.steel, 1.0f), {.steel = strain}, n};
    }

    // −N = C·(2η − η²) + S·η, with the forces C of the concrete and S of the elastic steel at the peak strain.
    // Once the steel yields, its yield force takes the place of S·η.
    const float concreteForce = section.shape.values.area * materials.concreteStress();
    const float steelForce = materials.steelModulus * peakStrain * steel * 1e-4f;
    if (-n >= concreteForce + yieldForce || -n > concreteForce + steelForce)
        return {};
    const float p = 1 + steelForce / (2 * concreteForce);
    const float whileElastic = p - std::sqrt(std::max(p * p + n / concreteForce, 0.0f));
    const float afterYielding = 1 - std::sqrt(std::max(1 + (n + yieldForce) / concreteForce, 0.0f));
    const float utilisation = std::max(whileElastic, afterYielding);
    const float strain = -utilisation * peakStrain;
    return UniformState{utilisation, {strain, strain}, -std::min(utilisation * steelForce, yieldForce)};
}

/// The curvature under a load with small moments, by the tangent moduli of the uniformly compressed section.
Curvature curvatureNear(const UniformState& uniform, const ReinforcedPolygon& section, const Forces& load) {
    const Materials& materials = section.materials;
    const bool barsYield = -uniform.strains.steel >= materials.yieldStrain();
    const float concreteModulus = materials.concreteModulus() * (1 - uniform.scale);
    const float barModulus = barsYield ? 0 : 1000 * materials.steelModulus * section.barScale;
    const SectionValues& concrete = section.shape.values;
    const SectionValues bars = barValues(section.shape.bars);
    const Corner centre = centroidOf(section.shape.bars);

    // Steiner's term for two areas about their common centroid: their axial rigidities in series. Yielded bars have
    // none, and then neither has the coupling.
    const float concreteRigidity = concreteModulus * concrete.area;
    const float barRigidity = barModulus * bars.area;
    const float joined = concreteRigidity + barRigidity;
    const float coupling = joined > 0 ? concreteRigidity * barRigidity / joined : 0;
    const auto rigidity = [&](float SectionValues::*inertia, float distances) {
        return concreteModulus * concrete.*inertia + barModulus * bars.*inertia + coupling * distances;
    };
    return elasticCurvature({.inertiaY = rigidity(&SectionValues::inertiaY, centre.z * centre.z),
                             .inertiaZ = rigidity(&SectionValues::inertiaZ, centre.y * centre.y),
                             .productOfInertia = rigidity(&SectionValues::productOfInertia, centre.y * centre.z)},
                            {.my = load.my - uniform.barForce * centre.z, .mz = load.mz + uniform.barForce * centre.y});
}

/// Shrinks the limit planes, by secants on their scale, until the moment is that of the load.
class ScaleSearch {
public:
    ScaleSearch(const ReinforcedPolygon& section, const Forces& load, const UniformState& uniform, float momentShare)
        : section_(section), uniform_(uniform), search_(SearchPurpose::Stiffness, section, load), load_(load),
          moment_(load.moment()), momentShare_(momentShare), bracket_{uniform.scale, 1} {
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
                return bracketedResponse(section_, load_);

            if (trial.x >= 0.9999f && moment_ - trial.value > 0.01f * moment_)
                return response(Response::Kind::MomentOverload);
            if (std::abs(trial.value - moment_) < tolerance_ || matchesRelatively(trial.value, load_, momentShare_))
                return response(Response::Kind::Found);
            if (cannotComeCloser(trial))
                return responseAtLeastScale();
            search_.setPlaneScale(next(trial));
        }
    }

private:
    /// No depth gives the axial force: the scale is too small for it. Beyond 1e5 a plane is uniform in single
    /// precision.
    [[nodiscard]] bool depthRanOut() const {
        const float depthRatio = search_.plane().depthRatio;
        return depthRatio <= 0 || depthRatio >= 1e5f;
    }

    [[nodiscard]] bool cannotComeCloser(const Trial& trial) const {
        const float error = std::abs(trial.value - moment_);
        const bool cannotShrink = std::abs(trial.x - uniform_.scale) < (search_.trials() > 100 ? 0.005f : 1e-5f);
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
        const AxisFrame frame(search_.plane().angle);
        const float curvature = reached.curvature / 1000;
        return {.kind = kind,
                .strains = StrainState{reached.steelStrain, reached.concreteStrain, search_.plane().angle},
                .curvature = {curvature * frame.cosine, curvature * frame.sine},
                .effectiveDepth = reached.effectiveDepth,
                .ultimateMoment = reached.moment};
    }

    /// At the least scale the moment may still be several times the load's, above all where a flange is compressed.
    /// Such a section is all but uncracked, so the load's own curvature follows from the uniform state.
    [[nodiscard]] Response responseAtLeastScale() const {
        Response result = response(Response::Kind::Found);
        if (load_.n < 0 && search_.plane().depthRatio > 0.8f)
            result.curvature = curvatureNear(uniform_, section_, load_);
        return result;
    }

    const ReinforcedPolygon& section_;
    UniformState uniform_;
    PlaneSearch search_;
    Forces load_;
    float moment_;
    float momentShare_;
    float tolerance_ = 0;
    Bracket bracket_;
    std::optional<Trial> anchor_;
    float slope_ = 0;
};

/// The uniform state from which a search starts, or the response that needs none.
struct Start {
    std::optional<Response> settled;
    UniformState uniform;
};

Start startOf(const ReinforcedPolygon& section, const Forces& load) {
    constexpr float negligible = 0.001f;
    if (!section.shape.sound)
        return {Response{Response::Kind::NotFound}};
    if (std::abs(load.n) <= negligible)
        return load.moment() < negligible ? Start{Response{Response::Kind::Unloaded}} : Start{};

    const std::optional<UniformState> uniform = uniformState(section, load.n);
    if (!uniform)
        return {Response{Response::Kind::AxialOverload}};
    if (load.moment() < (load.n > 0 ? negligible : leastMoment))
        return {Response{.strains = uniform->strains}};
    return {{}, *uniform};
}

}

/// Newton's method converges in a handful of integrations where it converges at all; the search of the limit planes
/// takes dozens, but also tells an overload.
Response Denwpo(const ReinforcedPolygon& section, const Forces& load, float momentShare,
                const std::optional<StrainState>& start, const StrainSeed* seed) {
    const Start searched = startOf(section, load);
    if (searched.settled)
        return *searched.settled;
    if (std::optional<Response> response = newtonResponse(section, load, start, seed))
        return *response;
    return ScaleSearch(section, load, searched.uniform, momentShare).run();
}

Response searchedResponse(const ReinforcedPolygon& section, const Forces& load, float momentShare) {
    const Start searched = startOf(section, load);
    return searched.settled ? *searched.settled : ScaleSearch(section, load, searched.uniform, momentShare).run();
}

}
