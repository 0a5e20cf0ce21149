#pragma once

// Design by ÖNORM B 4700, with design strengths. The forces are already factored.

#include "beam/design/site.h"

namespace beam {

/// The longitudinal steel.
PartialFactorBending O47BIE(const Site& site, float moment);

/// The stirrups. The bending design for the accompanying moment gives the tension steel and, in a haunch, the lever
/// arm with which the shear force is reduced.
PartialFactorShear O47SCH(const Site& site, Forces forces);

}
