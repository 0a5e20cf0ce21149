/*
 * Checks the beam sketches by drawing small built models and inspecting the recorded lines and
 * labels instead of pixels. The fixture's drawn() runs one sketch on the shared graphics object
 * and wraps its plot records, and at() then converts beam coordinates through the window that
 * sketch left behind. Expected positions therefore have to be computed before another sketch is
 * drawn. The superposition test needs no graphics and looks only at the combined loads.
 */
#include "beam/sketch/load_picture.h"
#include "beam/sketch/sketches.h"
#include "beam/texts.h"
#include "forms/driver/field_description.h"
#include "forms/texts/text_table.h"
#include "project/session/session.h"
#include "support/beam_models.h"
#include "support/drawn.h"
#include "support/installation.h"

namespace beam {
namespace {

using mask::Drawn;
using support::BeamBuilder;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Compilation stops if the two sets of message constants stop being equal.
static_assert(text::tooSmall == forms::valueTooSmall && text::tooLarge == forms::valueTooLarge);

using Sketch = void (*)(Graphics&, const Model&);

// GoogleTest builds a new fixture for each test, so session and graphics state do not carry over
// between tests.
class Sketches : public support::InstallationTest {
protected:
    project::Session session;
    Sketches() { forms::Intxtn("mivo"); }

    // Takes a std::function so that a sketch with an extra argument, such as the row of Plaste,
    // can be passed as a lambda. Grawou has to precede the sketch, and the records are read only
    // after it.
    Drawn drawn(const std::function<void(Graphics&, const Model&)>& sketch, const Model& model) {
        graphics.Grawou("", {18, 2});
        sketch(graphics, model);
        return Drawn(graphics.plot().records());
    }

    /// A point of the last sketch, with y as a fraction of the window's height.
    Point at(float x, float y) const { return {graphics.Grafbx(x), graphics.Grafby(y * graphics.world().height())}; }

    Graphics graphics{{960, 750}};
};

TEST(Superposition, OverlappingLineLoadsAreCutAndSummed) {
    // The line loads overlap from 2 to 4. The first has risen to 20 at x = 2, so the shared piece
    // runs from 20 + 5 = 25 to 40 + 5 = 45. The forces at 3 add up to 9, while the moment there
    // stays separate.
    const Model model =
        BeamBuilder().part(6).line(0, 4, 0, 40).line(2, 6, 5, 5).force(3, 7).moment(3, 1).force(3, 2).build();
    std::vector<std::array<float, 4>> sums;
    // Point loads get 0 in the end position, so whatever endX holds for them does not affect the
    // comparison.
    for (const Load& sum : superposed(model.loads))
        sums.push_back({sum.x, sum.kind == LoadKind::Line ? sum.endX : 0, sum.value, sum.endValue});
    using Sum = std::array<float, 4>;
    EXPECT_THAT(sums,
                ElementsAre(Sum{0, 2, 0, 20}, Sum{2, 4, 25, 45}, Sum{4, 6, 5, 5}, Sum{3, 0, 9, 0}, Sum{3, 0, 1, 0}));
}

TEST_F(Sketches, TheLengthScaleHasRoundSteps) {
    // A length of 37 gives steps of 10, and the last label is 30 because 40 would lie past the
    // end.
    EXPECT_THAT(drawn(Paufla, BeamBuilder().part(37).build()).texts(),
                ElementsAre("Auflager", "0.0", "10.0", "20.0", "30.0", "m"));
    EXPECT_THAT(drawn(Paufla, BeamBuilder().part(0.35f).build()).texts(),
                ElementsAre("Auflager", "0.0", "0.1", "0.2", "0.3", "m"));
    // A beam shorter than 0.1 gets the title alone, without numbers or unit.
    EXPECT_THAT(drawn(Paufla, BeamBuilder().part(0.05f).build()).texts(), ElementsAre("Auflager"));
}

TEST_F(Sketches, CrowdedPartsLoseTheirNumbers) {
    const auto texts = drawn(Pabsch, BeamBuilder().part(10).part(0.1f).part(0.1f).part(10).build()).texts();
    EXPECT_THAT(texts, IsSupersetOf({"1", "2", "4", "10.000"}));
    EXPECT_THAT(texts, Not(Contains("3")));
}

TEST_F(Sketches, LoadsAreDrawnToScaleAndLabelledByMode) {
    const Model model = BeamBuilder().part(10).force(2, 300).force(6, -150).line(7, 9, 25, 45).build();
    const Drawn listing = drawn(Plasta, model);
    // Lengths are fractions of the window height measured from this base. The largest force, 300,
    // spans 1/3, so -150 spans 1/6 to the other side. Line loads scale by their own maximum: 45
    // spans 1/3 and 25 spans 25/45 of that.
    const float base = 0.5f + 1.0f / 80;
    EXPECT_TRUE(listing.hasLine(at(2, base), at(2, base + 1.0f / 3)));
    EXPECT_TRUE(listing.hasLine(at(6, base), at(6, base - 1.0f / 6)));
    EXPECT_TRUE(listing.hasLine(at(7, base + 25.0f / 45 / 3), at(9, base + 1.0f / 3)));
    EXPECT_THAT(listing.texts(), IsSupersetOf({"300.0", "-150.0", "25.0", "45.0"}));

    // Rows count from 1, so 2 selects the force of -150. In this mode the smaller end value of the
    // line load loses its label.
    const auto input = drawn([](Graphics& into, const Model& shown) { Plaste(into, shown, 2); }, model).texts();
    EXPECT_THAT(input, IsSupersetOf({"300.0", "-150.0", "45.0"}));
    EXPECT_THAT(input, Not(Contains("25.0")));
}

TEST_F(Sketches, LoadLabelsStayClearOfOneAnother) {
    // A row copied from the one above it adds its load at the same place, and the sketch highlights the copy.
    // A copied row whose kind then becomes a line load has lost its value, and its end may not be given yet.
    for (const Model& model : {BeamBuilder().part(4).force(2, 1216).force(2, 1216).line(2, 4, 1216, 1216).build(),
                               BeamBuilder().part(4).force(2, 1216).line(2, 2, 0, 0).build(),
                               BeamBuilder().part(4).force(2, 1216).line(2, 0, 0, 0).build(),
                               BeamBuilder().part(4).force(2, 1216).line(2, 4, 0, 0).build()}) {
        std::vector<Drawn> pictures{drawn(Plasta, model)};
        // Each row is highlighted in turn, as the choice of row can change which labels appear.
        // Three loads give four pictures, including the listing.
        for (int row = 1; row <= std::ssize(model.loads); ++row)
            pictures.push_back(drawn([row](Graphics& into, const Model& shown) { Plaste(into, shown, row); }, model));
        for (const Drawn& picture : pictures) {
            // ADD_FAILURE does not end the test, so every overlapping pair is reported.
            for (const auto& [first, second] : picture.overlappingLabels())
                ADD_FAILURE() << testing::PrintToString(first) << " and " << testing::PrintToString(second);
        }
    }
}

TEST_F(Sketches, BeddingHangsBelowTheBeam) {
    const Drawn picture = drawn(Pbettm, BeamBuilder().part(10).bedding(30000).build());
    EXPECT_TRUE(picture.hasLine(at(0, 0.1f), at(10, 0.1f)));
    EXPECT_THAT(picture.label("30000.0").at.y, testing::FloatNear(at(0, 0.1f).y, 0.01f));
}

TEST_F(Sketches, HalfEnteredModelsAreDrawnWithinThePage) {
    Model onePoint = BeamBuilder().part(4).build();
    onePoint.profiles = {Profile{}};
    onePoint.layers = {SoilLayer{}};
    // The line load ends before it starts, and its value is close to the largest float, so
    // doubling it would already overflow.
    onePoint.loads = {Load{}, Load{.kind = LoadKind::Line, .x = 3, .endX = 1, .value = 3e38f}};
    onePoint.hasSupports = Switch::Yes;
    onePoint.supports = {Support{}, Support{.type = SupportType::ColumnBelow},
                         Support{.type = SupportType::Hinge, .x = 2}};
    // Copied by value because the bedding method is overwritten below. Model{} covers the case
    // with nothing entered.
    for (Model model : {Model{}, onePoint, support::largestBeam(BeddingMethod::SoilLayers, DesignCode::None)}) {
        for (const BeddingMethod method : {BeddingMethod::Modulus, BeddingMethod::SoilLayers}) {
            model.beddingMethod = method;
            for (const Sketch sketch : {Pabsch, Pbettm, Pschgr, Plasta, Pstiel, Pzupkt, Pgeome}) {
                const Drawn picture = drawn(sketch, model);
                // Without this check, a sketch that drew no labels would pass the loop below
                // unexamined.
                EXPECT_FALSE(picture.labels.empty());
                for (const Drawn::Label& label : picture.labels)
                    EXPECT_TRUE(mask::plotPage.contains(label.at) && !label.text.empty()) << label.text;
            }
        }
    }
}

}
}
