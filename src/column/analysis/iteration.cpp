#include "column/analysis/iteration.h"

#include "base/format.h"
#include "column/analysis/axial_forces.h"
#include "column/analysis/case_state.h"
#include "column/analysis/design_pass.h"
#include "column/analysis/imperfection.h"
#include "column/analysis/levelling.h"
#include "column/analysis/mirror_symmetry.h"
#include "column/analysis/plane_solution.h"
#include "column/analysis/stability_proof.h"
#include "column/analysis/stiffness_pass.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace column {
namespace {

/// Nothing while the iteration goes on.
using Ending = std::optional<CaseResult>;

struct Equilibrium {
    Ending instability;
    bool underCreep = false;    ///< the instability is that of the creep cycle
    bool momentsSettled = true; ///< the moments of `StoppingRule`
};

bool hasMoved(float momentBefore, float moment) {
    return std::abs(moment) > StoppingRule::leastMoment &&
           std::abs(moment - momentBefore) / std::abs(moment) > StoppingRule::momentShare;
}

CaseResult whileUncracked(CaseResult instability) {
    return instability == CaseResult::UnstableZX ? CaseResult::UncrackedUnstableZX : CaseResult::UncrackedUnstableYX;
}

CaseResult underCreep(CaseResult instability) {
    return instability == CaseResult::UnstableZX ? CaseResult::CreepUnstableZX : CaseResult::CreepUnstableYX;
}

/// The course of the stiffness over two passes decides how far the next one may go.
float nextDivisor(int passNo, const StiffnessChange& before, const StiffnessChange& now) {
    const bool oneWay = (!now.decreased && !before.decreased) || (!now.increased && !before.increased);
    if (passNo > 2 && oneWay)
        return 1.5f;
    return passNo < 8 ? 2.0f : 2.5f;
}

class Iteration {
public:
    Iteration(const Mesh& mesh, const LoadCase& loadCase, std::span<const Envelope> envelope, const StepReport& report,
              bool reversed)
        : state_{.mesh = mesh, .points = numberedPoints(mesh.model)}, loadCase_(loadCase), report_(report),
          reversed_(reversed) {
        for (const Plane* plane : {&planeZX, &planeYX}) {
            if (mesh.model.planeCode == PlaneCode::Both || mesh.model.planeCode == plane->exchangedCode)
                state_.planes.push_back({*plane, std::vector<ElementState>(mesh.elementCount)});
        }
        for (int p = 0; p < mesh.pointCount; ++p) {
            state_.points[p].envelopeBefore = envelope[p];
            state_.history.push_back({.floor = envelope[p].reinf});
        }
    }

    CaseResults run() {
        if (const Ending instability = solveFirstOrder())
            return {.result = *instability, .points = std::move(state_.points)};

        if (reversed_)
            reverseLesserPlane(state_);
        applyImperfection(state_);
        const bool creep = creeps();
        if (creep)
            solveCreep();
        const CaseResult result = proven(iterate(creep ? Cycle::AfterCreep : Cycle::SecondOrder));
        return {.result = result, .creep = creep, .hasSecondOrder = true, .points = std::move(state_.points)};
    }

private:
    bool creeps() const {
        return state_.mesh.model.creepCoefficient > 0 &&
               std::ranges::any_of(loadCase_.loads, [](const Load& load) { return load.permanentFactor > 0; });
    }

    /// An iteration that redesigns for its own moments may settle on the unstable side of the column's equilibrium,
    /// so its result only stands once the steel is proven on the stable branch. One that does not settle, or whose
    /// secant stiffness buckles with the most steel, still leaves a first design, and the stable branch may carry that
    /// or a multiple of it: the proof decides there too.
    CaseResult proven(CaseResult result) {
        const bool cracks = std::ranges::any_of(
            state_.mesh.segments, [](const MeshSegment& segment) { return segment.section.isDesigned(); });
        if (!cracks || !leavesADesign(result))
            return result;
        if (const std::optional<CaseResult> shortfall = proveOnStableBranch(state_, loading_))
            return *shortfall;
        return resultOfPoints();
    }

    bool leavesADesign(CaseResult result) const {
        switch (result) {
        case CaseResult::Converged:
        case CaseResult::BestPassTaken:
        case CaseResult::StabilityNotReached: return true;
        case CaseResult::NoSolution: // where no pass could be kept, not where a section has no design
            return !anywhere(PointStatus::NotSolved);
        case CaseResult::UnstableZX:
        case CaseResult::UnstableYX: return buckledWithMostSteel_;
        default: return false;
        }
    }

    OrderResult& currentOrder(ResultPoint& point) const {
        return loading_.cycle == Cycle::FirstOrder ? point.firstOrder : point.secondOrder;
    }

    void beginCycle(Cycle cycle) {
        report_("Normalkraftermittlung");
        loading_ = {loadCase_.loads, cycle, Norkra(state_.mesh, loadCase_.loads, cycle)};
        for (int p = 0; p < state_.mesh.pointCount; ++p)
            currentOrder(state_.points[p]) = {.n = loading_.axialForces[p]};
        if (cycle == Cycle::Creep)
            useCreepStiffness(state_);
        else
            useGrossStiffness(state_);
    }

    Equilibrium solve() {
        // After creep the pre-deformation is more than the imperfection.
        const bool showsImperfection = loading_.cycle == Cycle::Creep || loading_.cycle == Cycle::SecondOrder;
        Equilibrium equilibrium;
        for (PlaneState& planeState : state_.planes) {
            const Plane& plane = planeState.plane;
            const PlaneSolution solution = Schngr(state_.mesh, plane, loading_, planeState.elements);
            if (!solution.stable) {
                planeState.wasUnstable = true;
                equilibrium.instability = plane.unstable;
            }
            for (int p = 0; p < state_.mesh.pointCount; ++p) {
                const PlanePoint& solved = solution.points[p];
                OrderResult& result = currentOrder(state_.points[p]);
                if (hasMoved(result.*plane.moment, solved.moment))
                    equilibrium.momentsSettled = false;
                result.*plane.moment = solved.moment;
                result.*plane.shear = solved.shear;
                result.*plane.deflection = solved.deflection;
                if (showsImperfection)
                    state_.points[p].*plane.imperfection = solved.preDeformation;
            }
        }
        return equilibrium;
    }

    Ending solveFirstOrder() {
        beginCycle(Cycle::FirstOrder);
        if (const Ending instability = solve().instability)
            return instability;
        report_("Bemessung  I. Ord.");
        Bemssg(state_, loadCase_.isImpact() ? DesignBasis::Impact : DesignBasis::FirstOrder);
        return std::nullopt;
    }

    void solveCreep() {
        beginCycle(Cycle::Creep);
        creepInstability_ = solve().instability;
        applyCreep(state_);
    }

    CaseResult iterate(Cycle cycle) {
        beginCycle(cycle);
        Ending ending;
        while (!ending) {
            Equilibrium equilibrium = solve();
            // Beyond its buckling load the column creeps against the load, which would relieve it.
            if (!equilibrium.instability && creepInstability_) {
                equilibrium.instability = creepInstability_;
                equilibrium.underCreep = true;
            }

            if (equilibrium.instability && state_.pass.number > 0)
                ending = stabilityStep(*equilibrium.instability);
            else
                ending = normalPass(equilibrium);
        }
        return *ending;
    }

    Ending normalPass(const Equilibrium& equilibrium) {
        PassState& pass = state_.pass;
        report_(base::format("('Bemessung II. Ord. -',I3)", pass.number));
        Bemssg(state_, DesignBasis::SecondOrder);
        const Levelling levelling = Bwabst(state_);

        StiffnessChange before = change_;
        before.decreased = before.decreased || levelling.growthCapped;
        everLimited_ = everLimited_ || before.limited;
        change_ = updateStiffness(state_);
        if (pass.number > 0 && !change_.decreased)
            keepIfBest();

        const bool converged = equilibrium.momentsSettled && levelling.converged && change_.converged;
        if (equilibrium.underCreep)
            return underCreep(*equilibrium.instability);
        if (equilibrium.instability)
            return converged ? *equilibrium.instability : whileUncracked(*equilibrium.instability);
        if (converged || (everLimited_ && change_.limitHit && !change_.increased))
            return resultOfPoints();

        ++pass.number;
        pass.afterStabilityStep = false;
        pass.divisor = nextDivisor(pass.number, before, change_);
        for (PlaneState& planeState : state_.planes)
            planeState.wasUnstable = false;
        return pass.number < StoppingRule::passLimit ? Ending() : fallBackToBest();
    }

    /// The cracked column has buckled: stiffens it, so that the next pass has forces to design for, and adds steel.
    Ending stabilityStep(CaseResult instability) {
        state_.pass.afterStabilityStep = true;
        ++state_.pass.number;
        stiffenUnstablePlanes();
        if (!raiseReinforcement() && std::exchange(foundNothingToRaise_, true)) {
            state_.points.back().secondOrder.status = PointStatus::Overloaded;
            buckledWithMostSteel_ = true;
            return instability;
        }
        return state_.pass.number < StoppingRule::passLimit ? Ending() : CaseResult::StabilityNotReached;
    }

    void stiffenUnstablePlanes() {
        for (PlaneState& planeState : state_.planes) {
            state_.mesh.forEachElement([&](const MeshSegment& segment, int element, int) {
                if (planeState.wasUnstable && segment.section.isDesigned())
                    planeState.elements[element].inertia *= 10;
            });
        }
    }

    /// Adds 5 % at every designed point. Returns whether any point could take all of that.
    bool raiseReinforcement() {
        bool raised = false;
        for (const MeshSegment& segment : state_.mesh.segments) {
            if (!segment.section.isDesigned())
                continue;
            for (int p = segment.firstPoint; p <= segment.lastPoint(); ++p) {
                float& reinf = state_.points[p].secondOrder.reinf;
                const float wanted = reinf * 1.05f;
                raised = raised || wanted <= segment.section.maxReinf;
                state_.history[p].floor = reinf;
                reinf = std::min(wanted, segment.section.maxReinf);
                state_.history[p].previous = reinf;
            }
        }
        return raised;
    }

    /// A pass in which no stiffness fell is on the safe side. Of those, the one with the least steel is kept.
    void keepIfBest() {
        float steel = 0;
        bool sound = true;
        state_.mesh.forEachElement([&](const MeshSegment& segment, int, int point) {
            const OrderResult& result = state_.points[point].secondOrder;
            if (result.reinf > 0) {
                steel += segment.elementLength * segment.crossSection.values.area * result.reinf;
                sound = sound && result.status <= PointStatus::MinimumGoverns;
            }
        });
        if (!sound || steel >= bestSteel_)
            return;

        bestSteel_ = steel;
        bestPoints_ = state_.points;
        state_.pass.bestNumber = state_.pass.number;
        for (int p = 0; p < state_.mesh.pointCount; ++p)
            state_.history[p].best = state_.points[p].secondOrder.reinf;
    }

    CaseResult fallBackToBest() {
        if (bestPoints_.empty())
            return CaseResult::NoSolution;
        state_.points = std::move(bestPoints_);
        return CaseResult::BestPassTaken;
    }

    bool anywhere(PointStatus status) const {
        return std::ranges::any_of(state_.points, [&](const ResultPoint& point) {
            return point.firstOrder.status == status || point.secondOrder.status == status;
        });
    }

    CaseResult resultOfPoints() const {
        if (anywhere(PointStatus::NotSolved))
            return CaseResult::NoSolution;
        return anywhere(PointStatus::Overloaded) ? CaseResult::SectionOverloaded : CaseResult::Converged;
    }

    CaseState state_;
    const LoadCase& loadCase_;
    const StepReport& report_;
    Loading loading_;

    Ending creepInstability_;
    StiffnessChange change_;   ///< of the last normal pass
    bool everLimited_ = false; ///< in a pass before that one
    bool foundNothingToRaise_ = false;
    bool buckledWithMostSteel_ = false; ///< the secant stiffness of the cracked column, that is
    bool reversed_;           ///< the imperfection of the plane that bends less acts against its first-order deflection
    float bestSteel_ = 1e20f; ///< m³ · percent
    std::vector<ResultPoint> bestPoints_;
};

}

namespace {

/// The steel of the designed points, percent summed over them.
double summedSteel(const CaseResults& results) {
    double sum = 0;
    for (const ResultPoint& point : results.points)
        sum += std::max(point.secondOrder.reinf, 0.0f);
    return sum;
}

/// The largest resultant second-order moment, kNm.
double largestMoment(const CaseResults& results) {
    double largest = 0;
    for (const ResultPoint& point : results.points)
        largest = std::max<double>(largest, std::hypot(point.secondOrder.my, point.secondOrder.mz));
    return largest;
}

/// What rounding leaves between mirrored results, as a share.
constexpr double mirrorNoise = 1e-4;

/// Whether `bent` bends the column further than `listed` beyond what rounding leaves between mirrored results and
/// beyond 0.01 kNm, the last place listed.
bool bendsFurther(const CaseResults& bent, const CaseResults& listed) {
    return largestMoment(bent) > (1 + mirrorNoise) * largestMoment(listed) + 0.01;
}

/// Whether the imperfection in the other sense is the unfavourable one: it fails where the first is proven, or it
/// needs more steel beyond what rounding leaves between mirrored results.
bool isWorse(const CaseResults& reversed, const CaseResults& loaded) {
    if (!isProved(loaded.result))
        return false;
    if (!isProved(reversed.result))
        return true;
    return summedSteel(reversed) > (1 + mirrorNoise) * summedSteel(loaded);
}

/// The least reinforcement of each point that carries both the earlier load cases and `designed`.
std::vector<Envelope> floorOf(const CaseResults& designed, std::span<const Envelope> envelope) {
    std::vector<Envelope> floor(envelope.begin(), envelope.end());
    for (std::size_t p = 0; p < floor.size() && p < designed.points.size(); ++p)
        floor[p].reinf = std::max(floor[p].reinf, designed.points[p].secondOrder.reinf);
    return floor;
}

/// Whether the first-order loads leave the plane untouched: no moment, shear or deflection anywhere, and no
/// pre-deformation in it.
bool isUnloaded(const Plane& plane, const LoadCase& loadCase, std::span<const ResultPoint> points) {
    const bool predeformed = std::ranges::any_of(loadCase.loads, [&](const Load& load) {
        return (load.type == LoadType::Inclination || load.type == LoadType::Bow) && load.*plane.component != 0;
    });
    return !predeformed && std::ranges::all_of(points, [&](const ResultPoint& point) {
        const OrderResult& result = point.firstOrder;
        return result.*plane.moment == 0 && result.*plane.shear == 0 && result.*plane.deflection == 0;
    });
}

/// The reversed sense of the imperfection e2 of the plane that bends less is calculated unless it is the mirror image
/// of the case already calculated. Where every section is symmetric across that plane and no axis is set off in it,
/// design and stiffness are even in its moment M2: As(N, M1, -M2) = As(N, M1, M2), EI(N, M1, -M2) = EI(N, M1, M2).
/// Then the case (L1, L2, -e2) is the mirror of (L1, -L2, e2), and that equals (L1, L2, e2) only where the plane's
/// own loads L2 are nil. With loads across that plane the mirror argument fails: the moment that e2 adds need not act
/// in the sense of the first-order moment at every point, and the reversed sense can need more steel even in a
/// circle.
bool reversedSenseCanMatter(const Mesh& mesh, const LoadCase& loadCase, const CaseResults& loaded) {
    const Plane& lesser = lesserPlane(loaded.points);
    return !isEvenInMoment(mesh, lesser) || !isUnloaded(lesser, loadCase, loaded.points);
}

}

CaseResults Kvttue(const Mesh& mesh, const LoadCase& loadCase, std::span<const Envelope> envelope,
                   const StepReport& report, Senses senses) {
    CaseResults loaded = Iteration(mesh, loadCase, envelope, report, false).run();
    if (!loaded.hasSecondOrder || !(mesh.model.imperfection > 0) || mesh.model.planeCode != PlaneCode::Both)
        return loaded;
    if (senses == Senses::WhereTheyCanMatter && !reversedSenseCanMatter(mesh, loadCase, loaded))
        return loaded;
    // The sense that needs more steel is listed. Where the other bends the column further with less steel, it is
    // calculated again with that steel at least, and listed where it still bends further: its forces go on to the
    // foundation, and its steel carries both senses.
    CaseResults reversed = Iteration(mesh, loadCase, envelope, report, true).run();
    const bool reversedIsWorse = isWorse(reversed, loaded);
    CaseResults& worse = reversedIsWorse ? reversed : loaded;
    const CaseResults& other = reversedIsWorse ? loaded : reversed;
    if (!reversedSenseCanMatter(mesh, loadCase, loaded) || !isProved(worse.result) || !isProved(other.result) ||
        !bendsFurther(other, worse))
        return std::move(worse);
    if (!(summedSteel(worse) > (1 + mirrorNoise) * summedSteel(other)))
        return std::move(reversedIsWorse ? loaded : reversed);
    CaseResults bent = Iteration(mesh, loadCase, floorOf(worse, envelope), report, !reversedIsWorse).run();
    for (std::size_t p = 0; p < bent.points.size(); ++p)
        bent.points[p].envelopeBefore = envelope[p];
    return isProved(bent.result) && bendsFurther(bent, worse) ? std::move(bent) : std::move(worse);
}

}
