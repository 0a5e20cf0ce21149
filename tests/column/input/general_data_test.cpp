// The two chapters without a table: the general data and the output scope.

#include "chapter_test.h"
#include "column/input/output/output_scope.h"

namespace column::input {
namespace {

using namespace support::columns;
using testing::ElementsAre;

// The column has loads in both planes, and their values differ so that each can be traced after a
// change of direction. Bindings carry the value they sit on as their number: 3 belongs to the
// horizontal load, 5 and 6 to the two values of the moment.
class GeneralData : public ChapterTest {
protected:
    GeneralData() {
        ColumnBuilder column;
        column.segment(3, rectangle(0.3f, 0.5f)).head({-10, -20, -30, -40});
        column.load(LoadType::LineZX, 1, 1, 1, 1).load(LoadType::LineZX, 1, 1, 2, 2).horizontal(3, 4).moment(5, 6);
        load(column.load(LoadType::ImposedY, 2, 2, 7, 8).build());
        bind({1, 3, 2}, 3);
        bind({1, 4, 4}, 5);
        bind({1, 4, 5}, 6);
    }

    /// Chooses the directions of `keys` one after the other.
    void changeDirection(std::initializer_list<std::string_view> keys, std::string_view end = "{PgDn 2}") {
        // All choices are queued before the chapter starts, so they are made in one pass through
        // it. Each one brings up a message that has to be confirmed.
        for (const std::string_view key : keys)
            host.play(base::concat("{Click 17 21}", key, "{Enter}{Press OK}"));
        run(Kvtms1, end);
    }

    // This overload hides the load() of the base class, which the using declaration below makes
    // visible again.
    static Load load(LoadType type, int place, float value1, float value2) {
        return {type, place, place, value1, value2, 1.75f, 0.7f};
    }
    using ChapterTest::load;

    const std::vector<Load>& loads() const { return model.loadCases.front().loads; }
};

// The script waits until 23 and 34000 are shown as B 35, yet the model must still hold the two
// typed numbers.
TEST_F(GeneralData, OwnValuesThatEqualAClassShowAsThatClass) {
    run(Kvtms1, R"(e{Enter}23{Enter}34000{Enter}{Expect B 35}{Enter}e{Enter}550{Enter}{Up}{Up}{Up}{Up}
        5{PgDn}{Enter})");
    EXPECT_EQ(model.concreteStrength, 23);
    EXPECT_EQ(model.concreteModulus, 34000);
    EXPECT_EQ(model.steelStrength, 550);
}

TEST_F(GeneralData, ADroppedPlaneTakesItsSupportsLoadsAndBindingsWithIt) {
    changeDirection({"z", "y"});
    EXPECT_EQ(model.planeCode, PlaneCode::YX);
    EXPECT_EQ(model.headSupports, (Supports{-10, 0, 0, -40}));
    // Both ZX line loads go, so the horizontal load moves from row 3 to row 1 and the moment from
    // row 4 to row 2. The moment loses its first value, and the binding numbered 5 goes with it.
    EXPECT_THAT(loads(), ElementsAre(load(LoadType::Horizontal, 1, 3, 0), load(LoadType::Moment, 1, 0, 6),
                                     load(LoadType::ImposedY, 2, 7, 0)));
    EXPECT_EQ(bindings(), (Bindings{{1, 1, 2, 3}, {1, 2, 5, 6}}));

    changeDirection({"z"});
    // What was left for one plane now serves the other: -10 and -40 change places within their
    // pairs, the 3 of the horizontal load becomes its second value, and the bindings move from
    // slots 2 and 5 to 3 and 4.
    EXPECT_EQ(model.headSupports, (Supports{0, -10, -40, 0}));
    EXPECT_THAT(loads(), ElementsAre(load(LoadType::Horizontal, 1, 0, 3), load(LoadType::Moment, 1, 6, 0),
                                     load(LoadType::ImposedZ, 2, 7, 0)));
    EXPECT_EQ(bindings(), (Bindings{{1, 1, 3, 3}, {1, 2, 4, 6}}));

    changeDirection({"y/z"});
    EXPECT_EQ(model.footSupports(), fixedSupports);
}

TEST_F(GeneralData, NothingIsDroppedBeforeTheChapterEnds) {
    ColumnModel before = model;
    changeDirection({"y", "z", "y/z"});
    // Going through "y" and "z" and back to "y/z" costs nothing, since only the choice that stands
    // at the end counts.
    EXPECT_EQ(model, before);

    changeDirection({"y"}, "{Esc}");
    // After {Esc} only the plane code has changed. Supports, loads and bindings of the other plane
    // are still there.
    before.planeCode = PlaneCode::YX;
    EXPECT_EQ(model, before);
}

TEST_F(GeneralData, AnImperfectionExcludesInitialDeformations) {
    model.loadCases.front().loads.push_back(load(LoadType::Bow, 1, 0.01f, 0));
    run(Kvtms1, "{Click 22 68}0.015{Enter}{Expect auf 0 gesetzt}{Press OK}{Enter 2}");
    EXPECT_EQ(model.imperfection, 0);
}

TEST(OutputScope, PresetsAndOwnSelections) {
    struct Case {
        std::uint32_t before;
        int item;
        std::uint32_t after;
    };
    const Case cases[] = {
        {0, 1, 0x43E02},          {0x610, 2, 0x7FE04},         {0x443E22, 3, 0x400028},
        {0x443E22, 4, 0x443E30},  {0x80000001, 5, 0x80400021}, {0x400020, 6, 0x780040},
        {0x780040, 7, 0x80},      {0x400020, 8, 0x400100},     {0x443E22, 9, 0x443E22},
        {0x443E30, 9, 0x443C30},  {0x443E30, 19, 0x443E30},    {0x100, 19, 0x80100},
        {0x443E22, 23, 0xC43E22},
    };
    // The same item can act differently on other flags: item 9 takes 0x200 out of 0x443E30 but
    // leaves 0x443E22 alone, and item 19 adds 0x80000 to 0x100 but not to 0x443E30.
    for (const auto& [before, item, after] : cases)
        EXPECT_EQ(afterChoosing(before, item), after) << item;
}

TEST_F(ChapterTest, TheOutputScopeMustPrintSomethingAndCanBecomeTheDefault) {
    model.outputFlags = readDefaultScope();
    EXPECT_EQ(model.outputFlags, 0x443E22u);
    run([](Draft& edited) { return Kvtms9(edited.model.outputFlags); },
        R"({Alt+3}{Alt+7}{Expect keine Ausgabe}{Press OK}{Alt+8}{Click 18 50}{Alt+R}{Alt+O}
           {Enter}{Expect mindestens eine Tabelle}{Press OK}{Click 14 76}{Enter})");
    EXPECT_EQ(model.outputFlags, 0x880108u);
    // The stored default and the flags of the model differ in 0x80000 alone.
    EXPECT_EQ(readDefaultScope(), 0x800108u);
}

}
}
