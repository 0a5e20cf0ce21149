#pragma once

// Design by the older ÖNORM, with service loads and one global safety factor. Stresses are in MN/m2, strains in per
// mille, and steel in cm2.

#include "beam/design/site.h"

namespace beam {

/// The longitudinal steel. A T section under a positive moment is designed as its flange alone.
WithLeverArm<GlobalFactorBending> Oenbie(const Site& site, float moment);

/// The stirrups; `noResult` without a lever arm.
GlobalFactorShear Oensch(const Site& site, float shear, float leverArm);

}
