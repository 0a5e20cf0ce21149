#pragma once

// Design by DIN 1045, with service loads and the global factor 1.75.

#include "beam/design/site.h"

#include <span>

namespace beam {

/// The longitudinal steel.
WithLeverArm<DinBending> Dinbie(const Site& site, float moment);

/// The stirrups; at a node that is no design section only the forces are recorded.
/// A section that cannot be designed at all fails like an overstressed one, with `noResult` as its tau_0.
DinShear Dinsch(const Site& site, Forces forces, float leverArm);

/// Levels the shear ranges of one combination's designed rows, from left to right: within a zone in which the shear
/// force keeps its sign the highest range holds. Then it marks the slabs that need no stirrups with continuous bars.
void Mxschb(const Model& model, std::span<DinShear> rows);

}
