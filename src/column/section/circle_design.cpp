// The design of discs and annuli.

#include "column/section/circle_resultants.h"
#include "column/section/design.h"
#include "column/section/secant.h"

#include <algorithm>

namespace column::section {
namespace {

/// What a bisection makes of one strain state.
enum class Verdict { Accept, MoreCompression, LessCompression };

/// How a bisection ended.
enum class End { Accepted, Uniform, Collapsed, Overloaded, TooMuchCompression, TooManyTrials };

/// Bisects along the limit-strain diagram: first for the state in which the steel that balances the moment balances
/// the axial force too, then, if the minimum governs, for the state of the minimum steel at the load's eccentricity.
class CircleDesign {
public:
    // The limits come as magnitudes in per mille and are kept as plain ratios with compression
    // negative, so a concrete limit of 3.5 becomes -0.0035. The tolerances grow with the section:
    // 0.05 % of what its gross area carries at full concrete stress, and that force times the
    // radius for moments.
    CircleDesign(const Circle& circle, const Materials& materials, const DesignRules& rules, const Forces& forces)
        : section_(circle, materials),
          safety_(rules.safety), load_{forces.n, forces.moment()}, ultimate_{-rules.limits.concrete / 1000,
                                                                             rules.limits.steel / 1000} {
        const float area = grossValues(circle).area;
        maxSteel_ = maxSteelPerArea * area;
        minSteel_ = steelPerArea(rules.minimum) * area;
        forceTolerance_ = area * section_.concreteStress * 0.0005f;
        momentTolerance_ = forceTolerance_ * circle.outerRadius;
    }

    Design run() {
        factorLoad(ultimate_.steel);
        // The first test keeps a pure moment from dividing by zero; such a load goes on to the
        // bisection.
        if (std::abs(target_.n) >= 1e-8f && std::abs(target_.m / target_.n) < 0.001f * section_.shape.outerRadius)
            return designCentric();

        evaluate(ultimate_);
        const Verdict verdict = judge(Verdict::MoreCompression);
        if (verdict == Verdict::Accept)
            return concludeBalance();
        // The state with both materials at their limits splits the diagram. If it lacks
        // compression, the concrete stays at its limit and the steel strain is sought; otherwise
        // the steel stays at its limit and the edge strain is sought.
        switch (const End end = verdict == Verdict::MoreCompression ? searchSteelStrain() : searchEdgeStrain()) {
        case End::Accepted: return concludeBalance();
        case End::Uniform: return designCentric();
        default: return failure(end);
        }
    }

private:
    static constexpr int maxTrials = 200;
    static constexpr float collapsedBracket = 1e-10f;
    /// Marks a state in which the concrete alone carries too much.
    static constexpr float negativeSteel = -1e-10f;

    // The factor depends on the steel strain, so the search along that strain renews the target
    // before each trial.
    void factorLoad(float steelStrain) {
        const float factor = safety_.at(steelStrain * 1000);
        target_ = {load_.n * factor, load_.m * factor};
    }

    [[nodiscard]] bool forceMatches(float tolerances = 1) const {
        return std::abs(reached_.n - target_.n) < tolerances * forceTolerance_;
    }
    [[nodiscard]] bool momentMatches() const { return std::abs(reached_.m - target_.m) <= momentTolerance_; }

    // With the minimum steel the area is given and both resultants follow; otherwise the area is
    // the unknown and is overwritten here.
    void evaluate(CircleStrains strains) {
        if (checksMinimum_)
            reached_ = Betsta(section_, strains, steel_);
        else
            solveForSteel(strains);
    }

    /// The resultants are linear in the steel. It follows from the moment or, where the ring has none, from the force.
    void solveForSteel(CircleStrains strains) {
        const AxialAndMoment concrete = concreteResultants(section_, strains);
        const AxialAndMoment ring = Stahl(section_, strains, maxSteel_);
        float share = 1;
        // Under uniform strain the ring has no moment to divide by, so the force decides. With a
        // target moment of 0.30, 0.10 from the concrete and 0.40 from the ring at maxSteel_, the
        // share is 0.5.
        if (ring.m >= std::max(1e-10f, 1e-8f * target_.m))
            share = (target_.m - concrete.m) / ring.m;
        else if (std::abs(ring.n) > 1e-10f)
            share = (target_.n - concrete.n) / ring.n;

        // A share above 1 is kept, so that steel_ > maxSteel_ can report an exceeded range. A
        // negative one becomes a fixed mark, and the resultants are then those of the concrete
        // alone.
        steel_ = share < 0 ? negativeSteel : share * maxSteel_;
        share = std::max(share, 0.0f);
        reached_ = {concrete.n + share * ring.n, concrete.m + share * ring.m};
    }

    [[nodiscard]] bool eccentricityMatches() const {
        return std::abs(reached_.m / reached_.n - eccentricity_) < 0.0001f * section_.shape.outerRadius;
    }

    [[nodiscard]] Verdict judgeMinimum() const {
        // Compression is negative, so here the section carries less than the load asks. A state
        // accepted below carries at least the load, which holds the share in reducedMinimum to 1
        // or less.
        if (reached_.n > target_.n)
            return Verdict::MoreCompression;
        if (eccentricityMatches())
            return Verdict::Accept;
        // Both ratios are negative under compression. A load at -0.1 against a state at -0.3 is
        // closer to centric and needs more compression.
        return eccentricity_ > reached_.m / reached_.n ? Verdict::MoreCompression : Verdict::LessCompression;
    }

    /// `raisesMoment` is the way in which the concrete's moment grows on this part of the diagram.
    [[nodiscard]] Verdict judge(Verdict raisesMoment) const {
        if (checksMinimum_)
            return judgeMinimum();
        // The force comes first, since solveForSteel has already met the moment wherever the ring
        // has one and the share is not negative.
        if (!forceMatches())
            return reached_.n > target_.n ? Verdict::MoreCompression : Verdict::LessCompression;
        // A surplus moment without steel is accepted too: the concrete alone suffices.
        if (momentMatches() || (steel_ <= 0 && reached_.m > target_.m))
            return Verdict::Accept;
        if (reached_.m < target_.m)
            return raisesMoment;
        return raisesMoment == Verdict::MoreCompression ? Verdict::LessCompression : Verdict::MoreCompression;
    }

    /// Keeps a stretched edge just short of the strain at which the whole ring yields and loses its moment.
    [[nodiscard]] float shortOfYielding(float edgeStrain) const {
        const Circle& shape = section_.shape;
        const float yield = section_.yieldStrain;
        // The edge strain at which the nearest bar just yields while the farthest is at its limit,
        // found by extending the straight line between them. Radii of 0.5 and 0.45, a yield strain
        // of 0.0025 and a limit of 0.005 give about 0.00236.
        const float yielding =
            yield - (shape.outerRadius - shape.barRadius) * (ultimate_.steel - yield) / (2 * shape.barRadius);
        if (yielding <= 0 || edgeStrain < yielding)
            return edgeStrain;
        // The gap shrinks as trials are counted, from 101/102 at a count of 1, so the edge nears
        // that strain without reaching it.
        return yielding * static_cast<float>(trials_ + 100) / static_cast<float>(trials_ + 101);
    }

    /// The steel stands at its limit.
    End searchEdgeStrain() {
        // Under tension the whole section may be stretched, so the upper end then lies beyond
        // zero.
        Bracket bracket{ultimate_.edge, target_.n > 0 ? -ultimate_.edge : 0};
        while (trials_ <= maxTrials) {
            const float edge = shortOfYielding(bracket.middle());
            ++trials_;
            evaluate({edge, ultimate_.steel});
            const Verdict verdict = judge(Verdict::MoreCompression);
            if (verdict == Verdict::Accept)
                return End::Accepted;
            (verdict == Verdict::MoreCompression ? bracket.high : bracket.low) = edge;

            if (checksMinimum_)
                continue;
            // The force fits, but no room is left in which the moment could be met.
            if (forceMatches() && std::abs(bracket.high - bracket.low) < collapsedBracket)
                return End::Collapsed;
            if (!forceMatches() && verdict == Verdict::LessCompression && trials_ == maxTrials - 1)
                return End::TooMuchCompression;
        }
        return End::TooManyTrials;
    }

    /// The plane turns about the concrete limit and, once all is compressed, about the point at −2 ‰.
    [[nodiscard]] float edgeStrainFor(float steelStrain) const {
        const Circle& shape = section_.shape;
        const float pivotToSteel =
            parabolaEnd / ultimate_.edge * 2 * shape.outerRadius + (shape.barRadius - shape.outerRadius);
        const float edgeToSteel = shape.outerRadius + shape.barRadius;
        // With radii of 0.5 and 0.45 and a concrete limit of 3.5 ‰, the pivot lies 0.521 from the
        // farthest bar and the edge 0.95. A steel strain of -1 ‰ then gives an edge strain of
        // about -2.82 ‰, while 0 would give -3.64 ‰ and is held at -3.5 ‰.
        return std::max(steelStrain - (steelStrain - parabolaEnd) * edgeToSteel / pivotToSteel, ultimate_.edge);
    }

    /// The concrete stands at its limit.
    End searchSteelStrain() {
        Bracket bracket{std::max(ultimate_.edge, parabolaEnd), ultimate_.steel};
        factorLoad(bracket.low);
        ++trials_;
        evaluate({bracket.low, bracket.low});
        // Under this uniform compression the steel follows from the force alone. If even that
        // takes more than maxSteel_, bisecting is pointless.
        if (checksMinimum_ ? reached_.n > target_.n : steel_ > maxSteel_)
            return End::Overloaded;
        if (!checksMinimum_ && forceMatches() && momentMatches())
            return End::Accepted;

        while (++trials_ <= maxTrials) {
            const float steelStrain = bracket.middle();
            const CircleStrains strains{edgeStrainFor(steelStrain), steelStrain};
            factorLoad(steelStrain);
            evaluate(strains);
            // The search has run into uniform strain, where the ring's moment vanishes, so the
            // centric design takes over.
            if (!checksMinimum_ && std::abs(strains.edge - strains.steel) <= 2e-7f)
                return End::Uniform;
            const Verdict verdict = judge(Verdict::LessCompression);
            if (verdict == Verdict::Accept)
                return End::Accepted;
            (verdict == Verdict::MoreCompression ? bracket.high : bracket.low) = steelStrain;
            if (!checksMinimum_ && bracket.high - bracket.low < collapsedBracket)
                return End::Collapsed;
        }
        return End::TooManyTrials;
    }

    Design designCentric() {
        const bool compressed = target_.n <= 0;
        const float strain = compressed ? parabolaEnd : ultimate_.steel;
        factorLoad(strain);
        const float concreteForce = concreteResultants(section_, {strain, strain}).n;
        const float forcePerSteel = Stahl(section_, {strain, strain}, 1).n;
        // Force is linear in steel, so one unit of area is enough to scale from. A target of -5
        // with -4 from the concrete and -0.04 per unit gives 25. Under tension the concrete adds
        // nothing.
        steel_ = (target_.n - concreteForce) / forcePerSteel;
        if (compressed && minSteel_ > 0 && steel_ <= minSteel_)
            return reducedMinimum(minSteel_ * forcePerSteel + concreteForce);
        return conclude();
    }

    Design concludeBalance() {
        const bool beyondRange = steel_ < 0 || steel_ > maxSteel_;
        // A moment that does not match is tolerated where the steel is out of range, because
        // conclude reports that case by its own status.
        if (forceMatches(10) && (momentMatches() || beyondRange))
            return conclude();
        return {std::max(steel_, 0.0f), DesignStatus::ForceSearchStalled};
    }

    Design conclude() {
        if (steel_ > maxSteel_)
            return {steel_, DesignStatus::MomentTooLarge};
        const float steel = std::max(steel_, 0.0f);
        const float diameter = 2 * section_.shape.outerRadius;
        const bool compressionMember =
            target_.n < 0 && -target_.m / (diameter * target_.n) < compressionMemberEccentricity;
        // The margin of 0.5 % spares a second search when the steel falls short of the minimum by
        // a mere rounding.
        if (compressionMember && 0.995f * minSteel_ > steel)
            return designMinimum();
        return {steel, steel_ < 0 ? DesignStatus::NoSteelNeeded : DesignStatus::Designed};
    }

    Design designMinimum() {
        // From here on evaluate leaves steel_ alone and judge goes by eccentricity.
        checksMinimum_ = true;
        steel_ = minSteel_;
        // The safety factor cancels out of this ratio, so it stays valid when factorLoad changes
        // the target. The caller has made sure that the force is not zero.
        eccentricity_ = target_.m / target_.n;
        evaluate(ultimate_);
        if (!eccentricityMatches()) {
            const bool steelGoverns = reached_.n <= target_.n && eccentricity_ <= reached_.m / reached_.n;
            if (const End end = steelGoverns ? searchEdgeStrain() : searchSteelStrain(); end != End::Accepted)
                return failure(end);
        }
        return reducedMinimum(reached_.n);
    }

    /// The minimum applies to the statically required section: the share of the whole that the load makes use of.
    [[nodiscard]] Design reducedMinimum(float capacity) const {
        // A minimum of 20, a load of -1 and a capacity of -4 leave 5. A load of zero leaves none
        // and counts as needing no steel.
        const float steel = minSteel_ * target_.n / capacity;
        return steel > 0 ? Design{steel, DesignStatus::MinimumGoverns} : Design{0, DesignStatus::NoSteelNeeded};
    }

    [[nodiscard]] Design failure(End end) const {
        const float steel = std::max(steel_, 0.0f);
        switch (end) {
        case End::Overloaded: return {steel, DesignStatus::AxialForceTooLarge};
        case End::TooMuchCompression: return {steel, DesignStatus::EccentricitySearchStalled};
        case End::Collapsed:
            // The area is a figure far out of range, not a result of the search.
            return {100 * maxSteel_,
                    forceMatches(10) ? DesignStatus::MomentTooLarge : DesignStatus::ForceSearchStalled};
        default: return {steel, DesignStatus::TooManyTrials};
        }
    }

    ReinforcedCircle section_;
    SafetyFactors safety_;
    AxialAndMoment load_;
    CircleStrains ultimate_; ///< both materials at their limits
    float maxSteel_ = 0;
    float minSteel_ = 0;
    float forceTolerance_ = 0;
    float momentTolerance_ = 0;

    AxialAndMoment target_; ///< the load times the safety factor of the state in hand
    AxialAndMoment reached_;
    float steel_ = 0;
    // Not reset for the minimum, so both searches draw on the same maxTrials.
    int trials_ = 1;
    bool checksMinimum_ = false;
    float eccentricity_ = 0; ///< of the load, negative
};

}

Design Kreisr(const Circle& circle, const Materials& materials, const DesignRules& rules, const Forces& forces) {
    // Checked first, since the constructor already derives areas and tolerances from the circle.
    if (!circle.sound())
        return {0, DesignStatus::InvalidSection};
    return CircleDesign(circle, materials, rules, forces).run();
}

}
