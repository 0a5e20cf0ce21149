/*
 * Checks the list that Stein prints for a column position. Each test builds a ColumnPosition and
 * passes it to the fixture's list, which stores it, makes it current, prints it and returns the
 * result as a PrintedList. The tests then search that for lines, table rows and headings, whose
 * blanks count because the columns are part of what is checked. Faults are looked for in the
 * host's messages and dialogs, and in the flag that keeps Stein's own result.
 */
#include "column/listing/input_listing.h"

#include "column/model/output_flags.h"
#include "column/position/position_files.h"
#include "family/load_transfer/bind_file.h"
#include "files/list_control.h"
#include "project/chain/position_list.h"
#include "support/column_project.h"

#include <gmock/gmock.h>

namespace {

using namespace support::columns;
using support::PrintedList;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

class InputListing : public support::ColumnProjectTest {
protected:
    // The order matters: the position must be stored and current before ralkl and Stein run, and
    // the list must be ended before it is read back. Each call counts up the title, "S 1", "S 2",
    // so a test can list several variants side by side.
    PrintedList list(const ColumnPosition& position, std::uint32_t outputFlags = support::allColumnTables) {
        const int number = addColumn("S " + std::to_string(++count_), position, outputFlags);
        makeCurrent(number);
        EXPECT_TRUE(ralkl(session->position));
        project::beginPositionList(session->position);
        // Belongs to the latest call only; a test that lists twice has to look at it in between.
        whole = Stein(*session);
        files::endList();
        return listOf(number);
    }

    // Area 0.4 * 0.6 = 0.24 m² and edge distance 0.04 m, which the tests look for in the list.
    static ColumnBuilder plainColumn() { return ColumnBuilder().segment(3, rectangle(0.4f, 0.6f, 0.04f)); }

    bool whole = false;

private:
    int count_ = 0;
};

TEST_F(InputListing, HasItsHeaderAndOnlyTheChaptersAskedFor) {
    const PrintedList printed = list(hallColumn(), static_cast<std::uint32_t>(OutputFlag::Supports));
    EXPECT_TRUE(whole);
    const std::vector<std::string> controls = printed.controlLines();
    // The first six control lines are the header. "S 1" is the title that the first call of list
    // gives.
    EXPECT_THAT(std::vector(controls.begin(), controls.begin() + 6),
                ElementsAre("\\  18   0  16S 1", "\\  19   0  50", "\\  20   0  50STÜTZE TH. II. O.",
                            "\\  21   0   5K.517", "\\  22   0  50", "\\  28   1   1"));
    EXPECT_EQ(controls.back(), "\\   2   0   1");
    EXPECT_EQ(printed.lineWith("POS.:"), "POS.: S 1   Stahlbetonstütze, Theorie II. Ordnung");
    // The description of the position comes although only the supports were asked for.
    EXPECT_THAT(printed.headings(), ElementsAre("POSITIONSBESCHREIBUNG", "LAGERUNG"));
}

TEST_F(InputListing, NamesAGradeOnlyWhenAllItsValuesAgree) {
    ColumnPosition position = plainColumn().build();
    const PrintedList standard = list(position);
    EXPECT_THAT(standard.lineWith("Rechenfestigkeit"), ContainsRegex("B 25 .* 17.50 "));
    EXPECT_THAT(standard.lineWith("Streckgrenze"), ContainsRegex("BSt 500 .* 500 "));
    EXPECT_THAT(standard.lineWith("Stahldehnung"), ContainsRegex("^max. Stahldehnung.* 5.00 "));
    EXPECT_FALSE(standard.mentions("Ausmitte"));

    // The strength stays at the value of B 25. Another modulus alone is enough to lose the grade's
    // name.
    position.model.concreteModulus = 29000;
    // A negative limit stands for yielding steel: the line "max. Stahldehnung" gives way to
    // "Fließen: mit".
    position.model.steelStrainLimit = -3;
    position.model.imperfection = 0.025f;
    const PrintedList own = list(position);
    EXPECT_THAT(own.lineWith("Rechenfestigkeit"), HasSubstr("eigene Werte"));
    EXPECT_THAT(own.lineWith("Fließen"), testing::EndsWith(": mit"));
    EXPECT_THAT(own.lineWith("Ausmitte"), HasSubstr(" 0.025 "));
}

TEST_F(InputListing, ComputesTheAreaOfEveryShapeAnew) {
    // The circle's sizes are diameters: pi * 0.25² = 0.196, and less the hole, pi * 0.15² = 0.071,
    // the ring has 0.126. The L is 0.12 + 0.06.
    const std::pair<ColumnBuilder, const char*> cases[] = {
        {plainColumn(), " 0.240 "},
        {ColumnBuilder().segment(3, circle(0.5f)), " 0.196 "},
        {ColumnBuilder().segment(3, circle(0.5f, 0.3f)), " 0.126 "},
        {ColumnBuilder().segment(3, lShape(0.6f, 0.5f, 0.2f)), " 0.180 "},
    };
    for (const auto& [builder, area] : cases) {
        ColumnPosition position = builder.build();
        // A stored area that fits none of the shapes, so a list that merely copied it would fail.
        position.model.sections[0].sectionArea = 9;
        EXPECT_THAT(list(position).lineWith("Betonfläche"), HasSubstr(area));
    }
    EXPECT_THAT(list(plainColumn().build()).lineWith("Stäbe in z"), HasSubstr(" 0.040 "));
}

TEST_F(InputListing, ShowsGivenSectionValuesToThreeFigures) {
    // A rolled steel section: 78.1 cm², 5696 cm4 and 2003 cm4. At four decimals of a metre its inertias would read
    // 0.0001 and 0.0000 m4.
    struct Case {
        float area, inertiaY, inertiaZ;
        const char *shownArea, *shownY, *shownZ;
    };
    // The second case is a square of 0.4 m with 0.4^4 / 12 = 0.00213 m4. Four decimals would show
    // 0.0021, only two figures, so it goes to powers of ten, while 0.0125 has its three figures
    // and stays as it is.
    for (const Case& one : {Case{7.81e-3f, 5.696e-5f, 2.003e-5f, " 7.8E-3 m²", " 5.70E-5 m4", " 2.00E-5 m4"},
                            {0.16f, 0.16f * 0.16f / 12, 0.16f * 0.16f / 12, " 0.160 m²", " 2.13E-3 m4", " 2.13E-3 m4"},
                            {0.25f, 0.02f, 0.0125f, " 0.250 m²", " 0.0200 m4", " 0.0125 m4"}}) {
        const Section given{.shape = GivenValuesShape{one.area, one.inertiaY, one.inertiaZ, 0.2f, 0.2f}};
        const PrintedList printed = list(ColumnBuilder().segment(4, given).vertical(100).build());
        EXPECT_THAT(printed.lineWith("Fläche"), HasSubstr(one.shownArea));
        EXPECT_THAT(printed.lineWith("Trägheitsmoment um y"), HasSubstr(one.shownY));
        EXPECT_THAT(printed.lineWith("Trägheitsmoment um z"), HasSubstr(one.shownZ));
    }
}

TEST_F(InputListing, ShowsEveryPlaceThatAFieldTook) {
    // The strength field holds 999.99, the creep field two decimals, a bar's area three places after 999 cm².
    const PolygonRecord triangle = polygonOf({{0, 0}, {1, 0}, {0, 1}}, {{0.1f, 0.2f, 123.456f}, {0.2f, 0.1f, 3.1f}});
    ColumnPosition position = ColumnBuilder().segment(3, triangle).creep(2.25f).build();
    position.model.concreteStrength = 999.99f;
    const PrintedList printed = list(position);
    EXPECT_THAT(printed.lineWith("Rechenfestigkeit"), HasSubstr("ßR =      999.99 MN/m²"));
    EXPECT_THAT(printed.lineWith("Kriechzahl"), testing::EndsWith("φ =      2.25"));
    EXPECT_THAT(printed.rowsOf("QUERSCHNITTE"), ElementsAre("                0.000   0.000      0.100   0.200  123.456",
                                                            "                1.000   0.000      0.200   0.100   3.100",
                                                            "                0.000   1.000"));

    // A value that needs no more places than the list used to give keeps its look.
    position.model.creepCoefficient = 2.5f;
    position.model.concreteStrength = 17.5f;
    // The shorter number is padded on the left, so both forms of the line end in the same column.
    EXPECT_THAT(list(position).lineWith("Kriechzahl"), testing::EndsWith("φ =       2.5"));
    EXPECT_THAT(list(position).lineWith("Rechenfestigkeit"), HasSubstr("ßR =      17.50 "));
}

TEST_F(InputListing, ListsCornersBesideBarsAndReportsAMissingPolygon) {
    // One bar more than corners: the fourth row has to leave the corner's columns blank and still
    // put the bar in its place.
    const PolygonRecord triangle = polygonOf({{0, 0}, {1, 0}, {0, 1}}, std::vector<Bar>(4, {0.1f, 0.2f, 3.14f}));
    ColumnPosition position = ColumnBuilder().segment(3, triangle).build();
    EXPECT_THAT(list(position).rowsOf("QUERSCHNITTE"),
                ElementsAre("                0.000   0.000      0.100   0.200   3.140",
                            "                1.000   0.000      0.100   0.200   3.140",
                            "                0.000   1.000      0.100   0.200   3.140",
                            "                                   0.100   0.200   3.140"));

    // No polygon 7 was stored. The area cannot be computed, so its line is left out and the user
    // is told exactly once.
    position.model.sections[0].as<PolygonShape>()->polygonNo = 7;
    EXPECT_FALSE(list(position).mentions("Betonfläche"));
    // Dialogs and messages are added up, so the test does not depend on which of them carries the
    // report.
    EXPECT_EQ(host.dialogs().size() + host.messages().size(), 1u);
}

TEST_F(InputListing, ShowsSegmentsAndSupportsInTheirColumns) {
    // A positive support value is a coupling, a negative one a spring, -1 rigid and 0 free. That
    // is why 250 appears below as "Kopplung" and -13492 as "Drehfeder", without its sign.
    ColumnBuilder builder = plainColumn().staggered().offset(0.1f, -0.2f).joint({.displacementY = 250});
    builder.segment(4.5f, circle(0.5f), 4).head({.displacementZ = -2e8f}).foot({-1, -1, -13492, -1});
    ColumnPosition position = builder.build();
    position.model.footSpring = {.derivedAboutY = true, .sideY = 0.5f, .sideZ = 0.8f, .beddingModulus = 100000};
    const PrintedList printed = list(position);

    // The first segment has none above it to continue, so that column stays blank instead of
    // saying "nein".
    EXPECT_THAT(printed.rowsOf("ABSCHNITTE"),
                ElementsAre("   1      3.000    1       8        ja            0.100   -0.200",
                            "   2      4.500    2       4      nein    nein    0.000    0.000"));
    // The values stand on a line of their own below the kinds of support. 200000000 has nine
    // digits and is still written out. Only the spring about y is derived from the footing, so
    // only its column has the note.
    EXPECT_THAT(printed.rowsOf("LAGERUNG"),
                ElementsAre(" 1 Kopf            frei       Feder             frei        frei",
                            "                           200000000",
                            " 2             Kopplung        frei             frei        frei",
                            "                     250",
                            "   Fuß            starr       starr         Drehfeder      starr",
                            "                                                13492",
                            "                                            aus Fund.",
                            "                                            (s.unten)"));
    EXPECT_THAT(printed.lineWith("Steifemodul"), HasSubstr(" 100000 "));

    // In this plane the displacement in z and the rotation about y play no part, and their columns
    // go blank even though the head has a spring in z.
    position.model.planeCode = PlaneCode::YX;
    EXPECT_EQ(list(position).rowsOf("LAGERUNG").at(0),
              " 1 Kopf            frei                                     frei");
}

TEST_F(InputListing, WritesAFootingsSpringBeyondNineDigitsInPowersOfTen) {
    // The largest footing that the window takes: c = Es b d / (3 sqrt(b d)) * d² = Es d³ / 3 for a square.
    ColumnPosition position = plainColumn().foot({-1, -1, -3.3332e12f, -1}).build();
    position.model.footSpring = {.derivedAboutY = true, .sideY = 99.999f, .sideZ = 99.999f, .beddingModulus = 9999999};
    EXPECT_THAT(list(position).rowsOf("LAGERUNG"),
                testing::Contains("                                            3.333E+12"));
}

TEST_F(InputListing, HidesNoLoadThatTheCalculationApplies) {
    // Zeros and mixed loads are the point here: one vertical load brings both self-weight and a
    // force, the line load starts at 0, and the last vertical load is 0 until a value is bound to
    // it.
    ColumnBuilder builder = plainColumn().creep(2).loadCase("Kran").load(LoadType::ImposedY, 2, 2, 0.01f, 0.002f);
    builder.load(LoadType::Vertical, 1, 1, 25, 300).horizontal(0, -12).load(LoadType::LineYX, 1, 1, 0, 4).vertical(0);
    ColumnPosition position = builder.moment(-12345.6f, 0).build();
    position.model.loadCases[0].impactCase = 1;
    // The 5 is the load's place in the order of entry: the vertical load of 0. The list must show
    // the bound 80 there, marked Ü1, and explain the mark in the line "Festwert".
    const family::LoadBinding fixedValue{.field = {1, 5, 1}, .number = -1, .value = 80};
    ASSERT_EQ(family::LoadBindSerializeData("Arb16", {fixedValue}), family::TransferStatus::Ok);
    const PrintedList printed = list(position);

    EXPECT_EQ(printed.headings().back(), "BELASTUNG, LASTFALL 1  (ANPRALL) ");
    EXPECT_TRUE(printed.mentions("Bezeichnung: Kran"));
    EXPECT_THAT(printed.lineWith("Festwert"), ContainsRegex("^Ü1 .* 80.00"));
    // Self-weight and force of one load take two rows, and only the first names the factors if
    // both apply to it. Imposed displacements come last under a heading of their own, although
    // they were entered first. -12345.6 fills its field, so it keeps one decimal.
    EXPECT_THAT(printed.rowsOf("BELASTUNG"),
                ElementsAre("Eigengewicht     1 bis  1  g    =   25.00 kN/m3      1.75    0.70",
                            "Vertikallast               V    =  300.00 kN",
                            "Horizontallast   1         Hz   =  -12.00 kN         1.75    0.70",
                            "Streckenlast y   1 bis  1  oben =    0.00 kN/m       1.75    0.70",
                            "                           unten=    4.00 kN/m",
                            "Vertikallast     1         V    =   80.00 kN      Ü1 1.75    0.70",
                            "Moment           1         My   =-12345.6 kNm        1.75    0.70", "Zwang, Vorverformung",
                            "Verschieb. Kn.   2         in y =  0.0100 m          1.75    0.70",
                            "Verdrehung Kn.             um y =  0.0020 rad"));
}

TEST_F(InputListing, ListsAHalfFinishedInputAndLeavesNoMarkerUnfilled) {
    ColumnPosition position = largestColumn(SectionShape::Polygon);
    // Shapes of other kinds among the polygons, a section number that does not exist and a last
    // segment below the first: the list has to get through them all and still count as whole.
    position.model.sections[0] = elasticRectangle(0.3f, 0.4f);
    position.model.sections[1] = circle(0.6f, 0.3f);
    position.model.segments[3].sectionNo = 99;
    position.model.loadCases[9].loads[0].lastSegment = -4;
    const PrintedList printed = list(position);
    // These are what a marker looks like when no value has replaced it. lineWith gives an empty
    // text when no line matches.
    for (const char* leftOver : {" x", "=x", "*"})
        EXPECT_EQ(printed.lineWith(leftOver), "");
    EXPECT_TRUE(whole);
}

TEST_F(InputListing, ReportsTheFirstFaultOfItsTextsAndWritesNowhereElse) {
    // These blocks follow either title, so what is wrong with them must not hide the fault that
    // comes first.
    const std::string oddBlocks = "$ 10, 70,  1,900,  0,  0,  0\nno marker\n$ 11,999,  1,  0,  0,  0,  0\nx\n";
    // Without a title its index is missing. With the second one the index is found, but a single
    // line of text follows before the next key line.
    for (const auto& [title, fault] :
         {std::pair{"", "INDEX NICHT GEFUNDEN"}, {"$  1, 66,  2\nx\n", "ZU WENIG ZEILEN"}}) {
        // Messages of the first round are still there in the second, so each round counts from
        // here.
        const std::size_t before = host.messages().size();
        writeFile("STKOPF.TXT", title + oddBlocks);
        list(hallColumn());
        EXPECT_FALSE(whole);
        // The fault comes first, the note that no list was made last.
        ASSERT_EQ(host.messages().size(), before + 3);
        EXPECT_THAT(host.messages()[before].text, HasSubstr(fault));
        EXPECT_THAT(host.messages().back().text, HasSubstr("keine Liste erstellt"));
    }
}

}
