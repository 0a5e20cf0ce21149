/*
 * Runs whole beam calculations and checks them against statics, against each other and through the
 * scratch file. Models come from `BeamBuilder` or the support helpers, `calculated` turns them
 * into one result per load combination plus an envelope, and the tests read reactions, courses and
 * designs from these. The envelope must bound the combinations node by node, and the encoded
 * results must decode to equal ones.
 */
#include "checks.h"

#include "base/records.h"
#include "beam/analysis/scratch_file.h"

#include <gmock/gmock.h>

namespace beam::checks {
namespace {

using enum LoadCase;
using testing::ElementsAre;

constexpr std::array designCodes{DesignCode::Din1045, DesignCode::GlobalFactor, DesignCode::PartialFactor};

TEST(Calculation, FactorsEachCombinationByItself) {
    BeamBuilder builder = BeamBuilder().design(DesignCode::PartialFactor).part(10).bedding(20000);
    builder.support(SupportType::Pinned, 4).force(4, 100).force(4, 40, Live);
    // The force stands right on the support, so the reaction is the factored load. With a live
    // load in the combination 1.5 applies to the permanent part too, giving 210; the permanent
    // load alone takes 1.35 and gives 135.
    const Results results = calculated(builder.combination({Permanent, Live}).combination({Permanent}).build());

    EXPECT_NEAR(results.combinations[0].reactions.at(0).force[0], 1.5 * 140, 0.01);
    EXPECT_NEAR(results.combinations[1].reactions.at(0).force[0], 1.35 * 100, 0.01);
    EXPECT_NEAR(results.envelope.reactions.at(0).least, 135, 0.01);
    EXPECT_NEAR(results.envelope.reactions.at(0).greatest, 210, 0.01);
}

TEST(Calculation, ASpringsReactionIsItsForceWithItsSign) {
    BeamBuilder builder = BeamBuilder().part(10).bedding(20000, 40000).force(2, 500);
    builder.support(SupportType::Springs, 2, 30000).support(SupportType::Springs, 10, 30000);
    const CombinationResults results = calculated(builder.build()).combinations.front();

    // The two bedding values give two sets of results, each with its own reactions. The force at 2
    // m lifts the far end, so the spring at 10 m has to pull and its reaction is negative.
    for (const int set : {0, 1}) {
        EXPECT_NEAR(results.reactions[0].force[set], 30000 * valuesAt(results.course, 2, Side::Left, set).deflection,
                    0.01);
        EXPECT_NEAR(results.reactions[1].force[set], 30000 * valuesAt(results.course, 10, Side::Left, set).deflection,
                    0.01);
        EXPECT_LT(results.reactions[1].force[set], 0);
    }
}

TEST(Calculation, ASupportActsOnlyWithItsLoadCaseAndItsSwitch) {
    BeamBuilder builder = BeamBuilder().part(10).bedding(20000).force(3, 500).support(SupportType::Fixed, 4);
    Model model = builder.combination({Permanent}).combination({Permanent, Live}).build();
    // The support now belongs to the live case: the first combination runs without it and the beam
    // sinks there by more than 1 mm, the second holds it at zero. The switch below removes it from
    // both.
    model.supports[0].loadCase = Live;
    const Results results = calculated(model);

    EXPECT_TRUE(results.combinations[0].reactions.empty());
    EXPECT_GT(valuesAt(results.combinations[0].course, 4).deflection, 0.001);
    EXPECT_NEAR(valuesAt(results.combinations[1].course, 4).deflection, 0, 1e-12);

    model.hasSupports = Switch::No;
    EXPECT_TRUE(calculated(model).envelope.reactions.empty());
}

TEST(Calculation, AnOverturningBeamIsMarkedAndEnds) {
    BeamBuilder beam = BeamBuilder().uplift(UpliftMode::Iterate).part(10);
    for (BeamBuilder builder : {BeamBuilder(beam).bedding(20000, 30000), BeamBuilder(beam).layers({{5, 20000}})}) {
        // The live line load pulls up with 80 x 10 = 800 against 300 down, which no contact with
        // the soil can balance. The second combination has only the 300 and must not inherit the
        // mark. Both bedding methods start from a copy of the same beam.
        builder.force(5, 300).line(0, 10, -80, -80, Live).combination({Permanent, Live}).combination({Permanent});
        const Results results = calculated(builder.build());
        EXPECT_TRUE(results.combinations[0].upliftFailed);
        EXPECT_FALSE(results.combinations[1].upliftFailed);
    }
}

TEST(Calculation, ABeamThatTipsOverIsMarked) {
    // A free beam loaded at its very end finds no contact that carries the load: the soil's resultant would have to
    // lie at the edge, and the contact shrinks towards it by a part of itself in every solution. Loaded 5 cm from it,
    // the beam rests on the last 15 cm, three times as far as the load, as a short rigid footing would: 2 F / 0.15 m
    // at the end. The rest of it stands up by 0.85 rad and carries nothing. A metre in, the contact is some 3 m long
    // and the beam hardly tilts; in the middle it lies wholly on the soil.
    const BeamBuilder builder = BeamBuilder().uplift(UpliftMode::Iterate).part(12).bedding(50000);
    for (const auto& [x, tips] : {std::pair{0.0f, true}, {0.05f, false}, {1.0f, false}, {6.0f, false}}) {
        SCOPED_TRACE(x);
        const Model model = BeamBuilder(builder).force(x, 480).build();
        const CombinationResults results = calculated(model).combinations[0];
        EXPECT_EQ(results.upliftFailed, tips);
        if (x == 0.05f) {
            const Values end = valuesAt(results.course, 0);
            const Values load = valuesAt(results.course, x);
            EXPECT_NEAR(end.pressure, 2 * 480 / 0.15, 0.005 * 2 * 480 / 0.15);
            // The straight line through the deflections at the end and under the load is extended
            // to zero, which gives the contact length: a fall from w to 2w/3 over 0.05 m means
            // 0.15 m.
            EXPECT_NEAR(end.deflection * x / (end.deflection - load.deflection), 0.15, 0.0015);
            EXPECT_LT(imbalance(model), 5e-4);
        } else if (!tips) {
            EXPECT_LT(deviationFromFiniteElements(model).moment, 0.01);
        }
    }
}

TEST(Envelope, BoundsEveryCombinationAndKeepsTheAccompanyingMoment) {
    const Results results = calculated(support::foundationBeam());
    const Envelope& envelope = results.envelope;
    for (const NodeSide at : resultSides(envelope.course.nodes)) {
        std::vector<Values> all;
        for (const CombinationResults& combination : results.combinations) {
            // Sides are compared by node index, which only means the same place if every
            // combination has the envelope's nodes.
            ASSERT_EQ(combination.course.nodes[at.node].x, envelope.course.nodes[at.node].x);
            all.insert(all.end(), combination.course.values[at].begin(), combination.course.values[at].end());
        }
        for (const Quantity quantity : allQuantities) {
            // Exact equality is meant: an envelope value is one of the combinations' values.
            EXPECT_EQ(envelope.course.values[at][leastColumn].*quantity, std::ranges::min(all, {}, quantity).*quantity);
            EXPECT_EQ(envelope.course.values[at][greatestColumn].*quantity,
                      std::ranges::max(all, {}, quantity).*quantity);
        }
        // This is the moment belonging to the least shear, not the least moment at that place.
        EXPECT_EQ(envelope.momentAtShear[at][leastColumn], std::ranges::min(all, {}, &Values::shear).moment);
    }
    EXPECT_EQ(envelope.extremes[&Values::moment].greatest.x, 6);
}

TEST(Envelope, IsListedAtALoadThatIsIdleInTheLastCombination) {
    BeamBuilder builder = BeamBuilder().part(10).bedding(20000).force(2, 100).force(7, 500, Live);
    // The load at 7 m acts only in the first combination. Its node must still be listed as a
    // design section, beside the ends and the load at 2 m.
    const Results results = calculated(builder.combination({Permanent, Live}).combination({Permanent}).build());

    std::vector<float> listed;
    for (const Node& node : results.envelope.course.nodes) {
        if (node.isDesignSection())
            listed.push_back(node.x);
    }
    EXPECT_THAT(listed, ElementsAre(0, 2, 7, 10));
}

/// The number of items of the file's records, with every run of equal records or equal pairs given once.
std::vector<int> recordSizes(const std::string& bytes) {
    std::vector<int> sizes;
    for (base::SequentialReader file(bytes); !file.atEnd();) {
        const int size = file.nextRecord().remaining() / 4;
        if (sizes.empty() || sizes.back() != size)
            sizes.push_back(size);
        // Drops the last two sizes when they repeat the two before them. Sizes 9, 8, 9, 8, 9
        // shrink to 9, 8 at the fourth and end as 9, 8, 9, so the list does not depend on how many
        // nodes the beam has.
        if (const auto end = sizes.end(); sizes.size() >= 4 && std::equal(end - 2, end, end - 4))
            sizes.resize(sizes.size() - 2);
    }
    return sizes;
}

TEST(ScratchFile, HasTheRecordsOfEachCodeInTheirOrder) {
    const auto sizesFor = [](DesignCode code) {
        return recordSizes(
            encodeScratchFile(calculated(BeamBuilder().design(code).part(6).bedding(20000).force(2, 300).build())));
    };
    // Without a design code only the common records remain. Each code adds its own run of sizes
    // twice, once after the 10 and once after the 4 and 5, as 14, 13 for the global factor.
    EXPECT_THAT(sizesFor(DesignCode::None), ElementsAre(1, 2, 10, 1, 4, 5));
    EXPECT_THAT(sizesFor(DesignCode::Din1045), ElementsAre(1, 2, 10, 11, 9, 8, 9, 1, 4, 5, 11, 9, 8, 9));
    EXPECT_THAT(sizesFor(DesignCode::GlobalFactor), ElementsAre(1, 2, 10, 14, 13, 1, 4, 5, 14, 13));
    EXPECT_THAT(sizesFor(DesignCode::PartialFactor), ElementsAre(1, 2, 10, 14, 8, 7, 8, 1, 4, 5, 14, 8, 7, 8));
}

TEST(ScratchFile, GivesBackWhatItHoldsAndNoticesDamage) {
    for (const DesignCode code : designCodes) {
        const Results results = calculated(support::foundationBeam(code));
        const std::string bytes = encodeScratchFile(results);

        // The second argument of `decodeScratchFile` supplies what the file does not hold.
        // Spoiling some results in it proves that these come from the bytes; the table keeps its
        // size, so the shape still fits.
        Results wiped = results;
        wiped.combinations[1].course.values = SideTable<Values>(results.envelope.course.nodes.size());
        wiped.combinations[2].upliftFailed = true;
        wiped.envelope.extremes = {};
        EXPECT_TRUE(decodeScratchFile(bytes, wiped) == results);

        EXPECT_FALSE(decodeScratchFile(bytes.substr(0, bytes.size() - 1), results));
        // With one combination fewer the results no longer match the records, and decoding must
        // fail although the bytes are intact.
        wiped.combinations.pop_back();
        EXPECT_FALSE(decodeScratchFile(bytes, wiped));
    }
}

TEST(Calculation, DesignsTheLargestBeams) {
    for (const BeddingMethod method : {BeddingMethod::Modulus, BeddingMethod::SoilLayers}) {
        const Model model = support::largestBeam(method);
        // `std::get` throws if the design is not a `DinDesign`, so this line also checks the code
        // chosen by the helper.
        EXPECT_FALSE(std::get<DinDesign>(calculated(model).envelope.design).shear.empty());
        EXPECT_LT(imbalance(model), 0.005);
    }
}

TEST(Calculation, DesignsTheEnvelopeForTheMomentsOfMechanics) {
    // A simple beam of 30 x 60 cm with M = 150 kNm and Q = 200 kN under its load.
    BeamBuilder builder = BeamBuilder().design(DesignCode::Din1045).part(1.5f, rectangle(30, 60)).bedding(noBedding);
    // Two supports 1.5 m apart with 400 kN midway and no soil give M = 400 x 1.5 / 4 = 150 and Q =
    // 400 / 2 = 200, so the expected areas rest on simple statics.
    builder.support(SupportType::Pinned, 0).support(SupportType::Pinned, 1.5f).force(0.75f, 400);
    const DinDesign design = std::get<DinDesign>(calculated(builder.build()).envelope.design);

    const DinBending& underLoad = *std::ranges::max_element(design.bending, {}, &DinBending::moment);
    EXPECT_NEAR(underLoad.bottomArea, 10.66e-4, 0.01e-4);
    // Bending and shear are separate lists, joined by their `place`; the shear entry is looked up
    // at the section with the greatest moment.
    const DinShear& beside = *std::ranges::find(design.shear, underLoad.place, &DinShear::place);
    EXPECT_EQ(beside.range, ShearRange::Two);
    EXPECT_NEAR(beside.stirrups[0], 10.69e-4, 0.02e-4);
    // The expected stress is 200 / (0.3 x 0.55) = 1212 kN/m2, with 0.55 m as the depth that counts
    // out of the 0.60 m.
    EXPECT_NEAR(design.shear.front().tau0, 200 / (0.3 * 0.55), 2);
}

}
}
