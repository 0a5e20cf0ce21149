/*
 * Checks the verdict of `isProved` on hand-made results, without calculating a beam. A table pairs
 * designs of each kind with the expected verdict, and `withDesign` places each design in a
 * combination or in the envelope.
 */
#include "beam/results/proof.h"

#include <gtest/gtest.h>

namespace beam {
namespace {

using family::BendingStatus;
using family::ShearStatus;

// A design put in the envelope leaves combination 1 without one, so the verdict can come only from
// the envelope.
Results withDesign(Design design, bool inEnvelope = false) {
    Results results;
    results.combinations.push_back({.number = 1});
    (inEnvelope ? results.envelope.design : results.combinations.back().design) = std::move(design);
    return results;
}

// Over-reinforced bending still counts as proved, but an `impossible` stirrup value fails even in
// range Three, which passes by itself.
TEST(Proof, ABeamIsProvedUnlessItsUpliftOrADesignFails) {
    const struct {
        Design design;
        bool proved;
    } cases[] = {
        {std::monostate{}, true},
        {DinDesign{{{.status = BendingStatus::Designed}, {.status = BendingStatus::OverReinforced}}, {{}}}, true},
        {DinDesign{{{.status = BendingStatus::NoCompressionSteel}}, {}}, false},
        {DinDesign{{}, {{.range = ShearRange::BesideAboveTau03}, {.range = ShearRange::Three}}}, true},
        {DinDesign{{}, {{.range = ShearRange::AboveTau02}}}, false},
        {DinDesign{{}, {{.stirrups = {0, 0, DinShear::impossible}, .range = ShearRange::Three}}}, false},
        {GlobalFactorDesign{{{.bottomArea = 12}}, {{.stirrups = 5}}}, true},
        {GlobalFactorDesign{{{.bottomArea = noResult, .topArea = noResult}}, {}}, false},
        {GlobalFactorDesign{{}, {{.stirrups = GlobalFactorShear::impossible}}}, false},
        {PartialFactorDesign{{{.status = BendingStatus::Designed}}, {{.status = ShearStatus::Designed}}}, true},
        {PartialFactorDesign{{{.status = BendingStatus::TooMuchSteel}}, {}}, false},
        {PartialFactorDesign{{}, {{.status = ShearStatus::Overstressed}}}, false},
    };
    for (int index = 0; const auto& [design, proved] : cases) {
        EXPECT_EQ(isProved(withDesign(design)), proved) << index;
        EXPECT_EQ(isProved(withDesign(design, true)), proved) << index++;
    }
    Results lifted = withDesign(std::monostate{});
    // Only the second combination fails, and no design does, so `isProved` must look at the uplift
    // of more than the first.
    lifted.combinations.push_back({.number = 2, .upliftFailed = true});
    EXPECT_FALSE(isProved(lifted));
}

}
}
