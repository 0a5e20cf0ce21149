#include "column/analysis/tangent_stability.h"

#include "column/analysis/coupled_secant.h"
#include "column/analysis/stiffness_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

namespace column {
namespace {

/// Of the resultant moment, kNm: a section bent less is as good as unbent.
constexpr float unbentMoment = 5e-3f;
/// Of the resultant: the step h of each moment towards zero over which dκ/dM is taken, twice, as
/// dκ/dM ≈ (3 κ(M) − 4 κ(M − h) + κ(M − 2h)) / 2h. A foot designed for its moment carries no more, so the steps go
/// down; and a single chord κ(M) − κ(M − 2h) over a curve that softens as M grows overstated a cracked section's
/// tangent by up to 5 %, enough to keep a column that had passed its limit load.
constexpr float tangentStep = 0.025f;
/// Of the gross stiffness: a section whose secant keeps more is as good as linear, and the search of its strain state
/// leaves more noise in so short a step than the step changes.
constexpr float linearShare = 0.9f;

/// dM/dκ of each calculated plane, kNm², and last that of the direction in which the section is softest; nothing
/// where the secant holds.
using Tangents = std::array<std::optional<float>, 3>;

/// The moments and curvatures of a section about the axes of the calculated planes, each curvature with the sign of
/// its moment, and its secants as the fields take them.
struct Bending {
    std::array<float, 2> moment{};
    std::array<float, 2> curvature{};
    std::array<float, 2> secant{};
    section::PointHistory reached; ///< from which a search under a nearby load starts
};

float largestDeflection(const PlaneSolution& solution) {
    float largest = 0;
    for (const PlanePoint& point : solution.points)
        largest = std::max(largest, std::abs(point.deflection));
    return largest;
}

class TangentCheck {
public:
    TangentCheck(const CaseState& state, const Loading& loading, std::span<const float> steel,
                 const std::vector<std::vector<ElementState>>& fields, int fieldsPerElement,
                 const std::vector<PlaneSolution>& solutions, section::StiffnessRules rules,
                 std::span<const std::optional<section::Stiffness>> secants)
        : state_(state), mesh_(state.mesh), loading_(loading), steel_(steel), fields_(fields),
          fieldsPerElement_(fieldsPerElement), solutions_(solutions), rules_(rules), secants_(secants) {
        rules_.momentShare = 1e-4f;
    }

    std::optional<std::size_t> unstablePlane() const {
        const std::size_t planes = fields_.size();
        linearEnds_.assign(secants_.size(), false);
        bool anyCracked = false;
        mesh_.forEachElement([&](const MeshSegment& segment, int element, int point) {
            if (!segment.section.isDesigned())
                return;
            for (int end = 0; end <= fieldsPerElement_; ++end) {
                const std::size_t at = static_cast<std::size_t>(element * (fieldsPerElement_ + 1) + end);
                linearEnds_[at] = asGoodAsLinear(segment, at, forcesAt(segment, element, point, end));
                anyCracked = anyCracked || !linearEnds_[at];
            }
        });
        // With every section as good as linear the tangent chain is the secant chain, which has been solved stable.
        if (!anyCracked)
            return std::nullopt;
        const std::size_t bent = planes == 2 && largestDeflection(solutions_[1]) > largestDeflection(solutions_[0]);
        std::vector<std::vector<ElementState>> tangent = fields_;
        if (planes == 2)
            tangent.push_back(fields_[bent]);
        stiffen(tangent);
        for (std::size_t set = 0; set < tangent.size(); ++set) {
            const std::size_t plane = set < planes ? set : bent;
            if (!solveFields(mesh_, state_.planes[plane].plane, loading_, tangent[set], fieldsPerElement_).stable)
                return plane;
        }
        return std::nullopt;
    }

private:
    /// Each field takes the harmonic mean of the tangents at its ends, or of their secants where none is known.
    void stiffen(std::vector<std::vector<ElementState>>& tangent) const {
        std::vector<Tangents> ends(fieldsPerElement_ + 1);
        mesh_.forEachElement([&](const MeshSegment& segment, int element, int point) {
            if (!segment.section.isDesigned())
                return;
            for (int end = 0; end <= fieldsPerElement_; ++end) {
                const std::size_t at = static_cast<std::size_t>(element * (fieldsPerElement_ + 1) + end);
                ends[end] = linearEnds_[at] ? Tangents{}
                                            : tangentsAt(segment, forcesAt(segment, element, point, end), steel_[point],
                                                         lastState(at));
            }
            for (std::size_t set = 0; set < tangent.size(); ++set) {
                for (int f = 0; f < fieldsPerElement_; ++f) {
                    ElementState& field = tangent[set][element * fieldsPerElement_ + f];
                    const float secant = field.inertia * mesh_.modulus();
                    const float upper = ends[f][set].value_or(secant);
                    const float lower = ends[f + 1][set].value_or(secant);
                    field.inertia = upper + lower > 0 ? 2 * upper * lower / (upper + lower) / mesh_.modulus() : 0;
                }
            }
        });
    }

    OrderResult forcesAt(const MeshSegment& segment, int element, int point, int end) const {
        OrderResult forces = {.n = (loading_.axialForces[point] + loading_.axialForces[point + 1]) / 2};
        for (std::size_t plane = 0; plane < fields_.size(); ++plane)
            forces.*state_.planes[plane].plane.moment =
                solutions_[plane].points[element * fieldsPerElement_ + segment.number - 1 + end].moment;
        return forces;
    }

    /// Where the secant of the last round keeps EI ≥ `linearShare` · EI,gross in every calculated plane, the tangent
    /// is not searched: the secant holds there, as it would after the search.
    bool asGoodAsLinear(const MeshSegment& segment, std::size_t end, const OrderResult& forces) const {
        if (end >= secants_.size() || !secants_[end] || secants_[end]->status != section::StiffnessStatus::Found)
            return false;
        section::Stiffness secant = *secants_[end];
        if (fields_.size() == 2)
            liftCoupledAxis(secant, forces, segment.crossSection.values, mesh_.modulus());
        return std::ranges::all_of(state_.planes, [&](const PlaneState& planeState) {
            const Plane& plane = planeState.plane;
            return (secant.*plane.stiffness).rigidity >=
                   linearShare * mesh_.modulus() * segment.crossSection.values.*plane.inertia;
        });
    }

    /// The strain state of the end's last secant, where one was found: the search of its tangent starts there.
    section::PointHistory lastState(std::size_t end) const {
        if (end >= secants_.size() || !secants_[end] || secants_[end]->status != section::StiffnessStatus::Found)
            return {};
        return {.strains = secants_[end]->strains, .seed = secants_[end]->seed};
    }

    /// The strain search starts at `start`, a state under a nearby load, or at the uncracked state where that is nil.
    std::optional<Bending> bendingAt(const MeshSegment& segment, const OrderResult& forces, float steel,
                                     const section::PointHistory& start) const {
        const section::Forces loads = sectionForces(forces);
        section::Stiffness stiffness =
            crackedStiffness(segment.crossSection, materialsOf(mesh_.model), rules_, loads, steel, start);
        if (stiffness.status == section::StiffnessStatus::NotFound)
            return std::nullopt;
        Bending bending{.reached = {.strains = stiffness.strains, .seed = stiffness.seed}};
        // offset = My/EI − κy about y, κz − Mz/EI about z
        for (std::size_t plane = 0; plane < fields_.size(); ++plane) {
            const auto axis = state_.planes[plane].plane.stiffness;
            const bool aboutY = axis == &section::Stiffness::aboutY;
            const section::AxisStiffness& about = stiffness.*axis;
            bending.moment[plane] = aboutY ? loads.my : loads.mz;
            bending.curvature[plane] = aboutY ? loads.my / about.rigidity - about.curvatureOffset
                                              : about.curvatureOffset + loads.mz / about.rigidity;
        }
        if (fields_.size() == 2)
            liftCoupledAxis(stiffness, forces, segment.crossSection.values, mesh_.modulus());
        for (std::size_t plane = 0; plane < fields_.size(); ++plane)
            bending.secant[plane] = (stiffness.*state_.planes[plane].plane.stiffness).rigidity;
        return bending;
    }

    /// dκ of the first index over dM of the second, in the order of the calculated planes.
    using Compliance = std::array<std::array<float, 2>, 2>;

    /// The strain state searched anew under `forces` with `share` of both moments, started at `near`.
    std::optional<Bending> bendingEased(const MeshSegment& segment, const OrderResult& forces, float steel,
                                        const Bending& near, std::size_t plane, float share) const {
        OrderResult eased = forces;
        const auto moment = state_.planes[plane].plane.moment;
        eased.*moment -= std::copysign(share * std::hypot(forces.my, forces.mz), forces.*moment);
        return bendingAt(segment, eased, steel, near.reached);
    }

    /// Each moment eased on its own by one and two steps towards zero.
    std::optional<Compliance> complianceBySteps(const MeshSegment& segment, const OrderResult& forces, float steel,
                                                const Bending& at) const {
        const std::size_t planes = fields_.size();
        Compliance compliance{};
        for (std::size_t p = 0; p < planes; ++p) {
            const std::optional<Bending> once = bendingEased(segment, forces, steel, at, p, tangentStep);
            const std::optional<Bending> twice =
                once ? bendingEased(segment, forces, steel, *once, p, 2 * tangentStep) : std::nullopt;
            if (!twice)
                return std::nullopt;
            const float step = at.moment[p] - once->moment[p];
            for (std::size_t q = 0; q < planes; ++q)
                compliance[q][p] = (3 * at.curvature[q] - 4 * once->curvature[q] + twice->curvature[q]) / (2 * step);
        }
        return compliance;
    }

    /// A disc or an annulus answers the size of the resultant moment alone: turned at that size, its curvature turns
    /// with the moment, at the secant compliance κ/M. So only the size is stepped, along the moment m̂, and
    /// C = C_r·m̂·m̂ᵀ + κ/M·(I − m̂·m̂ᵀ) with C_r = dκ/dM.
    std::optional<Compliance> complianceOfDisc(const MeshSegment& segment, const OrderResult& forces, float steel,
                                               const Bending& at) const {
        std::array<std::optional<Bending>, 2> stepped;
        for (int steps = 1; steps <= 2; ++steps) {
            OrderResult eased = forces;
            const float share = 1 - static_cast<float>(steps) * tangentStep;
            eased.my *= share;
            eased.mz *= share;
            stepped[steps - 1] = bendingAt(segment, eased, steel, steps == 1 ? at.reached : stepped[0]->reached);
            if (!stepped[steps - 1])
                return std::nullopt;
        }
        const auto momentOf = [](const Bending& bending) { return std::hypot(bending.moment[0], bending.moment[1]); };
        const auto curvatureOf = [](const Bending& b) { return std::hypot(b.curvature[0], b.curvature[1]); };
        const float moment = momentOf(at);
        const float radial = (3 * curvatureOf(at) - 4 * curvatureOf(*stepped[0]) + curvatureOf(*stepped[1])) /
                             (2 * (moment - momentOf(*stepped[0])));
        const float secant = curvatureOf(at) / moment;
        Compliance compliance{};
        for (std::size_t q = 0; q < 2; ++q) {
            for (std::size_t p = 0; p < 2; ++p) {
                const float along = at.moment[q] / moment * at.moment[p] / moment;
                compliance[q][p] = radial * along + secant * ((p == q ? 1 : 0) - along);
            }
        }
        return compliance;
    }

    /// From the compliance C = dκ/dM: each plane takes 1 / C_pp, and where the other moment curves it too,
    /// 1 / (C_pp + |C_pq|), the edge of its Gershgorin disc, which holds the two planes apart on the safe side; the
    /// softest direction takes 1 / λmax(C). The secant holds where the section is unbent, not found or as good as
    /// linear, and where the compliance is not positive, which is a search that found another state. A cracked
    /// section's tangent lies below its secant.
    Tangents tangentsAt(const MeshSegment& segment, const OrderResult& forces, float steel,
                        const section::PointHistory& start) const {
        const float resultant = std::hypot(forces.my, forces.mz);
        const std::optional<Bending> at =
            resultant > unbentMoment ? bendingAt(segment, forces, steel, start) : std::nullopt;
        if (!at)
            return {};
        const std::size_t planes = fields_.size();
        const bool disc = planes == 2 && std::holds_alternative<section::Circle>(segment.crossSection.shape);
        const std::optional<Compliance> compliance =
            disc ? complianceOfDisc(segment, forces, steel, *at) : complianceBySteps(segment, forces, steel, *at);
        if (!compliance)
            return {};
        const Compliance& c = *compliance;
        const float coupling = planes == 2 ? (c[0][1] + c[1][0]) / 2 : 0.0f;
        Tangents tangents;
        for (std::size_t p = 0; p < planes; ++p) {
            const float gross = mesh_.modulus() * segment.crossSection.values.*state_.planes[p].plane.inertia;
            if (at->secant[p] < linearShare * gross && c[p][p] > 0)
                tangents[p] = std::min(1 / c[p][p], at->secant[p]);
        }
        if (planes == 2 && tangents[0] && tangents[1]) {
            const float mean = (c[0][0] + c[1][1]) / 2;
            const float half = (c[0][0] - c[1][1]) / 2;
            tangents[2] = std::min({1 / (mean + std::hypot(half, coupling)), *tangents[0], *tangents[1]});
            for (std::size_t p = 0; p < planes; ++p)
                tangents[p] = std::min(*tangents[p], 1 / (c[p][p] + std::abs(coupling)));
        }
        return tangents;
    }

    const CaseState& state_;
    const Mesh& mesh_;
    const Loading& loading_;
    std::span<const float> steel_;
    const std::vector<std::vector<ElementState>>& fields_;
    int fieldsPerElement_;
    const std::vector<PlaneSolution>& solutions_;
    section::StiffnessRules rules_;
    std::span<const std::optional<section::Stiffness>> secants_;
    mutable std::vector<bool> linearEnds_; ///< of each field end, as `secants_`
};

}

std::optional<std::size_t> planeUnstableByTangent(const CaseState& state, const Loading& loading,
                                                  std::span<const float> steel,
                                                  const std::vector<std::vector<ElementState>>& fields,
                                                  int fieldsPerElement, const std::vector<PlaneSolution>& solutions,
                                                  const section::StiffnessRules& rules,
                                                  std::span<const std::optional<section::Stiffness>> secants) {
    return TangentCheck(state, loading, steel, fields, fieldsPerElement, solutions, rules, secants).unstablePlane();
}

}
