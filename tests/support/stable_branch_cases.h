#pragma once

// Two cantilevers whose iteration may settle beyond the stable equilibrium, with the figures of the stable branch
// (the stable-branch reference with 24 elements; 48 elements move them by less than 1 %).
//
// Both: B 45, BSt 500, cover 0.05 m to the bar axes, 2 x 2 bars, 0.4 % to 9 % without the minimum of the statically
// required section, steel strain 5 per mille, load factor 1.75, own weight 25 kN/m³, no creep, bending in Z-X.

#include "support/column_models.h"

namespace support::columns {

/// 0.30 x 0.30 m, 4.10 m, V = 510 kN plus own weight, H = 2.37 kN, e0 = 0.0273 m.
ColumnPosition squareCantilever();
/// 0.40 m along y, 0.25 m along z, 4.65 m, V = 86 kN plus own weight, H = 1.58 kN, e0 = 0.031 m.
ColumnPosition thinCantilever();

struct StableBranchFigures {
    double leastSteel; ///< cm², the least steel that carries the factored loads on the stable branch
    double moment;     ///< kNm, at the foot of the stable equilibrium with that steel
    double tolerance;  ///< of both, as a share
};

/// The stable equilibrium with 5.50 cm² carries it at 78 kNm; 4.00 cm² lose it at 0.97 times the loads.
inline constexpr StableBranchFigures squareCantileverFigures{5.50, 78.0, 0.02};
/// The minimum of 4.00 cm² carries it at 32.3 kNm.
inline constexpr StableBranchFigures thinCantileverFigures{4.00, 32.3, 0.02};

}
