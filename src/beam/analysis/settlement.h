#pragma once

// On soil layers the bedding modulus of a segment is its soil pressure over its settlement under all pressures. The
// settlement iteration assumes pressures, derives the moduli, solves the beam and compares, until
//
//     max |p assumed - p solved| <= max |p solved| / 50
//
// holds for one bedding set. A segment together with the sub-segments that follow it is one footing on the soil.

#include "beam/analysis/uplift.h"
#include "beam/soil/layered_soil.h"

namespace beam {

inline constexpr int maxSettlementCycles = 100;

/// The footings of a beam; they are the same in all of its combinations.
std::vector<Footing> footingsOf(const ComputationModel& beam);

/// Solves every bedding set of a beam on the soil that was prepared for its footings. A soil that may pull is then
/// solved together with the beam, so that every footing deflects as much as it settles. When the uplift iteration
/// fails the work is begun anew, at last with one correction only. Throws `Stop` when the pressures do not settle.
SolvedCombination solveOnLayers(const ComputationModel& beam, const LayeredSoil& soil, UpliftMode mode,
                                const Progress& progress);

}
