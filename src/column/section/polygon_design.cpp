// The design of rectangles and polygons. Both run the same search for the steel; they differ in their first estimate.

#include "column/section/design.h"
#include "column/section/elastic_bending.h"
#include "column/section/interaction_curve.h"
#include "column/section/plane_search.h"

#include <algorithm>

namespace column::section {
namespace {

/// kN that 1 cm² of steel carries per MN/m² of stress.
constexpr float forcePerStress = 0.1f;

struct Task {
    SearchPurpose purpose;
    const Polygon& shape;
    const Materials& materials;
    const DesignRules& rules;
    Forces load;

    [[nodiscard]] float maxSteel() const { return maxSteelPerArea * shape.values.area; }
    [[nodiscard]] float minSteel() const { return steelPerArea(rules.minimum) * shape.values.area; }
    [[nodiscard]] float concreteForce() const { return shape.values.area * materials.concreteStress(); }
    [[nodiscard]] float barScale(float steel) const { return steel / totalArea(shape.bars); }

    [[nodiscard]] ReinforcedPolygon sectionWith(float steel) const {
        return {shape, materials, rules.limits, rules.safety, barScale(steel)};
    }

    [[nodiscard]] bool isCentric() const {
        return load.moment() < leastEccentricity * std::abs(load.n) || load.moment() < leastMoment;
    }

    /// The steel for the axial force alone; negative when the concrete carries more than that.
    [[nodiscard]] float axialSteel() const {
        if (load.n >= 0)
            return load.n * rules.safety.ductile / materials.yieldStress() / forcePerStress;
        const float stress = std::min(materials.steelModulus * peakStrain / 1000, materials.yieldStress());
        return -(concreteForce() + load.n * rules.safety.brittle) / stress / forcePerStress;
    }

    /// A polygon is given the depths of the rectangle with the same radii of gyration.
    [[nodiscard]] bool minimumGoverns(float steel) const {
        const auto isSmall = [&](float moment, float inertia) {
            const float depth = std::sqrt(12 * inertia / shape.values.area);
            return std::abs(moment / load.n) <= compressionMemberEccentricity * depth;
        };
        return load.n < 0 && minSteel() > steel && isSmall(load.my, shape.values.inertiaY) &&
               isSmall(load.mz, shape.values.inertiaZ);
    }

    /// The minimum applies to the statically required section: the share of the whole that the load makes use of.
    [[nodiscard]] Design reducedMinimum(float capacity) const {
        return {minSteel() * load.n / capacity, DesignStatus::MinimumGoverns};
    }
};

Design failure(DesignStatus status) {
    return {0, status};
}

Design designed(float steel) {
    return {steel, steel < 0.001f ? DesignStatus::NoSteelNeeded : DesignStatus::Designed};
}

Design designForUniformStrain(const Task& task) {
    const float steel = std::max(task.axialSteel(), 0.0f);
    if (steel > task.maxSteel() - 0.01f)
        return failure(DesignStatus::MomentTooLarge);
    if (!task.minimumGoverns(steel))
        return designed(steel);
    const float steelForce = task.materials.yieldStress() * task.minSteel() * forcePerStress;
    return task.reducedMinimum(-(steelForce + task.concreteForce()) / task.rules.safety.brittle);
}

/// Whether the bars that a uniform strain calls for would put the resultant noticeably off the centroid.
bool barsActOffCentre(const Task& task) {
    const Corner centre = centroidOf(task.shape.bars);
    const float barForce = task.axialSteel() * task.materials.yieldStress() * forcePerStress;
    const float factor = task.load.n > 0 ? task.rules.safety.ductile : task.rules.safety.brittle;
    return barForce * std::hypot(centre.y, centre.z) > leastEccentricity * factor * std::abs(task.load.n);
}

/// The least steel, from `atLeast` on, whose interaction curve holds the load. Nothing when the most does not.
std::optional<float> bisectSteel(const Task& task, float atLeast) {
    const auto suffices = [&](float steel) { return carries(task.sectionWith(steel), task.load); };
    if (suffices(atLeast))
        return atLeast;
    if (!suffices(task.maxSteel()))
        return {};
    return Bracket{atLeast, task.maxSteel()}.narrowedTo(suffices, 0.002f, 0.005f).high;
}

/// Unsymmetric bars cannot all work at full stress under a centric force, so more steel is needed. A moment that is
/// hardly there has no direction to search for; the steel is bisected on the interaction curve instead.
Design designCentric(const Task& task) {
    const Design uniform = designForUniformStrain(task);
    if (!uniform.succeeded() || !barsActOffCentre(task))
        return uniform;
    const std::optional<float> steel = bisectSteel(task, uniform.steelArea);
    if (!steel)
        return failure(DesignStatus::AxialForceTooLarge);
    return *steel > uniform.steelArea ? designed(*steel) : uniform;
}

/// For the loads on which the secants go astray, mostly because the moment of an unsymmetric section does not turn
/// evenly with its neutral axis.
Design designByBisection(const Task& task) {
    const std::optional<float> steel = bisectSteel(task, 0);
    if (!steel)
        return failure(DesignStatus::MomentTooLarge);
    if (!task.minimumGoverns(*steel))
        return designed(*steel);
    return task.reducedMinimum(task.load.n * loadReserve(task.sectionWith(task.minSteel()), task.load));
}

/// Secants on the moment capacity as a function of the steel.
class SteelSearch {
public:
    explicit SteelSearch(const Task& task)
        : target_(task.load.moment()), axialSteel_(task.axialSteel()),
          maxSteel_(task.maxSteel()), bracket_{std::max(axialSteel_, 0.0f), maxSteel_} {}

    [[nodiscard]] float next(const Trial& trial, int trials) {
        bracket_.narrowRising(trial, target_);
        const float wanted = anchor_ ? laterStep(trial) : firstStep(trial);
        if (!anchor_ || trial.isAtLeastAsClose(*anchor_, target_))
            anchor_ = trial;

        const float steel = std::clamp(wanted, 0.0f, maxSteel_);
        if (steel >= axialSteel_)
            return steel;
        const auto count = static_cast<float>(trials);
        return axialSteel_ * (count + 0.01f) / count;
    }

private:
    /// With the steel of the axial force alone the section carries no moment.
    [[nodiscard]] float firstStep(const Trial& trial) const {
        const Trial centric{axialSteel_, 0};
        return trial.hasValueOf(centric) ? 0.9f * trial.x : trial.extrapolate(trial.slopeFrom(centric), target_);
    }

    [[nodiscard]] float laterStep(const Trial& trial) const {
        if (trial.hasValueOf(*anchor_))
            return bracket_.middle();
        return anchor_->extrapolate(trial.slopeFrom(*anchor_), target_);
    }

    float target_;
    float axialSteel_;
    float maxSteel_;
    Bracket bracket_;
    std::optional<Trial> anchor_;
};

Design applyMinimum(const Task& task, PlaneSearch& search, float steel) {
    if (!task.minimumGoverns(steel))
        return designed(steel);

    float depthRatio = search.plane().depthRatio;
    if (steel > 0)
        depthRatio *= task.minSteel() / steel;
    search.setBarScale(task.barScale(task.minSteel()));
    if (search.matchEccentricity(std::min(depthRatio, 1.0f)) != PlaneSearch::Outcome::Matched)
        return designByBisection(task);
    return task.reducedMinimum(search.reached().forces.n);
}

Design designForBending(const Task& task, float steel) {
    const float moment = task.load.moment();
    const float tolerance = task.purpose == SearchPurpose::RectangleDesign ? 0.01f : 0.001f;
    PlaneSearch search(task.purpose, task.sectionWith(steel), task.load);
    SteelSearch steelSearch(task);
    for (;;) {
        if (search.matchForce() != PlaneSearch::Outcome::Matched)
            return designByBisection(task);

        const float capacity = search.reached().moment;
        if (steel < 0.01f && capacity > moment - 0.01f)
            return applyMinimum(task, search, steel);
        if (steel > task.maxSteel() - 0.01f && capacity < moment + 0.01f)
            return failure(DesignStatus::MomentTooLarge);
        if (std::abs(capacity - moment) < 0.1f || matchesRelatively(capacity, task.load, tolerance))
            return applyMinimum(task, search, steel);

        steel = steelSearch.next({steel, capacity}, search.trials());
        search.setBarScale(task.barScale(steel));
    }
}

/// `bendingSteel` estimates what the moments alone need.
template <typename Estimate>
Design design(const Task& task, Estimate bendingSteel) {
    if (std::abs(task.load.n) < 0.01f && task.load.moment() < leastMoment)
        return failure(DesignStatus::NoForces);
    if (!task.shape.sound)
        return failure(DesignStatus::InvalidSection);
    if (task.axialSteel() > task.maxSteel())
        return failure(DesignStatus::AxialForceTooLarge);
    if (task.isCentric())
        return designCentric(task);

    const float estimate = bendingSteel(task.load) + 1.1f * std::max(task.axialSteel(), 0.0f);
    const bool capped = task.purpose == SearchPurpose::RectangleDesign || !std::isfinite(estimate);
    return designForBending(task, capped ? std::fmin(estimate, task.maxSteel()) : estimate);
}

/// The force in each bar when the bars alone carry `moment` over `span`, with `outerBars` in each outer row.
float barForce(float moment, float span, int outerBars, int rows) {
    if (moment == 0)
        return 0;
    const auto innerRows = static_cast<float>(rows - 2);
    const auto gaps = static_cast<float>(rows - 1);
    const float effectiveBars = static_cast<float>(outerBars) + innerRows * innerRows * innerRows / (3 * gaps * gaps);
    return std::abs(moment / (span * effectiveBars));
}

/// The largest stress, in MN/m², when the bars alone carry the moments elastically.
float largestBarStress(const std::vector<Bar>& bars, const Forces& load) {
    const Corner centre = centroidOf(bars);
    const Curvature gradient = elasticCurvature(barValues(bars), load);
    float largest = 0;
    for (const Bar& bar : bars) {
        const float stress = (bar.z - centre.z) * gradient.aboutY - (bar.y - centre.y) * gradient.aboutZ;
        largest = std::max(largest, std::abs(stress) / 1000);
    }
    return largest;
}

}

Design Rechtk(const Rectangle& rectangle, const Materials& materials, const DesignRules& rules, const Forces& forces) {
    return Rechtk(OutlinedRectangle(rectangle), materials, rules, forces);
}

Design Rechtk(const OutlinedRectangle& outlined, const Materials& materials, const DesignRules& rules,
              const Forces& forces) {
    const Rectangle& rectangle = outlined.rectangle;
    return design(
        {SearchPurpose::RectangleDesign, outlined.outline, materials, rules, forces}, [&](const Forces& load) {
            const float force = barForce(load.my, rectangle.barSpanZ, rectangle.barsAlongY, rectangle.barsAlongZ) +
                                barForce(load.mz, rectangle.barSpanY, rectangle.barsAlongZ, rectangle.barsAlongY);
            return force * static_cast<float>(rectangle.barCount()) / materials.yieldStress() / forcePerStress;
        });
}

Design Polyp(const Polygon& polygon, const Materials& materials, const DesignRules& rules, const Forces& forces) {
    return design({SearchPurpose::PolygonDesign, polygon, materials, rules, forces}, [&](const Forces& load) {
        return totalArea(polygon.bars) * largestBarStress(polygon.bars, load) / materials.yieldStress();
    });
}

}
