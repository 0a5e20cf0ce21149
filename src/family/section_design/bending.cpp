/*
 * Finds the longitudinal steel of a section in bending from the strains at its ultimate limit.
 * Laengsbewehrung first checks the task, then lets BentSection turn the section so that both signs
 * of the moment share one calculation. The depth of the compression zone is searched between zero
 * and the deepest one allowed; a moment beyond that limit is carried by an added couple of steel
 * forces. The areas are turned back to top and bottom at the end.
 */
#include "family/section_design/bending.h"

#include "base/numbers.h"
#include "family/section_design/standards.h"

#include <algorithm>
#include <cmath>

namespace family {

namespace {

/// A smaller moment is a rounding error and stretches no face, kNm.
constexpr double leastMoment = 0.005;

/// Enough halvings to find x/d to single precision, also when it is as small as 0.001.
constexpr int halvings = 36;

/// The force of compressed concrete and its moment about the neutral axis.
struct Resultant {
    double force = 0;
    double moment = 0;
};

/// Per unit of width and strength, for a zone of depth `depth` whose strain falls from `edgeStrain` to zero.
Resultant stressBlock(double depth, double edgeStrain) {
    using base::square;
    // Parts beyond the neutral axis come here with a negative depth and count as nothing, since
    // concrete in tension carries no force.
    if (depth <= 0)
        return {};
    const double ratio = edgeStrain / concretePeakStrain;
    // The edge has not passed the peak, so the stress is a parabola throughout. Both formulas meet
    // at a ratio of 1, with a force of 2/3 and a moment of 5/12 for unit depth. At a strain of
    // 0.0035 the ratio is 1.75 and the force 0.81.
    if (ratio <= 1)
        return {depth * (ratio - square(ratio) / 3), square(depth) * (2 * ratio / 3 - square(ratio) / 4)};
    return {depth * (1 - 1 / (3 * ratio)), square(depth) * (0.5 - 1 / (12 * square(ratio)))};
}

/// The section at its ultimate limit, with a given depth of the compression zone. All values are positive.
struct UltimateState {
    double depthRatio = 0;
    double concreteStrain = 0;
    double steelStrain = 0;
    double concreteForce = 0;
    double moment = 0; ///< of the concrete about the tension steel
};

/// The section turned so that depths are measured from its compressed face.
class BentSection {
public:
    // Keeps a reference to the task, which must outlive this object. With a positive or zero
    // moment the top is compressed, so the depth runs from there to the bottom steel; a negative
    // moment swaps the faces.
    explicit BentSection(const BendingTask& task)
        : task_(task), isSagging_(task.moment >= 0), concreteLimit_(std::abs(task.concreteLimitStrain)),
          depth_(task.section.height - (isSagging_ ? task.bottomCover : task.topCover)),
          compressionCover_(isSagging_ ? task.topCover : task.bottomCover) {}

    double depth() const { return depth_; }
    double compressionCover() const { return compressionCover_; }

    SteelAreas byFace(double tension, double compression) const {
        return {static_cast<float>(isSagging_ ? compression : tension),
                static_cast<float>(isSagging_ ? tension : compression)};
    }

    double steelStress(double strain) const {
        return std::min<double>(steelElasticity() * strain, task_.steelStrength);
    }

    /// The deepest compression zone that the standard allows.
    UltimateState limitState() const {
        const bool isDin = task_.standard == Standard::Din1045;
        const double leastStrain = isDin ? din1045::leastSteelStrain : task_.steelStrength / steelElasticity();
        // Follows from the straight strain line: x/d = concrete strain / (concrete strain + steel
        // strain). For DIN 1045 with 0.0035 this is 0.0035 / 0.0065 = 0.54. For B 4700 with a
        // steel strength of 500000 it is 0.0035 / 0.006 = 0.58, or 0.45 if the section is to stay
        // ductile.
        const double ratio = concreteLimit_ / (concreteLimit_ + leastStrain);
        return stateAt(!isDin && task_.keepDuctile ? std::min(ratio, b4700::ductileDepthRatio) : ratio);
    }

    /// The state that carries `moment`, which is at most that of `limit`. The moment grows with x/d.
    UltimateState stateCarrying(double moment, const UltimateState& limit) const {
        double low = 0;
        double high = limit.depthRatio;
        for (int i = 0; i < halvings; ++i) {
            const double middle = (low + high) / 2;
            (stateAt(middle).moment < moment ? low : high) = middle;
        }
        // The upper end carries at least the moment, up to rounding. It also stays above zero
        // without a moment, which keeps the divisions by the zone's depth and by the concrete
        // force defined.
        return stateAt(high);
    }

private:
    double steelElasticity() const {
        return task_.standard == Standard::Din1045 ? din1045::steelElasticity : b4700::steelElasticity;
    }

    UltimateState stateAt(double ratio) const {
        // Whichever material reaches its limit first governs. With a steel limit of 0.005, x/d =
        // 0.2 gives an edge strain of 0.00125 with the steel at its limit; x/d = 0.5 would give
        // 0.005, so the concrete's 0.0035 governs. The ratio must lie strictly between 0 and 1.
        const double edgeStrain = std::min(concreteLimit_, task_.steelLimitStrain * ratio / (1 - ratio));
        const double zone = ratio * depth_;
        // The block of the zone deeper than `depth`, with the strain reduced along the straight
        // line to that level.
        const auto below = [&](double depth) { return stressBlock(zone - depth, edgeStrain * (zone - depth) / zone); };

        const CrossSection& section = task_.section;
        // The flange lies at the bottom: at the far side for a sagging moment, at the compressed
        // face for a hogging one.
        const double flangeStart = isSagging_ ? section.height - section.flangeThickness : 0;
        const Resultant web = below(0);
        const Resultant fromFlange = below(flangeStart);
        const Resultant pastFlange = below(flangeStart + section.flangeThickness);
        const auto total = [&](double Resultant::*value) {
            // The overhang's share is the block from the flange's start minus the block past its
            // end. The moments may be subtracted because they all refer to the same neutral axis.
            const double overhang = section.overhang() * (fromFlange.*value - pastFlange.*value);
            return std::abs(task_.concreteStrength) * (section.webWidth() * web.*value + overhang);
        };

        const double force = total(&Resultant::force);
        // The moment is shifted from the neutral axis to the tension steel by adding the force
        // times the distance between the two.
        return {.depthRatio = ratio,
                .concreteStrain = edgeStrain,
                .steelStrain = edgeStrain * (1 - ratio) / ratio,
                .concreteForce = force,
                .moment = total(&Resultant::moment) + force * (depth_ - zone)};
    }

    const BendingTask& task_;
    bool isSagging_;
    double concreteLimit_;
    double depth_;
    double compressionCover_;
};

// The larger ratio governs: 1220 / 400000 = 0.00305 at a strength of 400000, but 0.0028 at 500000.
// It applies to the web's width and the full height, without the overhang.
double minimumTensionSteel(const BendingTask& task) {
    if (task.standard == Standard::Din1045 || std::abs(task.moment) < leastMoment)
        return 0;
    const double ratio = std::max(b4700::minimumSteelStress / task.steelStrength, b4700::minimumSteelRatio);
    return ratio * task.section.webWidth() * task.section.height;
}

// Overwrites the areas but keeps the other values of a result passed in, so a late failure still
// reports x/d, lever arm and limit moment.
BendingResult failed(BendingStatus status, BendingResult result = {}) {
    result.status = status;
    result.required = result.withMinimum = {unbuildableArea, unbuildableArea};
    return result;
}

BendingStatus check(const BendingTask& task) {
    const bool coversFit =
        task.topCover >= 0 && task.bottomCover >= 0 && task.topCover + task.bottomCover <= task.section.height;
    // The covers may add up to the full height, so the depth is tested too: it depends on the
    // moment's sign and is zero when the tension cover equals the height.
    if (!task.section.isValid() || !coversFit || BentSection(task).depth() <= 0)
        return BendingStatus::InvalidSection;
    const bool hasMaterials = task.concreteStrength != 0 && task.steelStrength > 0 && task.concreteLimitStrain != 0 &&
                              task.steelLimitStrain > 0;
    return hasMaterials ? BendingStatus::Designed : BendingStatus::InvalidMaterial;
}

}

BendingResult Laengsbewehrung(const BendingTask& task) {
    if (const BendingStatus status = check(task); status != BendingStatus::Designed)
        return failed(status);

    const BentSection section(task);
    const double moment = std::abs(task.moment);
    const UltimateState limit = section.limitState();
    const UltimateState state = moment < limit.moment ? section.stateCarrying(moment, limit) : limit;
    BendingResult result{.depthRatio = static_cast<float>(state.depthRatio),
                         .leverArm = static_cast<float>(state.moment / state.concreteForce),
                         .steelStrain = static_cast<float>(1000 * state.steelStrain),
                         .limitMoment = static_cast<float>(limit.moment)};

    // Up to the limit the steel balances the concrete's force, which is the moment over its lever
    // arm. Any excess is added below.
    double tensionForce = std::min(moment, limit.moment) / result.leverArm;
    double compressionSteel = 0;
    if (moment > limit.moment) {
        // A couple of steel forces carries the rest.
        const double strain =
            limit.concreteStrain * (1 - section.compressionCover() / (limit.depthRatio * section.depth()));
        // The strain at the compression steel is zero or less when its cover reaches the neutral
        // axis, so it could not take up a compressive force.
        if (strain <= 0)
            return failed(BendingStatus::NoCompressionSteel, result);
        // For example, 50 kNm above the limit with 0.4 m between the steel layers adds 125 kN to
        // both.
        const double coupleForce = (moment - limit.moment) / (section.depth() - section.compressionCover());
        tensionForce += coupleForce;
        compressionSteel = coupleForce / section.steelStress(strain);
    }

    const double tensionSteel = tensionForce / section.steelStress(state.steelStrain);
    result.required = section.byFace(tensionSteel, compressionSteel);
    result.withMinimum = section.byFace(std::max(tensionSteel, minimumTensionSteel(task)), compressionSteel);

    // Measures the required steel, before the minimum is applied. B 4700 discards the areas, while
    // DIN 1045 keeps them and only marks the result.
    if (tensionSteel + compressionSteel > greatestSteelRatio * task.section.area()) {
        if (task.standard == Standard::B4700)
            return failed(BendingStatus::TooMuchSteel, result);
        result.status = BendingStatus::OverReinforced;
    }
    return result;
}

}
