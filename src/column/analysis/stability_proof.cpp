#include "column/analysis/stability_proof.h"

#include "column/analysis/design_pass.h"
#include "column/analysis/stable_equilibrium.h"
#include "column/analysis/stiffness_pass.h"

#include <algorithm>
#include <cmath>

namespace column {
namespace {

/// Bisections of the factor on the steel; each halves its logarithm, 2 % at the end over a range of 1 : 10.
constexpr int halvings = 7;
/// A design for the proven forces that stays this far below the steel shows that less would do. In percent.
constexpr float tightShare = 0.95f;
constexpr float tightMargin = 0.01f;
/// What the design of the proven forces may exceed the proven steel by, as share and percent: the tolerances of the
/// section searches.
constexpr float carriedShare = 1.005f;
constexpr float carriedMargin = 0.005f;

struct Attempt {
    std::vector<OrderResult> proven; ///< the forces of the equilibrium with their steel and the status of its design
    bool carried = false;
    bool tight = false; ///< at a point whose steel the factor lowers, the design asks for nearly all of it
    EquilibriumSearch search;
};

class SteelBisection {
public:
    SteelBisection(CaseState& state, const Loading& loading)
        : state_(state), loading_(loading), least_(state.points.size(), noDesign),
          most_(state.points.size(), noDesign) {
        for (const ResultPoint& point : state.points)
            designed_.push_back(point.secondOrder.reinf);
        for (const MeshSegment& segment : state.mesh.segments) {
            if (!segment.section.isDesigned())
                continue;
            for (int p = segment.firstPoint; p <= segment.lastPoint(); ++p) {
                const ResultPoint& point = state.points[p];
                least_[p] = std::max({segment.section.minReinf, point.firstOrder.reinf, state.history[p].floor});
                most_[p] = std::max(segment.section.maxReinf, least_[p]);
            }
        }
    }

    std::optional<CaseResult> run() {
        Attempt designed = attempt(1);
        if (designed.carried && designed.tight)
            return adopt(designed);
        if (designed.carried)
            return lower(std::move(designed));
        return raise();
    }

private:
    std::vector<float> steelFor(float factor) const {
        std::vector<float> steel = designed_;
        for (std::size_t p = 0; p < steel.size(); ++p) {
            if (most_[p] >= 0)
                steel[p] = std::clamp(factor * designed_[p], least_[p], most_[p]);
        }
        return steel;
    }

    /// The factor beyond which the steel is at its least, or at its most, everywhere.
    float boundingFactor(const std::vector<float>& bound, bool below) const {
        std::optional<float> factor;
        for (std::size_t p = 0; p < bound.size(); ++p) {
            if (bound[p] >= 0 && designed_[p] > 0) {
                const float ratio = bound[p] / designed_[p];
                factor = !factor ? ratio : below ? std::min(*factor, ratio) : std::max(*factor, ratio);
            }
        }
        return factor.value_or(1);
    }

    Attempt attempt(float factor) const {
        const std::vector<float> steel = steelFor(factor);
        Attempt result = {.search = findStableEquilibrium(state_, loading_, steel)};
        if (!result.search.found)
            return result;
        CaseState trial = state_;
        for (std::size_t p = 0; p < steel.size(); ++p)
            trial.points[p].secondOrder = result.search.found->points[p];
        Bemssg(trial, DesignBasis::SecondOrder);

        result.carried = true;
        bool lowerable = false;
        for (std::size_t p = 0; p < steel.size(); ++p) {
            OrderResult& proven = trial.points[p].secondOrder;
            if (most_[p] >= 0) {
                const bool designed =
                    proven.status <= PointStatus::MinimumGoverns || proven.status == PointStatus::NoForces;
                result.carried = result.carried && designed && proven.reinf <= carriedShare * steel[p] + carriedMargin;
                if (steel[p] > least_[p] + tightMargin) {
                    lowerable = true;
                    result.tight = result.tight || proven.reinf >= tightShare * steel[p] - tightMargin;
                }
                proven.reinf = steel[p];
            }
            result.proven.push_back(proven);
        }
        result.tight = result.tight || !lowerable;
        return result;
    }

    /// Between a factor that is carried and one that is not, on a logarithmic scale.
    std::optional<CaseResult> bisect(float failing, Attempt carried, float carriedFactor) {
        for (int halving = 0; halving < halvings; ++halving) {
            const float middle = std::sqrt(failing * carriedFactor);
            Attempt next = attempt(middle);
            if (next.carried) {
                carried = std::move(next);
                carriedFactor = middle;
            } else {
                failing = middle;
            }
        }
        return adopt(carried);
    }

    std::optional<CaseResult> lower(Attempt designed) {
        const float least = boundingFactor(least_, true);
        Attempt atLeast = attempt(least);
        if (atLeast.carried)
            return adopt(atLeast);
        return bisect(least, std::move(designed), 1);
    }

    std::optional<CaseResult> raise() {
        const float most = boundingFactor(most_, false);
        Attempt atMost = attempt(most);
        if (!atMost.carried) {
            const EquilibriumSearch& search = atMost.search;
            if (search.found || search.shortfall == Shortfall::Overloaded)
                return CaseResult::SectionOverloaded;
            return search.unstablePlane;
        }
        return bisect(1, std::move(atMost), most);
    }

    /// Takes over the proven state, with the strains of its points.
    std::optional<CaseResult> adopt(const Attempt& proven) {
        const section::Materials materials = materialsOf(state_.mesh.model);
        const section::StiffnessRules rules = stiffnessRulesOf(state_.mesh.model);
        for (const MeshSegment& segment : state_.mesh.segments) {
            for (int p = segment.firstPoint; p <= segment.lastPoint(); ++p) {
                ResultPoint& point = state_.points[p];
                point.secondOrder = proven.proven[p];
                if (segment.section.isDesigned())
                    point.strains = crackedStiffness(segment.crossSection, materials, rules,
                                                     sectionForces(point.secondOrder), point.secondOrder.reinf)
                                        .strains;
            }
        }
        return std::nullopt;
    }

    CaseState& state_;
    const Loading& loading_;
    std::vector<float> designed_; ///< by the iteration, percent
    std::vector<float> least_;    ///< the first-order steel, the minimum and the floor; negative where not designed
    std::vector<float> most_;
};

}

std::optional<CaseResult> proveOnStableBranch(CaseState& state, const Loading& loading) {
    return SteelBisection(state, loading).run();
}

}
