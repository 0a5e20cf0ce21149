// The two load chapters, their load cases, and the bindings that must stay with their loads.

#include "chapter_test.h"

#include "project/session/session.h"
#include "project/take_over/take_over.h"

namespace column::input {
namespace {

using namespace support::columns;
using testing::ElementsAre;
using testing::Field;

// Matches a load by its type only, for tests that care about the order of the rows and not about
// their values.
auto ofType(LoadType type) {
    return Field(&Load::type, type);
}

// Each binding's number tells its first place: 12 began in load case 1, row 2. After rows or load
// cases have moved, the number still shows which binding is meant.
class LoadChapters : public ChapterTest {
protected:
    LoadChapters() {
        ColumnBuilder column;
        column.segment(3, rectangle(0.3f, 0.3f)).segment(3, rectangle(0.4f, 0.4f));
        column.loadCase("A").vertical(100).horizontal(1, 2).load(LoadType::Inclination, 1, 2, 0.005f, 0);
        column.loadCase("B").moment(3, 4);
        column.loadCase("C").selfWeight().vertical(300, 2);
        load(column.build());
        bind({1, 1, 1}, 11);
        bind({1, 2, 3}, 12);
        bind({2, 1, 4}, 21);
        bind({3, 2, 1}, 32);
    }

    // Load cases count from 1 here, as they do in the bindings, hence the subtraction.
    std::vector<Load>& loads(int loadCase) { return model.loadCases.at(loadCase - 1).loads; }
};

TEST_F(LoadChapters, ForcesStayInFrontWhereTheirBindingsAre) {
    run(editLoads, "{Click 14 32}{Enter}{Alt+S}{Click 12 35}{Alt+L}{PgDn 2}");
    EXPECT_THAT(loads(1),
                ElementsAre(ofType(LoadType::Horizontal), ofType(LoadType::Horizontal), ofType(LoadType::Inclination)));
    // The vertical load is deleted together with binding 11, so 12 follows its force from row 2 to
    // row 1. The new force stands before the inclination, though it was added last.
    EXPECT_EQ(bindings(), (Bindings{{1, 1, 3, 12}, {2, 1, 4, 21}, {3, 2, 1, 32}}));
}

TEST_F(LoadChapters, OtherTablesLeaveTheBindingsAlone) {
    const Bindings before = bindings();
    run(editDeformationsOnwards, "{Alt+2}{Alt+K}{Alt+1}{Expect V1}{Alt+1}{Alt+L}{PgDn 2}");
    run(editSections, "{Alt+L}{PgUp}");
    // The inclination has left load case A and now stands in B, behind the moment. No force has
    // changed its row, so the bindings still name the right ones.
    EXPECT_THAT(loads(1), ElementsAre(ofType(LoadType::Vertical), ofType(LoadType::Horizontal)));
    EXPECT_THAT(loads(2), ElementsAre(ofType(LoadType::Moment), ofType(LoadType::Inclination)));
    EXPECT_EQ(bindings(), before);
}

// A message between two fields would take the keys typed for the next one.
TEST_F(LoadChapters, AnImperfectionAsksForABendingLoadOnlyWhenTheTableIsLeft) {
    ColumnBuilder column;
    column.segment(1, rectangle(0.3f, 0.3f)).foot({-1, -1, -1, -1});
    column.imperfection(0.01f).loadCase("Vollast").selfWeight();
    load(column.build());
    // The check is queued between the keys and runs once the row is filled in, before {PgDn} is
    // pressed. A message that came too early would be seen here.
    host.play("v{Enter}1{Enter}1200{Enter}{Enter}{Enter}").then([this] { EXPECT_TRUE(host.dialogs().empty()); });
    run(editLoads, "{PgDn}{Enter}{Esc}");
    ASSERT_EQ(host.dialogs().size(), 1u);
    EXPECT_THAT(host.dialogs().front().lines.at(1), testing::HasSubstr("biegt"));
    EXPECT_EQ(loads(1).front(), (Load{LoadType::Vertical, 1, 1, 0, 1200, 1.75f, 0}));
}

TEST_F(LoadChapters, AForceThatBecomesAWeightLosesItsBinding) {
    run(editLoads, "e{Enter}{PgDn 2}");
    EXPECT_EQ(loads(1).front(), (Load{LoadType::Vertical, 1, 2, 25, 0, 1.75f, 0}));
    // The row itself stays, so the binding of row 2 keeps its place and becomes the first in the
    // list once 11 is gone.
    EXPECT_EQ(bindings().front(), (std::array{1, 2, 3, 12}));
}

TEST_F(LoadChapters, TheBindingOfTheRowAboveIsCopiedIntoTheSameValue) {
    run(editLoads, "{Click 14 32}{Enter}{Enter 3}{Menu 121}{PgDn 2}");
    // Row 3 is the new one. It gets number 12 in slot 3, just as row 2 above it has.
    EXPECT_THAT(bindings(), testing::Contains(std::array{1, 3, 3, 12}));
}

TEST_F(LoadChapters, AValueIsTakenOverFromTheResultsOfAnotherPosition) {
    const int beam = addPosition("Riegel", "K.517", "");
    project::PlanEntry entry = planEntry(beam);
    entry.setFile(project::kind::reactionText, true);
    entry.text3 = std::string{1, 0, 0, 0};
    setPlanEntry(beam, entry);
    writeFile(positionFile(beam, project::kind::reactionText),
              "Auflager A     H     14.250\r\nAuflager A     V    120.500\r\n");
    // As after start-up, a take-over command typed into a field is carried out.
    session->startedUp = true;
    // Binding 11 sits on the value that is to be taken over, so it is removed first.
    project::lw_loesch(session->bindings, {1, 1, 1});

    run(editLoads, "{Enter 2}L{Expect Riegel}{Down}{Enter}{Expect 120.500}{Down}{Enter}{PgDn 2}");
    EXPECT_EQ(loads(1).front().value2, 120.5f);
}

TEST_F(LoadChapters, ALoadCaseIsDeletedOnlyAfterYes) {
    host.play("{Alt+2}{Enter}{Alt+E}{Alt+N}{Alt+E}{Esc}");
    // Neither {Alt+N} nor {Esc} deletes anything, and the cursor is still in the table afterwards.
    expectCursorAt({12, 39});
    run(editLoads, "{Alt+E}{Alt+J}{Expect Name     C}{PgDn 2}");
    EXPECT_THAT(model.loadCases, ElementsAre(Field(&LoadCase::name, "A"), Field(&LoadCase::name, "C")));
    // Binding 21 goes with load case B. C moves up from 3 to 2 and takes 32 along, with row and
    // slot unchanged.
    EXPECT_EQ(bindings(), (Bindings{{1, 1, 1, 11}, {1, 2, 3, 12}, {2, 2, 1, 32}}));
}

TEST_F(LoadChapters, ACopyReplacesTheForcesAndTheirBindings) {
    run(editLoads, "{Alt+K}{Click 13 44}{Click 6 45}Kopie{Enter}{PgDn 2}");
    EXPECT_EQ(model.loadCases[0].name, "Kopie");
    // Only the forces are replaced: the two of C come in, while A's own inclination stays behind
    // them.
    EXPECT_THAT(loads(1), ElementsAre(loads(3)[0], loads(3)[1], ofType(LoadType::Inclination)));
    EXPECT_EQ(bindings(), (Bindings{{1, 2, 1, 32}, {2, 1, 4, 21}, {3, 2, 1, 32}}));
    // The copied binding has an entry of its own, so the two load cases do not share one.
    EXPECT_NE(project::lw_nummer(session->bindings, {1, 2, 1}), project::lw_nummer(session->bindings, {3, 2, 1}));
}

TEST_F(LoadChapters, AFullLoadCaseTakesNothingMore) {
    // Load case B is filled up to maxLoads. Copying into it is refused with a message, and in the
    // deformations chapter {Alt+2} leads to C.
    loads(2).resize(maxLoads, loads(2).front());
    const ColumnModel before = model;
    run(editLoads, "{Alt+K}{Alt+2}{Expect kein Platz}{Press OK}{Esc}");
    run(editDeformationsOnwards, "{Alt+2}{Expect Name     C}{PgDn 2}");
    EXPECT_EQ(model, before);
}

TEST_F(LoadChapters, AFaultInAnotherLoadCaseIsFoundOnLeaving) {
    // The column has two segments, so number 3 does not exist. The fault is in C while the chapter
    // opens with A, and leaving must bring up C with the cursor on the faulty field.
    loads(3).back().firstSegment = 3;
    host.play("{PgDn 2}{Expect Nummer gibt es nicht}{Press OK}{Expect Name     C}");
    expectCursorAt({13, 39});
    run(editLoads, "1{Enter}{PgDn 2}");
    // Typing the first segment sets the last one as well.
    EXPECT_EQ(loads(3).back().lastSegment, 1);
}

TEST_F(LoadChapters, AnImpactHasNoLoadFactors) {
    // {Alt+A} switches the impact on and off. A is switched once and ends with load factors of 1,
    // B twice, which brings its 1.75 back.
    run(editLoads, "{Alt+A}{Alt+2}{Alt+A}{Alt+A}{PgDn 2}");
    EXPECT_TRUE(model.loadCases[0].isImpact());
    EXPECT_THAT(loads(1), testing::Each(Field(&Load::loadFactor, 1)));
    EXPECT_EQ(loads(2).front().loadFactor, 1.75f);
}

TEST_F(LoadChapters, OnlyTheValuesOfTheCalculatedPlaneAreOffered) {
    model.planeCode = PlaneCode::ZX;
    model.creepCoefficient = 0;
    run(editLoads, R"({Alt+N}D{Enter}{Enter}h{Enter}{Enter}5{Enter}{Enter}
        {Enter}m{Enter}{Enter}6{Enter}{Enter}{Enter}y{Enter}{PgDn 2})");
    const Load moment{LoadType::Moment, 1, 1, 6, 0, 1.75f, 0};
    // In the ZX plane the horizontal force fills the second value and the moment the first. The
    // other value stays 0 and is not asked for.
    EXPECT_THAT(loads(4), ElementsAre(Load{LoadType::Horizontal, 1, 1, 0, 5, 1.75f, 0}, moment, moment));
}

}
}
