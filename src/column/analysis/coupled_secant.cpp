/*
 * Recovers the curvature about both axes from secant rigidity and offset, derives one shared
 * modulus from them, and raises in place a rigidity that lies too far below it. Both curvatures
 * must be taken before either axis is changed.
 */
#include "column/analysis/coupled_secant.h"

#include "column/analysis/case_state.h"

#include <algorithm>

namespace column {
namespace {

/// Below this share of the modulus that stores a section's work, an axis's secant comes from the other moment.
constexpr float coupledShare = 0.25f;

}

void liftCoupledAxis(section::Stiffness& stiffness, const OrderResult& result, const section::SectionValues& gross,
                     float modulus) {
    const section::Forces forces = sectionForces(result);
    section::AxisStiffness& y = stiffness.aboutY;
    section::AxisStiffness& z = stiffness.aboutZ;
    // The negated comparisons also catch NaN, which leaves the stiffness as it was.
    if (!(y.rigidity > 0) || !(z.rigidity > 0))
        return;
    const float curvatureY = forces.my / y.rigidity - y.curvatureOffset; // offset = My/EI − κy
    const float curvatureZ = z.curvatureOffset + forces.mz / z.rigidity; // offset = κz − Mz/EI
    const float work = forces.my * curvatureY + forces.mz * curvatureZ;
    const float workPerModulus = gross.inertiaY * curvatureY * curvatureY + gross.inertiaZ * curvatureZ * curvatureZ;
    if (!(work > 0) || !(workPerModulus > 0))
        return;
    const float shared = std::min(work / workPerModulus, modulus);
    if (y.rigidity < coupledShare * shared * gross.inertiaY) {
        y.rigidity = shared * gross.inertiaY;
        // Uses the rigidity just raised. With My = 10, curvature 0.02 and a rigidity going from
        // 100 to 1000, the offset goes from 0.08 to -0.01 and the curvature stays 0.02.
        y.curvatureOffset = forces.my / y.rigidity - curvatureY;
    }
    if (z.rigidity < coupledShare * shared * gross.inertiaZ) {
        z.rigidity = shared * gross.inertiaZ;
        z.curvatureOffset = curvatureZ - forces.mz / z.rigidity;
    }
}

}
