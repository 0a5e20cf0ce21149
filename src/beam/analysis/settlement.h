#pragma once

// On soil layers the bedding modulus of a segment is its soil pressure over its settlement under all pressures. The
// settlement iteration assumes pressures, derives the moduli, solves the beam and compares, until
//
//     max |p assumed - p solved| <= max |p solved| / 50
//
// holds for one bedding set. A segment together with the sub-segments that follow it is one footing on the soil.

#include "beam/analysis/uplift.h"
#include "beam/soil/layered_soil.h"

#include <optional>

namespace beam {

inline constexpr int maxSettlementCycles = 100;

/// How often the full uplift pass may be renewed once the pressures have converged. Every pass leaves the contact
/// that it found in the model, so that a contact which holds takes at most two solutions in the next pass; one that
/// still moves after this many passes does not settle.
inline constexpr int maxConfirmingPasses = 10;

/// `Final`: the full uplift iteration had so little to do that the converged pressures still hold.
enum class SettlementPass { Failed, Unconfirmed, Final };

/// Renews the full uplift pass while it is unconfirmed and the pressures stay converged. Gives nothing when the
/// pass is still unconfirmed after `maxConfirmingPasses` renewals: the iteration has failed.
template <typename Renew, typename Converged>
std::optional<SettlementPass> confirmedPass(SettlementPass pass, Renew renew, Converged converged) {
    for (int renewed = 0; pass == SettlementPass::Unconfirmed && converged(); ++renewed) {
        if (renewed == maxConfirmingPasses)
            return std::nullopt;
        pass = renew();
    }
    return pass;
}

/// The footings of a beam; they are the same in all of its combinations.
std::vector<Footing> footingsOf(const ComputationModel& beam);

/// Solves every bedding set of a beam on the soil that was prepared for its footings. A soil that may pull is then
/// solved together with the beam, so that every footing deflects as much as it settles. When the uplift iteration
/// fails the work is begun anew, at last with one correction only. Throws `Stop` when the pressures on soil that
/// takes no tension do not settle.
SolvedCombination solveOnLayers(const ComputationModel& beam, const LayeredSoil& soil, UpliftMode mode,
                                const Progress& progress);

}
