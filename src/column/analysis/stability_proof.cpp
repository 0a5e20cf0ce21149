#include "column/analysis/stability_proof.h"

#include "column/analysis/design_pass.h"
#include "column/analysis/stable_equilibrium.h"
#include "column/analysis/stiffness_pass.h"

#include <algorithm>
#include <cmath>

namespace column {
namespace {

/// The design of the proven forces may ask for this much more than the proven steel, within the tolerances of the
/// section searches; and where it asks for less than the lower share everywhere, less steel would do.
constexpr float carriedShare = 1.005f;
constexpr float tightShare = 0.95f;
/// Percent of steel that is too little to matter.
constexpr float steelMargin = 0.005f;
/// A redesign aims this far above what the design asked for, so that the stiffer column is carried.
constexpr float redesignMargin = 1.01f;
constexpr int redesigns = 3;
/// The bisection of the factor on the steel ends when its bounds are this close, or after so many halvings.
constexpr float bisectionPrecision = 1.02f;
constexpr int halvings = 8;

struct Attempt {
    float factor = 1;
    std::vector<OrderResult> proven; ///< the forces of the equilibrium with their steel and the status of its design
    /// The largest ratio of the steel that the design of the proven forces asks for to the steel, over the points
    /// where the factor changes the steel; 0 where it changes none.
    float need = 0;
    bool carried = false;
    bool stabilityUnknown = false; ///< its settled state was not carried, and so not checked for stability
    EquilibriumSearch search;

    [[nodiscard]] bool tight() const { return carried && need >= tightShare; }
};

/// Proves the steel that the iteration designed, or a multiple of it within the section's limits.
class SteelSearch {
public:
    SteelSearch(CaseState& state, const Loading& loading)
        : state_(state), loading_(loading), least_(state.points.size(), noDesign),
          most_(state.points.size(), noDesign) {
        for (const ResultPoint& point : state.points)
            designed_.push_back(point.secondOrder.reinf);
        for (const MeshSegment& segment : state.mesh.segments) {
            if (!segment.section.isDesigned())
                continue;
            const ReinforcementLimits limits = segment.section.limits();
            for (int p = segment.firstPoint; p <= segment.lastPoint(); ++p) {
                const ResultPoint& point = state.points[p];
                least_[p] = std::max({limits.least, point.firstOrder.reinf, point.envelopeBefore.reinf});
                most_[p] = std::max(limits.most, least_[p]);
            }
        }
        lowest_ = boundingFactor(least_, true);
        highest_ = boundingFactor(most_, false);
    }

    /// Redesigns on the proven forces while that converges, and bisects between the factors that it has found
    /// carried and not carried where it does not.
    std::optional<CaseResult> run() {
        Attempt current = attempt(1, true);
        for (int redesign = 0; redesign < redesigns && !current.tight() && current.search.found; ++redesign) {
            const float next =
                std::clamp(current.factor * std::max(current.need, 0.0f) * redesignMargin, lowest_, highest_);
            if (next == current.factor)
                break;
            current = attempt(next, true);
        }
        if (current.tight())
            return adopt(current);
        if (!carried_) {
            // Why the most steel falls short is told, so there the tangent decides between unstable and overloaded.
            const Attempt atMost =
                current.factor == highest_ && !current.stabilityUnknown ? current : attempt(highest_);
            if (!atMost.carried)
                return shortfallOf(atMost);
        }
        return bisect();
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

    /// Also keeps the least factor that was carried and the largest that was not. Where only a carried state can
    /// decide anything, a settled state that its design does not carry is rejected whether it is stable or not, and
    /// its tangent check is skipped: the check runs there only where every designed point is designed for the
    /// settled forces with As,req ≤ 1.005 · As + 0.005 %. Its forces still guide the next redesign.
    Attempt attempt(float factor, bool onlyCarriedDecides = false) {
        const std::vector<float> steel = steelFor(factor);
        Attempt result = {.factor = factor};
        const SettledFilter worthProving = [&](const StableEquilibrium& settled) {
            judge(result, steel, settled);
            result.stabilityUnknown = onlyCarriedDecides && !result.carried;
            return !result.stabilityUnknown;
        };
        result.search = findStableEquilibrium(state_, loading_, steel, worthProving);
        if (!result.search.found)
            result = {.factor = factor, .search = std::move(result.search)};
        if (result.carried && (!carried_ || factor < carried_->factor))
            carried_ = result;
        if (!result.carried)
            failing_ = std::max(failing_, factor);
        return result;
    }

    /// Designs every point for the forces of the equilibrium.
    void judge(Attempt& result, const std::vector<float>& steel, const StableEquilibrium& settled) const {
        CaseState trial = state_;
        for (std::size_t p = 0; p < steel.size(); ++p)
            trial.points[p].secondOrder = settled.points[p];
        Bemssg(trial, DesignBasis::SecondOrder);

        result.carried = true;
        result.need = 0;
        result.proven.clear();
        for (std::size_t p = 0; p < steel.size(); ++p) {
            OrderResult& proven = trial.points[p].secondOrder;
            if (most_[p] >= 0) {
                const bool designed =
                    proven.status <= PointStatus::MinimumGoverns || proven.status == PointStatus::NoForces;
                result.carried = result.carried && designed && proven.reinf <= carriedShare * steel[p] + steelMargin;
                const bool changes = steel[p] > least_[p] + steelMargin || proven.reinf > steel[p];
                if (changes)
                    result.need = std::max(result.need, proven.reinf / std::max(steel[p], steelMargin));
                proven.reinf = steel[p];
            }
            result.proven.push_back(proven);
        }
        if (result.carried && result.need == 0)
            result.need = 1;
    }

    /// Between the largest factor that was not carried and the least that was, on a logarithmic scale.
    std::optional<CaseResult> bisect() {
        float failing = std::max(failing_, lowest_);
        for (int halving = 0; halving < halvings && carried_->factor > bisectionPrecision * failing; ++halving) {
            const float middle = std::sqrt(failing * carried_->factor);
            if (!attempt(middle, true).carried)
                failing = middle;
        }
        return adopt(*carried_);
    }

    static CaseResult shortfallOf(const Attempt& atMost) {
        const EquilibriumSearch& search = atMost.search;
        if (search.found || search.shortfall == Shortfall::Overloaded)
            return CaseResult::SectionOverloaded;
        return search.unstablePlane;
    }

    /// Takes over the proven state, with the strains of its points.
    std::optional<CaseResult> adopt(const Attempt& proven) {
        const section::Materials materials = materialsOf(state_.mesh.model);
        const section::StiffnessRules rules = preciseStiffnessRules(state_.mesh.model);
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
    std::vector<float>
        least_; ///< the minimum, the first-order steel and that of earlier cases; negative where not designed
    std::vector<float> most_;
    float lowest_ = 1; ///< factors on the designed steel: below and above these nothing changes
    float highest_ = 1;
    std::optional<Attempt> carried_; ///< the least factor that was carried
    float failing_ = 0;              ///< the largest that was not
};

}

std::optional<CaseResult> proveOnStableBranch(CaseState& state, const Loading& loading) {
    return SteelSearch(state, loading).run();
}

}
