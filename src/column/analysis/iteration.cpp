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
#include "column/analysis/stable_equilibrium.h"
#include "column/analysis/stiffness_pass.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace column {
namespace {

/// Nothing while the iteration goes on.
using Ending = std::optional<CaseResult>;

/// What a sense of the imperfection gives with a given steel.
struct Carried {
    std::optional<FootMoments> foot; ///< of its stable equilibrium; nothing where it has none with that steel
    CaseResult shortfall = CaseResult::Converged; ///< why it has none: the section overloaded or the plane unstable
};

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

/// The first order of a load case and its design, which neither the sense of the imperfection nor the floor of the
/// steel changes: a case solved more than once takes it from its first solution.
struct FirstOrder {
    Loading loading;
    std::vector<OrderResult> points;
};

class Iteration {
public:
    Iteration(const Mesh& mesh, const LoadCase& loadCase, std::span<const Envelope> envelope, const StepReport& report,
              bool reversed, std::optional<FirstOrder>& firstOrder)
        : state_{.mesh = mesh, .points = numberedPoints(mesh.model)}, loadCase_(loadCase), report_(report),
          reversed_(reversed), firstOrder_(firstOrder) {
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
        // The points stay, so that the same column can be solved again with other steel.
        return {.result = result, .creep = creep, .hasSecondOrder = true, .points = state_.points};
    }

    /// The second-order foot moments of the stable equilibrium with `steel` percent at each point, as the results
    /// give it, or why the column has none with that steel. Only after a `run` that reached the second order.
    Carried footMomentsWith(std::span<const float> steel) const {
        const EquilibriumSearch search = findStableEquilibrium(state_, loading_, steel);
        if (!search.found)
            return {.shortfall = search.shortfall == Shortfall::Overloaded ? CaseResult::SectionOverloaded
                                                                           : search.unstablePlane};
        const OrderResult& foot = search.found->points.back();
        return {.foot = FootMoments{.my = foot.my, .mz = foot.mz}};
    }

private:
    bool creeps() const {
        return state_.mesh.model.creepCoefficient > 0 &&
               std::ranges::any_of(loadCase_.loads, [](const Load& load) { return load.permanentFactor > 0; });
    }

    /// An iteration that redesigns for its own moments may settle on the unstable side of the column's equilibrium,
    /// so its result only stands once the steel is proven on the stable branch. A design that the iteration did not
    /// bring to rest, its best pass or, where no pass was safe, its last, is tried there all the same.
    CaseResult proven(CaseResult result) {
        const bool cracks = std::ranges::any_of(
            state_.mesh.segments, [](const MeshSegment& segment) { return segment.section.isDesigned(); });
        const bool designed = result == CaseResult::Converged || result == CaseResult::BestPassTaken ||
                              (result == CaseResult::NoSolution && endedWithoutBest_) ||
                              (result == CaseResult::StabilityNotReached && resultOfPoints() != CaseResult::NoSolution);
        if (!cracks || !designed)
            return result;
        if (const std::optional<CaseResult> shortfall = proveOnStableBranch(state_, loading_))
            return *shortfall;
        return resultOfPoints();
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
        if (firstOrder_)
            return takeFirstOrder(*firstOrder_);
        beginCycle(Cycle::FirstOrder);
        if (const Ending instability = solve().instability)
            return instability;
        report_("Bemessung  I. Ord.");
        Bemssg(state_, loadCase_.isImpact() ? DesignBasis::Impact : DesignBasis::FirstOrder);
        firstOrder_ = FirstOrder{.loading = loading_};
        for (const ResultPoint& point : state_.points)
            firstOrder_->points.push_back(point.firstOrder);
        return std::nullopt;
    }

    /// Leaves the state as solving and designing the first order would, which was stable where it was kept.
    Ending takeFirstOrder(const FirstOrder& known) {
        report_("Normalkraftermittlung");
        loading_ = known.loading;
        useGrossStiffness(state_);
        for (std::size_t p = 0; p < state_.points.size(); ++p)
            state_.points[p].firstOrder = known.points[p];
        report_("Bemessung  I. Ord.");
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
            const float most = segment.section.limits().most;
            for (int p = segment.firstPoint; p <= segment.lastPoint(); ++p) {
                float& reinf = state_.points[p].secondOrder.reinf;
                const float wanted = reinf * 1.05f;
                raised = raised || wanted <= most;
                state_.history[p].floor = reinf;
                reinf = std::min(wanted, most);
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
        endedWithoutBest_ = bestPoints_.empty() && resultOfPoints() != CaseResult::NoSolution;
        if (bestPoints_.empty())
            return CaseResult::NoSolution;
        state_.points = std::move(bestPoints_);
        return CaseResult::BestPassTaken;
    }

    CaseResult resultOfPoints() const {
        const auto anywhere = [&](PointStatus status) {
            return std::ranges::any_of(state_.points, [&](const ResultPoint& point) {
                return point.firstOrder.status == status || point.secondOrder.status == status;
            });
        };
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
    bool endedWithoutBest_ = false; ///< at the pass limit, with no safe pass but every point designed
    bool reversed_;           ///< the imperfection of the plane that bends less acts against its first-order deflection
    float bestSteel_ = 1e20f; ///< m³ · percent
    std::vector<ResultPoint> bestPoints_;
    std::optional<FirstOrder>& firstOrder_; ///< of the case, once one of its solutions has it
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

/// What one load case is calculated from.
struct CaseInput {
    const Mesh& mesh;
    const LoadCase& loadCase;
    std::span<const Envelope> envelope;
    const StepReport& report;
    std::optional<FirstOrder>& firstOrder;
};

/// The case calculated in one sense of the imperfection of the plane that bends less.
struct Sensed {
    std::unique_ptr<Iteration> iteration;
    CaseResults results;
    bool reversed = false;
};

/// With at least the reinforcement of `floor` at each point. The envelope of the earlier load cases that the points
/// keep is the one given.
Sensed calculated(const CaseInput& input, bool reversed, std::span<const Envelope> floor) {
    auto iteration =
        std::make_unique<Iteration>(input.mesh, input.loadCase, floor, input.report, reversed, input.firstOrder);
    CaseResults results = iteration->run();
    for (std::size_t p = 0; p < results.points.size(); ++p)
        results.points[p].envelopeBefore = input.envelope[p];
    return {std::move(iteration), std::move(results), reversed};
}

/// The sense to be listed, and the other. The sense that needs more steel is listed. Where the other bends the column
/// further with less steel, it is calculated again with that steel at least, and listed where it still bends further:
/// its steel carries both senses.
std::pair<Sensed, Sensed> listedAndOther(const CaseInput& input, Sensed loaded, Sensed reversed) {
    const bool canMatter = reversedSenseCanMatter(input.mesh, input.loadCase, loaded.results);
    const bool reversedIsWorse = isWorse(reversed.results, loaded.results);
    Sensed& worse = reversedIsWorse ? reversed : loaded;
    Sensed& other = reversedIsWorse ? loaded : reversed;
    if (!canMatter || !isProved(worse.results.result) || !isProved(other.results.result) ||
        !bendsFurther(other.results, worse.results))
        return {std::move(worse), std::move(other)};
    if (!(summedSteel(worse.results) > (1 + mirrorNoise) * summedSteel(other.results)))
        return {std::move(other), std::move(worse)};
    Sensed bent = calculated(input, other.reversed, floorOf(worse.results, input.envelope));
    if (!isProved(bent.results.result))
        return {std::move(worse), std::move(other)};
    if (bendsFurther(bent.results, worse.results))
        return {std::move(bent), std::move(worse)};
    return {std::move(worse), std::move(bent)};
}

FootMoments footMoments(const CaseResults& results) {
    const OrderResult& foot = results.points.back().secondOrder;
    return {.my = foot.my, .mz = foot.mz};
}

/// Of a foot moment of each sense, the one of larger magnitude beyond what rounding leaves between mirrored results
/// and beyond 0.01 kNm; on a tie the listed sense's.
float governing(float listed, float other) {
    return std::abs(other) > (1 + mirrorNoise) * std::abs(listed) + 0.01f ? other : listed;
}

/// The foot moments of the other sense in the column that the listed steel builds, or why that column does not carry
/// it. A designed column's listed results are the stable equilibrium with their steel, so the other sense is solved on
/// the stable branch with that steel too, unless its own proven design has the same. Without a designed section the
/// steel changes nothing.
Carried otherFootAsBuilt(const Mesh& mesh, const CaseResults& listed, const Sensed& other) {
    const auto designed = [](const MeshSegment& segment) { return segment.section.isDesigned(); };
    std::vector<float> steel;
    bool sameSteel = true;
    for (std::size_t p = 0; p < listed.points.size(); ++p) {
        steel.push_back(listed.points[p].secondOrder.reinf);
        sameSteel = sameSteel && steel.back() == other.results.points.at(p).secondOrder.reinf;
    }
    if (sameSteel || !std::ranges::any_of(mesh.segments, designed))
        return {.foot = footMoments(other.results)};
    return other.iteration->footMomentsWith(steel);
}

/// A foundation is designed for the moment of larger magnitude in each plane, and its sign says which face it presses;
/// the first-order forces and the axial force are the same in both senses.
std::optional<FootMoments> footEnvelope(const CaseResults& listed, const FootMoments& theOther) {
    const FootMoments own = footMoments(listed);
    const FootMoments larger{.my = governing(own.my, theOther.my), .mz = governing(own.mz, theOther.mz)};
    return larger != own ? std::optional(larger) : std::nullopt;
}

/// The listed sense, whose steel does not carry the other sense of the imperfection: not proven, for the reason that
/// the other sense gives.
CaseResults unprovenBy(CaseResult shortfall, CaseResults listed) {
    listed.result = shortfall;
    listed.footEnvelope.reset();
    return listed;
}

}

CaseResults Kvttue(const Mesh& mesh, const LoadCase& loadCase, std::span<const Envelope> envelope,
                   const StepReport& report, Senses senses) {
    std::optional<FirstOrder> firstOrder;
    const CaseInput input{mesh, loadCase, envelope, report, firstOrder};
    Sensed loaded = calculated(input, false, envelope);
    if (!loaded.results.hasSecondOrder || !(mesh.model.imperfection > 0) || mesh.model.planeCode != PlaneCode::Both)
        return std::move(loaded.results);
    if (senses == Senses::WhereTheyCanMatter && !reversedSenseCanMatter(mesh, loadCase, loaded.results))
        return std::move(loaded.results);
    auto [listed, other] = listedAndOther(input, std::move(loaded), calculated(input, true, envelope));
    if (!isProved(listed.results.result) || !isProved(other.results.result))
        return std::move(listed.results);
    Carried carried = otherFootAsBuilt(mesh, listed.results, other);
    if (!carried.foot) {
        // More steel in sum is not more at every point: the listed sense is designed again with the steel of both.
        listed = calculated(input, listed.reversed, floorOf(other.results, floorOf(listed.results, envelope)));
        if (!isProved(listed.results.result))
            return std::move(listed.results);
        carried = otherFootAsBuilt(mesh, listed.results, other);
        if (!carried.foot)
            return unprovenBy(carried.shortfall, std::move(listed.results));
    }
    listed.results.footEnvelope = footEnvelope(listed.results, *carried.foot);
    return std::move(listed.results);
}

}
