// The table editor and its field routines, in the chapters of the sections, segments and supports.

#include "chapter_test.h"
#include "platform/real_file.h"

namespace column::input {
namespace {

using namespace support::columns;
using testing::ElementsAre;
using testing::Field;

// Nothing is on screen until run starts an editor, so steps given earlier through host.play and
// expectCursorAt wait for it, and the keys passed to run follow them. The {Expect} steps check the
// screen on the way; what was stored is checked on the model or the work file afterwards.
class Tables : public ChapterTest {
protected:
    /// Segment n is n metres long.
    void loadSegments(int count) {
        // A length equal to the row's number lets a test tell which rows remain after copying and
        // deleting.
        ColumnBuilder column;
        for (int number = 1; number <= count; ++number)
            column.segment(static_cast<float>(number), rectangle(0.3f, 0.3f));
        load(column.build());
    }

    std::vector<float> lengths() const {
        std::vector<float> all;
        for (const Segment& segment : model.segments)
            all.push_back(segment.length);
        return all;
    }
};

TEST_F(Tables, ARefusedEntryShowsItsMessageAndPutsTheCursorOnTheFaultyCell) {
    // The edge distance 0.26 is taken when typed and refused only on leaving the table, after a
    // second row has been filled. The cursor must then return to that cell of the first row, where
    // 0.04 replaces it.
    host.play("{Enter}0.3{Enter}0.5{Enter}0.15{Enter}0.26{Enter}{Click 10 3}{Enter}k{Enter}0.45{Enter}{PgDn 2}")
        .play("{Expect Randabstand ist zu groß}{Press OK}{Expect 0.300   0.500   0.150   0.260}");
    expectCursorAt({9, 43});
    EXPECT_EQ(run(editSections, "0.04{Enter}{PgDn}{Enter}"), FieldExit::Enter);

    // A bar span is the side less twice the edge distance. 0.3 - 2 * 0.15 = 0 is still allowed,
    // while 0.5 - 2 * 0.26 = -0.02 brought the message; with 0.04 the span is 0.42.
    EXPECT_FLOAT_EQ(model.section(1).as<RectangleShape>()->barSpanY, 0);
    EXPECT_FLOAT_EQ(model.section(1).as<RectangleShape>()->barSpanZ, 0.42f);
    // The 0.45 typed is a diameter. The bars lie 0.05 inside the radius of 0.225 although no edge
    // distance was entered for this row.
    EXPECT_FLOAT_EQ(model.section(2).as<CircleShape>()->outerRadius, 0.225f);
    EXPECT_FLOAT_EQ(model.section(2).as<CircleShape>()->barRadius, 0.175f);
}

TEST_F(Tables, AValueThatMustBePositiveIsNamedByItsColumn) {
    host.play("{Enter}0{Enter}0.5{Enter}0.05{Enter}0.05{Enter}{PgDn 2}")
        .play("{Expect größer als 0}{Expect Feld: b}{Press OK}");
    expectCursorAt({9, 19});
    run(editSections, "0.3{Enter}{PgDn 2}");
    EXPECT_FLOAT_EQ(model.section(1).as<RectangleShape>()->width, 0.3f);
}

TEST_F(Tables, EachTypeOfSectionHasItsOwnColumns) {
    run(editSections, R"(h{Enter}{Expect Da}{Enter}0.6{Enter}{Enter 3}0.6{Enter}0{Enter}
        {Enter}w{Enter}0.12{Enter}0.0016{Enter}0.0009{Enter}0.3{Enter}0.4{Enter}{PgDn 2})");
    EXPECT_EQ(host.beeps(), 1);
    // {Enter} on Da keeps the outer diameter of 1, hence the radius 0.5; the 0.6 after it is the
    // inner diameter, stored as 0.3.
    EXPECT_THAT(model.sections,
                ElementsAre(Section{.shape = CircleShape{0.5f, 0.3f, 0.45f, {0.4f, 9}}, .sectionCode = 0},
                            Section{.shape = GivenValuesShape{0.12f, 0.0016f, 0.0009f, 0.3f, 0.4f}}));
}

TEST_F(Tables, RowsAreCopiedDeletedAndOnlyEnterTakesAValue) {
    loadSegments(3);
    // The 2 in the fourth line adds a row, giving 1, 2, 3, 2. The two {Alt+L} take out the 1 and
    // then the 3, and {Tab} adds a copy to the 2, 2 that remain.
    run(editSegments, "9{Down}{Click 11 32}2{Enter}{Click 8 40}{Alt+L}{Click 9 40}{Tab}{PgDn 2}");
    EXPECT_THAT(lengths(), ElementsAre(2, 2, 2));

    // One deletion more than there are rows: the last finds an empty table. Leaving is refused
    // until there is a segment again.
    host.play("{Alt+L}{Alt+L}{Alt+L}{Alt+L}{PgDn 2}{Expect mindestens einen Abschnitt}{Press OK}");
    expectCursorAt({8, 32});
    run(editSegments, "{Enter}{PgDn 2}");
    // The new row has default values, and being the last segment it also carries the fixed foot.
    EXPECT_THAT(model.segments, ElementsAre(Segment{.jointSupports = fixedSupports}));
}

TEST_F(Tables, ThePagesTurnBothWays) {
    loadSegments(16);
    host.play("{PgDn 2}{Expect 16  16.000}{Up}{Expect 15  15.000}");
    expectCursorAt({22, 73});
    host.play("{Down}{Up}");
    expectCursorAt({22, 73});
    host.play("{Click 25 78}{Expect 16  16.000}{PgUp}{Click 12 46}{PgUp}");
    expectCursorAt({8, 35});
    // {Up} has nowhere to go from the first row, and {PgUp} there leaves the editor instead of
    // turning a page.
    EXPECT_EQ(run(editSegments, "{Up}{PgUp}"), FieldExit::PageUp);
}

TEST_F(Tables, TheFootKeepsItsSupportsWhenSegmentsAreAdded) {
    load(ColumnBuilder()
             .segment(3, rectangle(0.3f, 0.3f))
             .joint(guided)
             .segment(4, rectangle(0.3f, 0.3f))
             .foot(pinned)
             .build());
    run(editSegments, "{Click 10 32}{Enter}{Enter 7}{Enter}{Enter 2}{PgDn 2}");
    // The foot is the joint of the last segment. With two rows added, the pinned supports move
    // from the second to the fourth, and the joints in between become free; the guided joint stays
    // where it was.
    EXPECT_THAT(model.segments,
                ElementsAre(Field(&Segment::jointSupports, guided), Field(&Segment::jointSupports, freeEnd),
                            Field(&Segment::jointSupports, freeEnd), Field(&Segment::jointSupports, pinned)));
}

TEST_F(Tables, TheFlagsOfTheSegmentsBecomeZones) {
    loadSegments(3);
    run(editSegments, R"({Enter}2{Enter}{Expect gibt es nicht}{Press OK}{Enter}
        9{Enter}{Expect höchstens 8}{Press OK}0{Enter}{Expect größer als 0}{Expect Feld: Teilung}{Press OK}2{Enter}
        {Click 9 51}3{Enter}j{Enter}{Click 10 61}{PgDn 2})");
    const auto zones = [](int from, int to) {
        return AllOf(Field(&Segment::zoneFrom, from), Field(&Segment::zoneTo, to));
    };
    // An ordinary segment is one zone, so the first is zone 1. The second is stepped with 3
    // elements, each a zone: 2 to 4. The third continues the one above and shares zone 4 instead
    // of opening a fifth.
    EXPECT_THAT(model.segments, ElementsAre(zones(1, 1), zones(2, 4), zones(4, 4)));
}

TEST_F(Tables, NoSpringIsStoredAsFreeOrRigid) {
    run(editSupports, "e{Enter}1{Enter}k{Enter}250{Enter}e{Enter}{Enter}-1{Enter}e{Enter}7{Up}s{Enter}{PgDn 2}");
    // A spring is stored with its sign turned, so 1 would become -1, the code for rigid, and is
    // moved to -1.001; -1 goes to 1.001 likewise. A coupling keeps its sign. The 7 is dropped by
    // {Up}, and s makes that support rigid.
    EXPECT_EQ(model.headSupports, (Supports{-1.001f, 250, 1.001f, -1}));
    EXPECT_EQ(host.beeps(), 1);

    const Supports entered = model.headSupports;
    // Passing over the stored values with {Enter} must not take them in anew from what is shown,
    // or -1.001 could turn into rigid.
    run(editSupports, "{Enter 7}{Click 9 35}e{Enter}{Click 20 10}{Expect 2 ST}{Click 8 52}{Enter}{PgDn 2}");
    EXPECT_EQ(model.headSupports, entered);
    EXPECT_EQ(model.footSupports(), fixedSupports);
}

TEST_F(Tables, ASupportChosenWithTheArrowsIsTheOneShownAndAZeroSpringIsRefusedWithItsReason) {
    run(editSupports,
        R"({Down 2}{Expect EL}{Enter}{Enter}{Expect Feder ungleich 0}{Press OK}-5{Enter}{Expect größer als 0}{Expect Feld: Verschiebung in y}{Press OK}500{Enter}
        {Down 2}{Up}{Enter}{PgDn 2})");
    // The sign marks the 500 as a spring. For the z direction two steps down and one up end one
    // step from the start, on rigid, just as {Down 2} reached EL above.
    EXPECT_EQ(model.headSupports.displacementY, -500);
    EXPECT_EQ(model.headSupports.displacementZ, rigidSupport);
}

TEST_F(Tables, BothSpringsAtTheFootFollowTheirFooting) {
    run(editSupports, R"({Click 9 57}e{Enter}j{Enter}{Enter 4}
        e{Enter}j{Enter}0.5{Enter}0.8{Enter}100000{Enter}{Expect 5270}{Enter}{Expect EL   13492}
        {Click 9 62}{Enter}3{Enter}{Esc}{Expect EL   13492}{PgDn 2})");
    // Since b d / sqrt(b d) is sqrt(b d), this is 21082; times 0.8² it gives the 13492 and times
    // 0.5² the 5270 expected on screen.
    const double perSquareMetre = 100000 * std::sqrt(0.5 * 0.8) / 3;
    EXPECT_NEAR(model.footSupports().rotationY, -perSquareMetre * 0.8 * 0.8, 0.01);
    EXPECT_NEAR(model.footSupports().rotationZ, -perSquareMetre * 0.5 * 0.5, 0.01);
    // The 3 typed in the reopened window was given up with {Esc}, so the side is still 0.5.
    EXPECT_EQ(model.footSpring, (FootSpring{true, true, 0.5f, 0.8f, 100000}));
}

TEST_F(Tables, TheLargestFootingShowsItsSpringInPowersOfTen) {
    run(editSupports,
        "{Click 9 57}e{Enter}j{Enter}99.999{Enter}99.999{Enter}9999999{Enter}{Expect 3.333E+12}{Enter}{PgDn 2}");
    // c = Es b d / (3 sqrt(b d)) * d² = Es d³ / 3 for a square footing.
    EXPECT_NEAR(model.footSupports().rotationY, -9999999 * std::pow(99.999, 3) / 3, 1e7);
}

TEST_F(Tables, TheWindowOfAFootSpringOpensOnTheWayDownAndEscapeLeadsOn) {
    // With one segment, supports 1 are the head and 2 the foot. The negative value is a spring of
    // 5000.
    model.supports(2).rotationY = -5000;
    host.play("{Click 9 57}{Down}{Expect Steifemodul}{Enter}7{Enter}{Esc}");
    expectCursorAt({9, 68});
    run(editSupports, "{PgDn 2}");
    EXPECT_EQ(model.footSupports().rotationY, -5000);
}

TEST_F(Tables, AFootSpringOfZeroIsRefusedWithTheFieldNamed) {
    model.supports(2).rotationY = -5000;
    host.play(
        "{Click 9 57}{Down}{Enter}0{Enter}{Expect größer als 0}{Expect Feld: Drehfeder c}{Press OK}7{Enter}{Esc}");
    run(editSupports, "{PgDn 2}");
    EXPECT_EQ(model.footSupports().rotationY, -5000);
}

TEST_F(Tables, APolygonIsCopiedIntoANewOne) {
    load(ColumnBuilder().segment(3, lShape(0.6f, 0.5f, 0.2f)).build());
    run(editSections, R"({Click 10 3}{Enter}{Enter}{Expect 2 hinzufügen}{Enter}
        {Alt+K}{Esc}{Alt+K}{Click 15 40}{Click 14 40}{Expect 0.600}{PgDn 2}{PgDn 2})");
    // Read back from the work file, so the copy is known to be written and not only held in the
    // model. Polygon 2 is at index 1.
    const Polygons polygons = readWorkPolygons().value();
    EXPECT_EQ(polygons.at(1), polygons.at(0));
    const PolygonShape& copy = *model.section(2).as<PolygonShape>();
    EXPECT_EQ(copy.polygonNo, 2);
    // Two rectangles of 0.12 and 0.06 m².
    EXPECT_NEAR(copy.firstCornerY, -(0.12 * 0.3 + 0.06 * 0.1) / 0.18, 1e-6);
    // The offset is minus the centroid, measured from the first corner: here -0.033 / 0.18 =
    // -0.183.
    EXPECT_NEAR(copy.firstCornerZ, -(0.12 * 0.1 + 0.06 * 0.35) / 0.18, 1e-6);
}

TEST_F(Tables, APolygonWithoutSteelIsNotWritten) {
    run(editSections, R"(p{Enter}{Enter 3}{Enter 2}1{Enter}{Enter}1{Enter 2}1{Enter}
        {PgDn 2}{Expect umgekehrt}{Press OK}{PgDn 2}{Expect Stahleinlage ein}{Press OK}{Esc}
        {PgDn 2}{Expect nicht eingegeben}{Press OK}{Esc}{Esc})");
    EXPECT_EQ(readWorkPolygons(), Polygons{});
    EXPECT_TRUE(draft.polygons.none());
}

TEST_F(Tables, APolygonThatCannotBeWrittenLeavesTheInputRunning) {
    load(ColumnBuilder().segment(3, rectangularPolygon(0.4f, 0.6f)).build());
    const Polygons before = readWorkPolygons().value();
    // Declared after load, which still has to write the polygon, and in force until the test ends,
    // so it covers the writing within run.
    const platform::WriteFault fullDisk(1);
    run(editSections, "{Enter}b{Enter}{Enter 2}0.5{Enter}{PgDn 2}{Expect nicht schreiben}{Press OK}{PgDn 2}");
    EXPECT_EQ(readWorkPolygons(), before);
}

TEST_F(Tables, AnUnreadablePolygonIsReportedAndLeavesTheRowAsItWas) {
    load(ColumnBuilder().segment(3, rectangularPolygon(0.4f, 0.6f)).build());
    const Section before = model.section(1);
    // Damaged only after load has stored the polygon and the row has been noted, so the editor
    // meets a row whose polygon can no longer be read.
    writeFile("ARB2", "damaged");
    run(editSections, R"({Enter}{Enter}{Expect nicht aus der Arbeitsdatei}{Press OK}
        {PgDn 2}{Expect nicht aus der Arbeitsdatei}{Press OK})");
    EXPECT_EQ(model.section(1), before);
    EXPECT_THAT(messageTexts(), testing::HasSubstr("FEHLER LESEN ARB2"));
}

TEST_F(Tables, ARowThatTurnsIntoAStoredPolygonGetsItsOffset) {
    load(ColumnBuilder().segment(3, rectangularPolygon(0.4f, 0.6f)).build());
    run(editSections, "r{Enter}{Up}p{Enter}{PgDn 2}");
    // Turning the row into a rectangle drops the polygon's offset, so it has to be worked out
    // again from the stored corners: half the height of 0.6, negative.
    EXPECT_FLOAT_EQ(model.section(1).as<PolygonShape>()->firstCornerZ, -0.3f);
}

}
}
