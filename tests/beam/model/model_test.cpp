/*
 * Checks model helpers against values worked out by hand, and the search for input defects against
 * a table of spoiled beams. The table test starts from one sound beam, breaks a copy of it in a
 * single way per case and compares the stop that is reported. A wrong result therefore points to
 * one rule.
 */
#include "beam/model/defects.h"
#include "beam/model/interpolation.h"
#include "beam/model/materials.h"
#include "support/beam_models.h"

#include <gtest/gtest.h>

namespace beam {
namespace {

// The values 10 and 20 stand at 1 and 3, so the line reaches 10 + 10 * 4 / 2 = 30 at 5. An
// interval from 3 to 3 yields the marker even for a place exactly at 3.
TEST(Linint, ExtrapolatesAndMarksAnEmptyInterval) {
    EXPECT_FLOAT_EQ(Linint(10, 20, 1, 3, 5), 30);
    EXPECT_EQ(Linint(10, 20, 3, 3, 3), noInterpolation);
}

TEST(Materials, TheInertiaOfATeeFollowsTheParallelAxisTheorem) {
    // A web of 0.4 x 1.0 m and overhangs of 1.0 x 0.3 m, whose centres lie 0.35 m apart.
    const double expected = 0.4 / 12 + 0.027 / 12 + 0.4 * 0.3 / 0.7 * 0.35 * 0.35;
    // The section is given in cm and the result in m4: 0.033333 + 0.00225 + 0.021 = 0.056583. The
    // last term, A1 A2 / (A1 + A2) times the squared distance, spares finding the common centroid.
    EXPECT_NEAR(grossInertia(SectionShape::Tee, support::tee(40, 100, 140, 30)), expected, 1e-6);
}

TEST(Materials, WithoutDesignTheMaterialBasisChoosesTheConcreteTable) {
    Model model{.designCode = DesignCode::None, .concreteClass = 6, .concreteGrade = 400};
    EXPECT_EQ(concreteElasticity(model), std::nullopt);
    model.materialBasis = MaterialBasis::GlobalFactor;
    EXPECT_EQ(concreteElasticity(model), 35.0e6f);
    model.materialBasis = MaterialBasis::PartialFactor;
    EXPECT_EQ(concreteElasticity(model), 37.0e6f);
}

TEST(Defects, AnUnfinishedOrInconsistentInputIsNamed) {
    // Numbers in a stop count from one, so loads[2] is reported as 3.
    const struct {
        void (*spoil)(Model&);
        Stop expected;
    } cases[] = {
        {[](Model& model) { model.parts.clear(); }, {Message::NoParts}},
        {[](Model& model) { model.parts[0].length = 0; }, {Message::PartWithoutLength}},
        {[](Model& model) { model.haunches.clear(); }, {Message::HaunchMissing}},
        {[](Model& model) { model.haunches.push_back({4}); }, {Message::DamagedData}},
        {[](Model& model) { model.columns[0].supportNumber = 3; }, {Message::DamagedData}},
        {[](Model& model) { model.columns[0].length = 0; }, {Message::ColumnValuesMissing, 1}},
        {[](Model& model) { model.supports[1].type = SupportType::Unset; }, {Message::SupportWithoutType, 2}},
        {[](Model& model) { model.loads[0].endX = model.loads[0].x; }, {Message::LineLoadReversed, 1}},
        {[](Model& model) { model.loads[2].loadCase = LoadCase::Unset; }, {Message::LoadWithoutCase, 3}},
        {[](Model& model) { model.profiles[1].x = 11; }, {Message::ProfilesIncomplete}},
        {[](Model& model) { model.beddingMethod = BeddingMethod::SoilLayers; }, {Message::NoSoilLayers}},
        {[](Model& model) { model.concreteClass = 6; }, {Message::UnknownConcrete}},
        {[](Model& model) { model.stirrupSteel = 4; }, {Message::UnknownStirrupSteel}},
        {[](Model& model) { model.combinations.clear(); }, {Message::NoCombinations}},
    };
    // The unspoiled beam must pass, or the cases below would prove nothing.
    EXPECT_EQ(findDefect(support::foundationBeam()), std::nullopt);
    for (const auto& [spoil, expected] : cases) {
        Model model = support::foundationBeam();
        spoil(model);
        EXPECT_EQ(findDefect(model), expected) << expected.firstText();
    }
}

}
}
