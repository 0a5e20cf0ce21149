/*
 * Designs vertical stirrups from the shear stress tau0 and the stress limits of the concrete.
 * Schubbewehrung_DIN looks up the limits, stops if tau0 exceeds the highest permitted one, and
 * otherwise returns the range together with the stirrups for all three ranges.
 */
#include "family/section_design/shear.h"

#include "base/numbers.h"
#include "family/section_design/standards.h"

#include <algorithm>
#include <cmath>

namespace family {

namespace {

using namespace din1045;

/// The limits of the strongest concrete that is no stronger than the given one.
const ShearLimits* limitsFor(float strength) {
    // Needs the table in ascending order. A strength of 20000 takes the row of 17500; one below
    // 10500 has no row and makes the task invalid.
    const auto stronger = std::ranges::upper_bound(shearLimits, std::abs(strength), {}, &ShearLimits::strength);
    return stronger == shearLimits.begin() ? nullptr : &*(stronger - 1);
}

}

DinShearResult Schubbewehrung_DIN(const DinShearTask& task) {
    const CrossSection& section = task.section;
    const ShearLimits* limits = limitsFor(task.concreteStrength);
    if (!section.isValid() || !(task.leverArm > 0) || !limits || !(task.stirrupStrength > 0))
        return {.status = ShearStatus::InvalidSection};

    const bool isSlab = section.kind == SectionKind::Strip;
    const bool hasRangeThree = !isSlab && section.height >= leastHeightForRangeThree;
    const float tau0 = std::abs(task.shear) / (section.webWidth() * task.leverArm);
    if (tau0 > (hasRangeThree ? limits->rangeThree : limits->rangeTwo))
        return {.status = ShearStatus::Overstressed, .tau0 = tau0};

    const float endOfRangeOne = isSlab ? slabThicknessFactor(section.height) * limits->staggeredSlab : limits->rangeOne;
    // With tau0 = 900 and a limit of 1800 the reduced stress is 450, above the least share of 360.
    // Beyond the limit the clamp returns tau0 itself.
    const float tau = std::clamp(base::square(tau0) / limits->rangeTwo, leastCoveredShare * tau0, tau0);
    const auto stirrupsFor = [&](float stress) {
        return stress * section.webWidth() * safetyFactor / task.stirrupStrength;
    };
    // Each comparison adds one, so the range is 1 to 3.
    return {.range = 1 + (tau0 > endOfRangeOne) + (tau0 > limits->rangeTwo),
            .tau0 = tau0,
            .tau = tau,
            .stirrups = {stirrupsFor(leastCoveredShare * tau0), stirrupsFor(tau), stirrupsFor(tau0)},
            .minimumStirrups = stirrupsFor(leastStirrupShare * tau0)};
}

}
