#pragma once

// Design by the older ÖNORM, with service loads and one global safety factor. Stresses are in MN/m2, strains in per
// mille, and steel in cm2.

#include "beam/design/site.h"

namespace beam {

/// The longitudinal steel. A T section, whose flange lies at the bottom, is designed on its web under a sagging moment
/// and with its flange under a hogging one; the lever arm is that of the rectangle designed.
WithLeverArm<GlobalFactorBending> Oenbie(const Site& site, float moment);

/// The stirrups; `noResult` without a lever arm.
GlobalFactorShear Oensch(const Site& site, float shear, float leverArm);

}
