#pragma once

#include "column/analysis/results.h"
#include "column/section/shapes.h"
#include "column/section/stiffness.h"

namespace column {

/// In a section that is not symmetric about both axes the axial force and the one moment also curve it about the
/// other axis, whose M/κ then falls towards 0 where its own moment is slight. A field of such a secant acts as a
/// hinge and buckles the column although its section is stiff. An axis whose secant lies far below the modulus with
/// which the gross section stores the same work, E = (My κy + Mz κz) / (Iy κy² + Iz κz²), at most `modulus`, takes
/// that modulus instead, and its offset keeps its curvature: the equilibrium stays the same, the way to it does not
/// pass a hinge. `forces` are those of the point in which `stiffness` was found.
void liftCoupledAxis(section::Stiffness& stiffness, const OrderResult& forces, const section::SectionValues& gross,
                     float modulus);

}
