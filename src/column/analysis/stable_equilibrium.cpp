#include "column/analysis/stable_equilibrium.h"

#include "column/analysis/coupled_secant.h"
#include "column/analysis/imperfection.h"
#include "column/analysis/stiffness_pass.h"
#include "column/analysis/tangent_stability.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace column {
namespace {

constexpr int leastFieldsPerSegment = 8;
/// Each rough field is cut into so many precise ones. Where the steel yields the curvature peaks at the foot, and the
/// mean of a field's ends overstates it: with 16 fields a column close to its limit bent 7 % further than the column
/// itself, with 32 it is within 0.5 %.
constexpr int refinement = 4;
constexpr int roundLimit = 200;
/// Of the largest moment, and kNm: the moments settle when no round changes any of them by more.
constexpr float settledShare = 2e-3f;
constexpr float settledMoment = 5e-3f;
constexpr float leastStep = 0.125f;
/// Of the largest moment: a field whose moments have changed by less keeps its secant stiffness.
constexpr float reuseShare = 5e-4f;

int fieldsPerElement(const Mesh& mesh) {
    int fields = 1;
    for (const MeshSegment& segment : mesh.segments)
        fields = std::max(fields, (leastFieldsPerSegment + segment.elements - 1) / segment.elements);
    return fields;
}

class SecantPath {
public:
    SecantPath(const CaseState& state, const Loading& loading, std::span<const float> steel,
               const SettledFilter& worthProving)
        : state_(state), mesh_(state.mesh), loading_(loading), steel_(steel), worthProving_(worthProving),
          fieldsPerElement_(fieldsPerElement(mesh_)) {
        for (const PlaneState& planeState : state.planes)
            fields_.push_back(uncrackedFields(planeState));
        secants_.resize(mesh_.elementCount * (fieldsPerElement_ + 1));
        shapeImperfection();
    }

    /// A section that falls short of its forces on the way may still carry those of the equilibrium, so only the
    /// settled state decides.
    EquilibriumSearch run() {
        std::vector<PlaneSolution> before;
        bool carried = true;
        int firstRound = 0;
        for (int round = 0; round < roundLimit; ++round) {
            std::vector<PlaneSolution> solutions;
            for (std::size_t plane = 0; plane < fields_.size(); ++plane) {
                solutions.push_back(
                    solveFields(mesh_, state_.planes[plane].plane, loading_, fields_[plane], fieldsPerElement_));
                if (!solutions.back().stable || runsAway(solutions.back()))
                    return unstable(state_.planes[plane].plane);
            }
            if (round > firstRound && settled(before, solutions)) {
                if (!carried)
                    return {.shortfall = Shortfall::Overloaded};
                if (precise_)
                    return proven(solutions);
                refine();
                firstRound = round + 1;
                continue;
            }
            carried = takeSecants(solutions);
            before = std::move(solutions);
        }
        return unstable(mostDeflected(before));
    }

private:
    EquilibriumSearch proven(const std::vector<PlaneSolution>& solutions) const {
        StableEquilibrium equilibrium = equilibriumOf(solutions);
        if (!worthProving_ || worthProving_(equilibrium)) {
            std::vector<std::optional<section::Stiffness>> secants;
            for (const std::optional<Secant>& secant : secants_)
                secants.push_back(secant ? std::optional(secant->stiffness) : std::nullopt);
            if (const std::optional<std::size_t> plane = planeUnstableByTangent(
                    state_, loading_, steel_, fields_, fieldsPerElement_, solutions, rules_, secants))
                return unstable(state_.planes[*plane].plane);
        }
        return {.found = std::move(equilibrium)};
    }

    /// Until the column has settled, its fields are longer and its sections meet their moments roughly; then each
    /// field is cut into `refinement`, keeping its stiffness, and the sections meet their moments closely.
    void refine() {
        const std::vector<std::vector<ElementState>> coarse = std::exchange(fields_, {});
        fieldsPerElement_ *= refinement;
        for (const PlaneState& planeState : state_.planes)
            fields_.push_back(uncrackedFields(planeState));
        shapeImperfection();
        for (std::size_t plane = 0; plane < fields_.size(); ++plane) {
            for (std::size_t field = 0; field < fields_[plane].size(); ++field) {
                const ElementState& whole = coarse[plane][field / refinement];
                fields_[plane][field].inertia = whole.inertia;
                fields_[plane][field].addedCurvature = whole.addedCurvature;
            }
        }
        precise_ = true;
        rules_ = preciseStiffnessRules(mesh_.model);
        secants_.assign(mesh_.elementCount * (fieldsPerElement_ + 1), std::nullopt);
        lastChanges_.clear();
        largestChanges_.clear();
    }

    std::vector<ElementState> uncrackedFields(const PlaneState& planeState) const {
        std::vector<ElementState> fields;
        mesh_.forEachElement([&](const MeshSegment& segment, int element, int) {
            const float inertia = segment.crossSection.values.*planeState.plane.inertia;
            fields.insert(fields.end(), fieldsPerElement_,
                          {.inertia = inertia, .preInclination = planeState.elements[element].preInclination});
        });
        return fields;
    }

    /// Where the imperfection follows the first-order deflection, that is straight only along an element's chord.
    /// Within each element the fields take the shape of the deflection, and the element keeps its inclination as a
    /// whole. Each plane is scaled to the full amplitude, as the iteration takes it.
    void shapeImperfection() {
        const float amplitude = mesh_.model.imperfection;
        std::vector<std::vector<float>> shapes;
        for (std::size_t plane = 0; plane < fields_.size(); ++plane) {
            const auto deflection = state_.planes[plane].plane.deflection;
            if (imperfectionShape(state_.points, deflection, amplitude) != ImperfectionShape::FirstOrder)
                continue;
            const float scale =
                firstOrderScale(state_.points, deflection, amplitude) * state_.planes[plane].imperfectionSense;
            if (scale == 0)
                continue;
            if (shapes.empty())
                shapes = firstOrderShapes();
            curveFields(fields_[plane], shapes[plane], scale);
        }
    }

    /// The first-order deflection of each plane at the ends of the fields.
    std::vector<std::vector<float>> firstOrderShapes() const {
        const Loading firstOrder = {loading_.loads, Cycle::FirstOrder, loading_.axialForces};
        std::vector<std::vector<float>> shapes;
        for (std::size_t plane = 0; plane < fields_.size(); ++plane) {
            std::vector<ElementState> straight = fields_[plane];
            for (ElementState& field : straight)
                field.preInclination = 0;
            const PlaneSolution solution =
                solveFields(mesh_, state_.planes[plane].plane, firstOrder, straight, fieldsPerElement_);
            shapes.emplace_back();
            for (const PlanePoint& point : solution.points)
                shapes.back().push_back(point.deflection);
        }
        return shapes;
    }

    void curveFields(std::vector<ElementState>& fields, const std::vector<float>& shape, float scale) const {
        mesh_.forEachElement([&](const MeshSegment& segment, int element, int) {
            const int upper = fieldPoint(segment, element);
            const float elementSlope = (shape[upper] - shape[upper + fieldsPerElement_]) / segment.elementLength;
            const float fieldLength = segment.elementLength / static_cast<float>(fieldsPerElement_);
            for (int f = 0; f < fieldsPerElement_; ++f) {
                const float fieldSlope = (shape[upper + f] - shape[upper + f + 1]) / fieldLength;
                fields[element * fieldsPerElement_ + f].preInclination += scale * (fieldSlope - elementSlope);
            }
        });
    }

    static EquilibriumSearch unstable(const Plane& plane) {
        return {.shortfall = Shortfall::Unstable, .unstablePlane = plane.unstable};
    }

    /// A head that deflects farther than a fifth of the column has left any state that concrete could carry, and a
    /// system of equations that is all but singular can give such values without showing a negative pivot.
    bool runsAway(const PlaneSolution& solution) const {
        const float length = mesh_.length(1, mesh_.model.segmentCount());
        return std::ranges::any_of(
            solution.points, [&](const PlanePoint& point) { return !(std::abs(point.deflection) < 0.2f * length); });
    }

    const Plane& mostDeflected(const std::vector<PlaneSolution>& solutions) const {
        std::size_t most = 0;
        float largest = -1;
        for (std::size_t plane = 0; plane < solutions.size(); ++plane) {
            for (const PlanePoint& point : solutions[plane].points) {
                if (std::abs(point.deflection) > largest) {
                    largest = std::abs(point.deflection);
                    most = plane;
                }
            }
        }
        return state_.planes[most].plane;
    }

    /// Also slows the steps down while the moments swing: a field that cracks in one round and closes in the next
    /// would never settle otherwise.
    bool settled(const std::vector<PlaneSolution>& before, const std::vector<PlaneSolution>& now) {
        float largest = 0;
        float change = 0;
        double swing = 0; // the changes of this round times those of the round before
        std::vector<float> changes;
        for (std::size_t plane = 0; plane < now.size(); ++plane) {
            for (std::size_t p = 0; p < now[plane].points.size(); ++p) {
                const float moment = now[plane].points[p].moment;
                changes.push_back(moment - before[plane].points[p].moment);
                largest = std::max(largest, std::abs(moment));
                change = std::max(change, std::abs(changes.back()));
                if (!lastChanges_.empty())
                    swing += static_cast<double>(changes.back()) * lastChanges_[changes.size() - 1];
            }
        }
        // Near the limit of the column the moments creep up by a ratio ρ close to 1 from round to round, and what
        // remains is change · ρ / (1 − ρ). ρ is taken over two rounds, as the section searches leave some noise.
        largestChanges_.push_back(change);
        const std::size_t rounds = largestChanges_.size();
        const float earlier = rounds > 2 ? largestChanges_[rounds - 3] : 0;
        const float ratio = rounds <= 2 ? 1 : earlier > 0 ? std::sqrt(change / earlier) : 0;
        const float tolerance = settledShare * largest + settledMoment;
        const bool done = change <= tolerance && ratio < 1 && change * ratio / (1 - ratio) <= tolerance;
        if (swing < 0)
            step_ = std::max(step_ / 2, leastStep);
        lastChanges_ = std::move(changes);
        return done;
    }

    /// The place of the field's upper end among the points of a plane solution.
    int fieldPoint(const MeshSegment& segment, int element) const {
        return element * fieldsPerElement_ + segment.number - 1;
    }

    /// Gives the fields of every designed element the stiffness of the element's sections at their ends, with its steel
    /// and its axial force. A field's curvature is the mean of those at its ends, which the secant stiffness of a
    /// middle would miss where the section yields. False where a section does not carry its forces.
    bool takeSecants(const std::vector<PlaneSolution>& solutions) {
        float largest = 0;
        for (const PlaneSolution& solution : solutions) {
            for (const PlanePoint& point : solution.points)
                largest = std::max(largest, std::abs(point.moment));
        }
        bool carried = true;
        std::vector<section::Stiffness> ends(fieldsPerElement_ + 1);
        mesh_.forEachElement([&](const MeshSegment& segment, int element, int point) {
            if (!segment.section.isDesigned())
                return;
            for (int end = 0; end <= fieldsPerElement_; ++end) {
                OrderResult forces = {.n = (loading_.axialForces[point] + loading_.axialForces[point + 1]) / 2};
                for (std::size_t plane = 0; plane < solutions.size(); ++plane)
                    forces.*state_.planes[plane].plane.moment = momentAt(solutions, plane, segment, element, end);
                ends[end] = secantAt(segment, element * (fieldsPerElement_ + 1) + end, forces, steel_[point],
                                     reuseShare * largest);
                if (fields_.size() == 2)
                    liftCoupledAxis(ends[end], forces, segment.crossSection.values, mesh_.modulus());
                carried = carried && ends[end].status == section::StiffnessStatus::Found;
            }
            for (std::size_t plane = 0; plane < fields_.size(); ++plane)
                stiffenFields(solutions, plane, segment, element, ends);
        });
        return carried;
    }

    float momentAt(const std::vector<PlaneSolution>& solutions, std::size_t plane, const MeshSegment& segment,
                   int element, int end) const {
        return solutions[plane].points[fieldPoint(segment, element) + end].moment;
    }

    /// With the chain's curvature κ = offset − M/EI at each end: the field's EI is the harmonic mean of its ends' and
    /// its offset makes its mean curvature the mean of theirs.
    void stiffenFields(const std::vector<PlaneSolution>& solutions, std::size_t plane, const MeshSegment& segment,
                       int element, const std::vector<section::Stiffness>& ends) {
        const Plane& which = state_.planes[plane].plane;
        for (int f = 0; f < fieldsPerElement_; ++f) {
            const section::AxisStiffness& upper = ends[f].*which.stiffness;
            const section::AxisStiffness& lower = ends[f + 1].*which.stiffness;
            const float upperMoment = which.rotationSign * momentAt(solutions, plane, segment, element, f);
            const float lowerMoment = which.rotationSign * momentAt(solutions, plane, segment, element, f + 1);
            const float rigidity = 2 * upper.rigidity * lower.rigidity / (upper.rigidity + lower.rigidity);
            const float meanCurvature = (upper.curvatureOffset - upperMoment / upper.rigidity + lower.curvatureOffset -
                                         lowerMoment / lower.rigidity) /
                                        2;
            const float offset = meanCurvature + (upperMoment + lowerMoment) / 2 / rigidity;
            ElementState& field = fields_[plane][element * fieldsPerElement_ + f];
            field.inertia += (rigidity / mesh_.modulus() - field.inertia) * step_;
            field.addedCurvature += (offset - field.addedCurvature) * step_;
        }
    }

    /// The secant stiffness at an end of a field, searched anew only once its moments have moved by more than
    /// `tolerance`.
    const section::Stiffness& secantAt(const MeshSegment& segment, int end, const OrderResult& forces, float steel,
                                       float tolerance) {
        std::optional<Secant>& known = secants_[end];
        if (known && std::abs(known->forces.my - forces.my) <= tolerance &&
            std::abs(known->forces.mz - forces.mz) <= tolerance)
            return known->stiffness;
        known = Secant{forces, crackedStiffness(segment.crossSection, materialsOf(mesh_.model), rules_,
                                                sectionForces(forces), steel)};
        return known->stiffness;
    }

    /// The results at the points of the column, which are the upper ends of the elements and the segments' feet.
    StableEquilibrium equilibriumOf(const std::vector<PlaneSolution>& solutions) const {
        StableEquilibrium equilibrium;
        for (const MeshSegment& segment : mesh_.segments) {
            for (int k = 0; k <= segment.elements; ++k) {
                const int p = segment.firstPoint + k;
                const int at = fieldPoint(segment, segment.firstElement) + k * fieldsPerElement_;
                OrderResult result = {.n = loading_.axialForces[p], .reinf = steel_[p]};
                for (std::size_t plane = 0; plane < solutions.size(); ++plane) {
                    const Plane& which = state_.planes[plane].plane;
                    const PlanePoint& solved = solutions[plane].points[at];
                    result.*which.moment = solved.moment;
                    result.*which.shear = solved.shear;
                    result.*which.deflection = solved.deflection;
                }
                equilibrium.points.push_back(result);
            }
        }
        return equilibrium;
    }

    const CaseState& state_;
    const Mesh& mesh_;
    const Loading& loading_;
    std::span<const float> steel_;
    const SettledFilter& worthProving_;
    int fieldsPerElement_;
    std::vector<std::vector<ElementState>> fields_; ///< for each calculated plane
    struct Secant {
        OrderResult forces;
        section::Stiffness stiffness;
    };
    std::vector<std::optional<Secant>> secants_; ///< the last of each field
    bool precise_ = false;
    section::StiffnessRules rules_ = stiffnessRulesOf(mesh_.model);
    float step_ = 1;                    ///< the share of the way to the new stiffness that a round goes
    std::vector<float> lastChanges_;    ///< of the moments in the round before, plane after plane
    std::vector<float> largestChanges_; ///< of each round
};

}

EquilibriumSearch findStableEquilibrium(const CaseState& state, const Loading& loading, std::span<const float> steel,
                                        const SettledFilter& worthProving) {
    return SecantPath(state, loading, steel, worthProving).run();
}

}
