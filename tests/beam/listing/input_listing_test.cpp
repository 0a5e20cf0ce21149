/*
 * Prints models as input listings and checks the lines, columns, headings and picture count. The
 * fixture prepares a calculation for one position, and listOf sends a model through the work file,
 * lets Geninp print it and parses the resulting list. The tests then look up chapters and tables
 * by heading, and compare rows character by character where columns matter. One test bypasses the
 * models and drives PrintFile directly to check its control lines.
 */
#include "beam/listing/input_listing.h"

#include "beam/listing/work_file.h"
#include "beam/model/model_file.h"
#include "beam/texts.h"
#include "files/list_control.h"
#include "forms/texts/text_table.h"
#include "project/chain/batch_list.h"
#include "project/chain/position_list.h"
#include "project/position/current_position.h"
#include "project/startup/start_up.h"
#include "support/beam_models.h"
#include "support/printed_list.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace beam {
namespace {

using support::BeamBuilder;
using support::PrintedList;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class InputListingTest : public support::ProjectTest {
protected:
    // The members are initialised before this body runs, so start() has already added the position
    // and prepared its calculation when the texts are loaded and the list is begun.
    InputListingTest() {
        forms::Intxtn("mivo");
        project::Pllir(*session);
        project::beginPositionList(session->position);
    }

    // Takes the same way as the program: the model is written to the work file and read back with
    // the session's bindings, so bound loads get their values here. The position list is begun
    // anew on each call, which lets one test print several models in turn.
    PrintedList listOf(const Model& model) {
        writeWorkModel(model);
        project::beginPositionList(session->position);
        pictureCount = Geninp(*session, readWorkModel(session->bindings).value().model);
        return PrintedList(files::printList().bytes());
    }

    project::RunningProgram start() {
        const int number = addPosition("F 1", "K.603", "");
        // An ASSERT cannot stand in a function that returns a value, so a failure here is reported
        // and the set-up goes on.
        EXPECT_TRUE(project::prepareCalculation(*session, {number, planEntry(number)}, project::beamPair));
        return project::Inialr(*session, project::calculationProgram(project::beamPair));
    }

    const project::RunningProgram running = start();
    int pictureCount = 0;
};

TEST_F(InputListingTest, CommandsBecomeControlLines) {
    PrintFile file;
    file.Druebe(text::loadsTitle, 20);
    file.Drtbue(std::array<std::string, 2>{"   a    b", "  [m]"});
    file.markRow();
    // "row" and 69 blanks fill exactly 72 columns. The text after them is dropped, and the
    // expected line has lost its trailing blanks as well.
    file.Drzeil("row" + std::string(69, ' ') + "beyond column 72");
    file.Drleer();
    file.Drfrei(1);
    file.beginResults();
    EXPECT_EQ(file.Ausdru(*session, {2, 2}), 0);
    EXPECT_THAT(base::splitLines(files::printList().bytes()),
                ElementsAre("\\   9  20   1 ", " ", "\\  30   0   9Belastung", " ", " ", "\\   9   4   1 ",
                            "\\  13   0   1 ", "   a    b", "  [m]", "  -------", "\\  14   0   1 ", "row",
                            "\\  15   0   1 ", " ", "\\  23   2   1 "));
}

// One model fills all tables at once, with values that differ enough to show a number in the wrong
// column.
TEST_F(InputListingTest, PartsLoadsAndSupportsStandInTheirColumns) {
    Model model = BeamBuilder()
                      .design(DesignCode::Din1045)
                      .part(4, support::tee(50, 80, 150, 35))
                      .haunch(2.5, support::rectangle(100, 60), support::rectangle(100, 90))
                      .bedding(20000, 35000)
                      .support(SupportType::Springs, 0, 50000, 1200)
                      .column(SupportType::ColumnAbove, 6.5, ColumnEnd::Fixed)
                      .line(1, 3.25, 30, -12.5, LoadCase::Live)
                      .force(2, 350)
                      .build();
    // Added after building, so the builder's bedding still ends at 4 + 2.5 = 6.5 and not at 7.5.
    // The second bedding row and the column above rely on this.
    model.parts.push_back({PartKind::Constant,
                           SectionShape::Stiffness,
                           1,
                           {.elasticity = 210e6f, .inertia = 0.00125f, .beddedWidth = 40}});
    const PrintedList list = listOf(model);

    // Parts are grouped into tables by the way they are described: sections, plain stiffness,
    // haunches. Each keeps its own number, so the tables show 1, 3 and 2 in that order.
    const auto& parts = list.chapter("Balkenabschnitte").tables;
    ASSERT_EQ(parts.size(), 3u);
    //                                      ....5...10....5...20....5...30....5...40....5...50....5...60....5.
    EXPECT_THAT(parts[0].rows, ElementsAre(" 1  4.000 T-Form       50.0 150.0   80.0  35.0    5.0   5.0  150.0"));
    // The stored 210e6 is printed divided by 1000.
    EXPECT_THAT(parts[1].rows, ElementsAre(" 3  1.000 E und I         210000.000      0.001250            40.0"));
    EXPECT_THAT(parts[2].rows, ElementsAre(" 2  2.500 Rechteck  L 100.0         60.0          5.0   5.0  100.0",
                                           "                    R 100.0         90.0          5.0   5.0  100.0"));
    // At the beam's start only the values to the right of the profile are printed, at its end only
    // those to the left, so the two rows fill different columns.
    EXPECT_THAT(list.chapter("Bettungsmodul").tables.at(0).rows,
                ElementsAre(" 1     0.000                  20000.0                   35000.0",
                            " 2     6.500      20000.0                   35000.0"));
    // A concentrated load has no end position and no end value to show; those columns stay blank.
    // The last letter gives the load case.
    EXPECT_THAT(list.chapter("Belastung").tables.at(0).rows,
                ElementsAre(" 1   1.000   3.250 Linie [kN/m]      30.00     -12.50 V",
                            " 2   2.000         Kraft [kN]       350.00            S"));
    // The builder takes 50000 before 1200, but the table prints them the other way round. The
    // column above has no springs, and its fields stay blank.
    EXPECT_THAT(list.chapter("Auflager").tables.at(0).rows,
                ElementsAre(" 1  Federlager         0.000     1200.00   50000.00  S",
                            " 2  Stiel oben         6.500                         S"));
    // The leading 2 is the number of the support that the column belongs to, not a count of
    // columns.
    EXPECT_THAT(list.chapter("Stiele").tables.at(0).rows,
                ElementsAre(" 2     6.500 eingespannt    3.000  30000.000   0.000675    0.090"));
}

TEST_F(InputListingTest, SixProfilesNeedTwoBlocksAndPointsTwoColumns) {
    Model model = BeamBuilder().part(5).layers({{2, 9000}}).point(0).point(1).point(2).point(4).point(5).build();
    // The explicit length 9 keeps the zero character and the four letters behind it, which a plain
    // literal would lose. The rows below show that printing stops at the zero.
    model.layers[0].name = std::string_view("Sand\0rest", 9);
    model.profiles.clear();
    for (const float x : {0, 1, 2, 3, 4, 5})
        model.profiles.push_back({.x = x, .layerDepth = {2 + x}});
    const PrintedList list = listOf(model);

    const auto& blocks = list.chapter("Bodenprofile").tables;
    // A block has room for five profiles, so the sixth opens a second one, which repeats the
    // layer's number and name.
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_THAT(blocks[0].rows, ElementsAre(" 1 Sand                    2.000   3.000   4.000   5.000   6.000"));
    EXPECT_THAT(blocks[1].rows, ElementsAre(" 1 Sand                    7.000"));
    // The rule under the head follows the number of profiles, but it does not shrink to the width
    // of a single one: 48 columns are longer than the row beneath.
    EXPECT_EQ(blocks[0].head.back(), std::string(65, '-'));
    EXPECT_EQ(blocks[1].head.back(), std::string(48, '-'));
    // The points run down the left column first. Of five, numbers 1 to 3 stand on the left, 4 and
    // 5 on the right.
    EXPECT_THAT(list.chapter("Zusatzpunkte").tables.at(0).rows,
                ElementsAre(" 1         0.000        4         4.000", " 2         1.000        5         5.000",
                            " 3         2.000"));
}

TEST_F(InputListingTest, NamesWhatIsCalculated) {
    Model model = BeamBuilder().part(5).bedding(9000).combination({LoadCase::Live, LoadCase::Extra2}, "Wind").build();
    // Choice and label are deliberately at odds with the cases. The row must name the combination
    // from its cases, Live and Extra2, hence "V + 2" and not "S".
    model.combinations[0].choice = 1;
    model.combinations[0].label = "S";
    model.materialBasis = MaterialBasis::PartialFactor;
    const PrintedList undesigned = listOf(model);
    EXPECT_THAT(undesigned.chapter("Lastfallkomb").tables.at(0).rows, ElementsAre(" 1   V + 2               Wind"));
    // Without a design the concrete is still named after the standard of the material basis, while
    // the line about the design is absent.
    EXPECT_TRUE(undesigned.mentions("B 25 ÖNORM B 4700"));
    EXPECT_FALSE(undesigned.mentions("Bemessung nach"));

    model.designCode = DesignCode::PartialFactor;
    model.partialFactor.stirrupAngle = 135;
    EXPECT_TRUE(listOf(model).mentions("135.00"));

    model.designCode = DesignCode::GlobalFactor;
    model.concreteClass = 7;
    model.concreteGrade = 350;
    // A whole grade is printed without decimals, and one with a fraction shows it.
    EXPECT_THAT(listOf(model).lineWith("Beton "), testing::EndsWith("]  350"));
    // The field takes a decimal, and the design uses it.
    model.concreteGrade = 350.9f;
    EXPECT_THAT(listOf(model).lineWith("Beton "), testing::EndsWith("]  350.9"));
}

TEST_F(InputListingTest, ShowsEveryPlaceThatAFieldTook) {
    // Each value needs the whole width or every place of its field.
    Model model = BeamBuilder()
                      .design(DesignCode::GlobalFactor)
                      .part(5)
                      .layers({{2, 9000}})
                      .column(SupportType::ColumnBelow, 2, ColumnEnd::Hinged)
                      .force(1, 1234567.5f)
                      .line(2, 3, -123456.75f, 9999999)
                      .build();
    // The chosen numbers are exact as floats: 9999999, for example, lies below 2 to the 24th,
    // which is 16777216. A digit that differs therefore comes from the printing and not from the
    // storage.
    model.parts.push_back(
        {PartKind::Constant, SectionShape::Stiffness, 1, {.elasticity = 3e7f, .inertia = 123.5f, .beddedWidth = 40}});
    model.designCode = DesignCode::None;
    model.layers[0].unitWeight = 1234.56f;
    // Needs seven decimals, one more than the usual six; with six it would no longer show its
    // value.
    model.columns[0].inertia = 5e-7f;
    const PrintedList list = listOf(model);
    EXPECT_THAT(list.chapter("Balkenabschnitte").tables.at(1).rows, ElementsAre(HasSubstr(" 123.500000 ")));
    EXPECT_THAT(list.chapter("Bodenkennwerte").tables.at(0).rows, ElementsAre(testing::EndsWith(" 1234.56")));
    EXPECT_THAT(list.chapter("Belastung").tables.at(0).rows,
                ElementsAre(HasSubstr(" 1234567.50 "), HasSubstr(" -123456.75 9999999.00 S")));
    EXPECT_THAT(list.chapter("Stiele").tables.at(0).rows, ElementsAre(HasSubstr(" 0.0000005 ")));

    // The safety factor belongs to this design code, so the code is switched back on before the
    // factor is looked for.
    model.designCode = DesignCode::GlobalFactor;
    model.safetyFactor = 123.45f;
    EXPECT_TRUE(listOf(model).mentions("Sicherheitsfaktor 123.45"));
}

TEST_F(InputListingTest, ABoundLoadShowsItsMarkAndItsValueBelow) {
    const family::LoadBinding fixed{.field = loadField(2), .number = -1, .factor = 2, .value = 61.5};
    // The binding has to be in place before listOf reads the model, because that is when it is
    // applied.
    ASSERT_EQ(family::LoadBindSerializeData("Arb16", {fixed}), family::TransferStatus::Ok);
    const PrintedList list = listOf(BeamBuilder().part(5).bedding(9000).force(1, 10).force(2, 20).build());

    const auto& tables = list.chapter("Belastung").tables;
    ASSERT_EQ(tables.size(), 2u);
    // Columns 34 to 42 hold the load's value. The free load shows its number there and the bound
    // one a mark, whose value follows in the second table: 2 times 61.5 is 123.0.
    EXPECT_EQ(base::columns(tables[0].rows[0], 34, 42), "    10.00");
    EXPECT_EQ(base::columns(tables[0].rows[1], 34, 42), "       Ü1"_cp);
    EXPECT_THAT(tables[1].rows.back(), HasSubstr("123.0"));
}

TEST_F(InputListingTest, FollowsTheOutputScope) {
    using enum Output;
    Model model = support::foundationBeam();
    model.resultPoints.push_back({1});
    // With all tables off and the sketches on, the chapters keep their headings although, as the
    // loads show, no lines follow.
    model.output.set({GeneralData, Parts, Soil, Loads, Supports, Combinations, ResultPoints}, Switch::No);
    model.output.set({PartsSketch, SoilSketch, LoadsSketch, SupportsSketch, ResultPointsSketch}, Switch::Yes);
    const PrintedList sketches = listOf(model);
    EXPECT_THAT(sketches.headings(),
                ElementsAre("Bezeichnung der Querschnittsmaße", "Balkenabschnitte", "Bettungsmodul", "Belastung",
                            "Auflager", "Zusatzpunkte", "Systemskizze"));
    EXPECT_EQ(pictureCount, 7);
    EXPECT_THAT(sketches.chapter("Belastung").lines, testing::IsEmpty());

    // Turning the supports off removes their chapter even though its sketch is still switched on.
    model.hasSupports = Switch::No;
    // Unset does not count as No: the general data are printed again.
    model.output[GeneralData] = Switch::Unset;
    const PrintedList headless = listOf(model);
    EXPECT_THAT(headless.headings(), Not(Contains("Auflager")));
    EXPECT_THAT(headless.chapters().front().lines, Contains("Bemessung nach DIN 1045"));
}

TEST_F(InputListingTest, ListsAnInputWhoseChecksWereSkipped) {
    Model model = support::foundationBeam();
    // Neither a part 9 nor a support 9 exists, and the added load is empty. The listing must still
    // get to its end and give each load a row; even the model from Mvoini prints its sketch.
    model.haunches[0].partNumber = 9;
    model.columns[0].supportNumber = 9;
    model.loads.emplace_back();
    EXPECT_EQ(listOf(model).chapter("Belastung").tables.at(0).rows.size(), model.loads.size());
    EXPECT_THAT(listOf(Mvoini()).headings(), Contains("Systemskizze"));
}

}
}
