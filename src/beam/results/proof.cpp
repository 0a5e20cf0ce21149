/*
 * Decides whether a calculation counts as proved by searching its results for a failed uplift or a
 * failed design. Each kind of design record has its own overload of failed, and DesignFailure
 * applies the fitting one to all bending and shear records of whichever design is present. One
 * failure in a combination or in the envelope is enough.
 */
#include "beam/results/proof.h"

#include <algorithm>

namespace beam {
namespace {

using family::BendingStatus;
using family::ShearStatus;

bool failed(const DinBending& record) {
    return record.status != BendingStatus::Designed && record.status != BendingStatus::OverReinforced;
}

bool failed(const DinShear& record) {
    const bool beyondRange = record.range == ShearRange::AboveTau02 || record.range == ShearRange::AboveTau03;
    // In range three the last stirrup entry decides; the two ranges above fail without a look at
    // it.
    return beyondRange || (record.range == ShearRange::Three && record.stirrups.back() == DinShear::impossible);
}

bool failed(const GlobalFactorBending& record) {
    return record.bottomArea >= noResult || record.topArea >= noResult;
}

bool failed(const GlobalFactorShear& record) {
    return record.stirrups == GlobalFactorShear::impossible;
}

bool failed(const PartialFactorBending& record) {
    return record.status != BendingStatus::Designed;
}

bool failed(const PartialFactorShear& record) {
    return record.status != ShearStatus::Designed;
}

struct DesignFailure {
    // No design was made, so none can have failed.
    bool operator()(std::monostate) const { return false; }

    template <typename Bending, typename Shear>
    bool operator()(const DesignPasses<Bending, Shear>& design) const {
        const auto fails = [](const auto& record) { return failed(record); };
        return std::ranges::any_of(design.bending, fails) || std::ranges::any_of(design.shear, fails);
    }
};

bool hasFailed(const Design& design) {
    return std::visit(DesignFailure{}, design);
}

}

bool isProved(const Results& results) {
    const auto fails = [](const CombinationResults& combination) {
        return combination.upliftFailed || hasFailed(combination.design);
    };
    return std::ranges::none_of(results.combinations, fails) && !hasFailed(results.envelope.design);
}

}
