/*
 * Reads the pictures drawn by the program back into labels and checks where they stand, which
 * pictures appear and that no labels overlap. The picture tests run a beam, take the file names
 * from its printed list and parse those files from the project directory. The last two tests need
 * no program run: they pass curves made by hand to Ppbex1 and then ask labelledPeaks which points
 * keep a label.
 */
#include "base/format.h"
#include "beam/results/extreme_labels.h"
#include "calculation_fixture.h"
#include "support/drawn.h"

#include <random>

namespace beam {
namespace {

using support::BeamBuilder;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

class DiagramsTest : public BeamCalculationTest {
protected:
    static mask::Drawn pictureOf(const std::string& name) {
        return mask::Drawn(mask::meta::parse(readFile(base::concat(projectDirectory, name))).records);
    }

    /// The last label with this text: the numbers of the peaks are written after those of the scale.
    static mask::PlotPoint placeOf(const mask::Drawn& picture, double value, int decimals = 1) {
        // The search compares text, so the decimals must match those of the drawing: 5 with one
        // decimal finds "5.0" but not "5.00".
        const std::string text(base::trim(base::formatFixed(value, 12, decimals)));
        const auto found =
            std::ranges::find(picture.labels.rbegin(), picture.labels.rend(), text, &mask::Drawn::Label::text);
        // A missing label is recorded as a failure without leaving the function, since a fatal
        // assertion needs a void return type. The default point below avoids reading past the end.
        EXPECT_NE(found, picture.labels.rend()) << text;
        return found == picture.labels.rend() ? mask::PlotPoint{} : found->at;
    }
};

TEST_F(DiagramsTest, ShowTheExtremesOfTheTableOnTheRightSide) {
    const auto list = listOf(BeamBuilder().part(10).bedding(20000).force(0, 300).force(6, 500).build());
    // The rows come in pairs, least before greatest: 4 and 5 hold the moments, 6 and 7 the shear
    // forces.
    const support::PrintedTable& extremes = list.chapter("Schnittgrößen").tables.at(1);
    const auto& names = list.chapter("Zustandslinien").pictures;
    ASSERT_EQ(names.size(), 3u);

    const mask::Drawn soil = pictureOf(names[0]);
    // A greater y lies higher on the page, so the settlement must be labelled below the soil
    // pressure.
    EXPECT_LT(placeOf(soil, extremes.number(1, 24, 30), 2).y, placeOf(soil, extremes.number(3, 35, 42)).y);

    // Moments are drawn on the stretched side, shear forces upward. The least moment lies left of the greatest.
    const mask::Drawn moments = pictureOf(names[1]);
    const mask::PlotPoint hogging = placeOf(moments, extremes.number(4, 46, 54));
    const mask::PlotPoint sagging = placeOf(moments, extremes.number(5, 46, 54));
    EXPECT_GT(hogging.y, sagging.y);
    EXPECT_LT(hogging.x, sagging.x);
    const mask::Drawn shears = pictureOf(names[2]);
    EXPECT_LT(placeOf(shears, extremes.number(6, 58, 66)).y, placeOf(shears, extremes.number(7, 58, 66)).y);
}

// Without loads there are no ordinates to size the scales by, yet the axes must still carry
// readable numbers.
TEST_F(DiagramsTest, AnUnloadedBeamGetsDefaultScales) {
    const auto list = listOf(BeamBuilder().part(10).bedding(20000).build());
    const auto texts = pictureOf(list.chapter("Zustandslinien").pictures.at(0)).texts();
    EXPECT_THAT(texts, testing::IsSupersetOf({"-10.0", "-1.00", "1.00"}));
    EXPECT_THAT(texts, testing::Not(Contains(testing::HasSubstr("*"))));
}

TEST_F(DiagramsTest, FollowTheirSwitchesAndTwoSetsGetALegend) {
    Model model = BeamBuilder().part(10).bedding(20000, 40000).force(5, 500).build();
    // Without the moment diagram two pictures are left, which makes names[1] the shear forces. Of
    // the envelope only its moment diagram stays on, and that one must carry no legend.
    model.combinations[0].output[CombinationOutput::MomentDiagram] = Switch::No;
    model.output.set({Output::Envelope, Output::EnvelopePressureDiagram, Output::EnvelopeShearDiagram}, Switch::No);
    const auto list = listOf(model);

    const auto& names = list.chapter("Zustandslinien").pictures;
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(pictureOf(names[1]).texts(), testing::IsSupersetOf({"Querkraft Q [kN]", "weicher Boden (min)"}));
    EXPECT_EQ(list.headings().back(), "Grenzlinien der Biegemomente");
    EXPECT_THAT(pictureOf(list.chapters().back().pictures.at(0)).texts(),
                testing::Not(Contains("weicher Boden (min)")));
}

TEST_F(DiagramsTest, NoTwoLabelsAlongThePageCoverOneAnother) {
    // The fixed seed repeats the generator's sequence, but the standard leaves the algorithm of
    // uniform_real_distribution open, so a beam number names the same beam only with the same
    // library.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> share(0, 1);
    for (int beam = 0; beam < 30; ++beam) {
        const float length = 4 + 8 * share(random);
        BeamBuilder builder;
        builder.part(length).bedding(10000 + 50000 * share(random));
        // Neighbouring forces of like size give peaks of like height close together.
        const float first = length * share(random);
        const float load = 100 + 900 * share(random);
        // The second force stands 0.2 to 0.8 m to the right of the first, held back at the end of
        // the beam.
        builder.force(first, load).force(std::min(first + 0.2f + 0.6f * share(random), length), load * 0.98f);
        builder.force(length * share(random), 100 + 900 * share(random));
        const auto list = listOf(builder.build());
        ASSERT_EQ(list.chapter("Zustandslinien").pictures.size(), 3u);
        for (const std::string& name : list.chapter("Zustandslinien").pictures) {
            // Overlaps are reported without stopping, so one run lists them for all beams.
            for (const auto& [first, second] : pictureOf(name).overlappingLabels())
                ADD_FAILURE() << "beam " << beam << ", " << name << ": " << testing::PrintToString(first) << " and "
                              << testing::PrintToString(second);
        }
    }
}

TEST(ExtremeLabels, MarkEndsAndTurnsButNoRippleAndOneASide) {
    Curve curve;
    // The position of each point is its index, because the size is read before the point is added.
    for (const float value : {0.04f, 5.0f, 9.0f, 8.95f, 9.02f, 12.0f, 3.0f, -4.0f, -1.0f})
        curve.push_back({static_cast<float>(curve.size()), value, value});
    // At 5 the crest of 12 displaces the given 7, while -2 stays because it lies on the other side
    // of the axis. At 7 the curve's -4 displaces -3.
    std::vector<CurvePoint> peaks{{5, 7, 7}, {5, -2, -2}, {7, -3, -3}};
    // With a threshold of 0.1 the dip from 9 to 8.95 is a ripple and the start value of 0.04 gets
    // no label. The end value of -1 does.
    Ppbex1(peaks, curve, 0.1f);
    const auto valued = [](float value) { return Field(&CurvePoint::value, value); };
    EXPECT_THAT(labelledPeaks(peaks), ElementsAre(valued(-2), valued(12), valued(-4), valued(-1)));
}

TEST(ExtremeLabels, AFlatCrestIsLabelledWithItsExtreme) {
    Curve curve;
    for (const float value : {0.0f, 31.2f, 31.3f, 31.2f, 31.1f, -7.3f, -7.4f, -7.3f, 0.0f})
        curve.push_back({static_cast<float>(curve.size()), value, value});
    std::vector<CurvePoint> peaks;
    // The steps around the crest are smaller than 0.25: from 31.3 to 31.1 the curve falls by only
    // 0.2, and the drop to -7.3 completes the turn. The label must still show 31.3, not a
    // neighbouring value, and likewise -7.4 in the trough. Both ends are zero and stay without a
    // label.
    Ppbex1(peaks, curve, 0.25f);
    EXPECT_THAT(labelledPeaks(peaks), ElementsAre(Field(&CurvePoint::value, 31.3f), Field(&CurvePoint::value, -7.4f)));
}

}
}
