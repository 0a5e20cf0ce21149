/*
 * Plays scripted keys and clicks into tables and checks the outcome, the entries and the rows on
 * the screen. Mskbin edits the vector in place, and checks queued with then() run between the keys
 * while the table is still open, so the keys and checks have to be queued before the call. Further
 * tests cover hooks, sketches, check box columns, and bindings that supply the value of a row and
 * move with it.
 */
#include "base/format.h"
#include "forms/driver/table.h"
#include "forms/driver/table_area.h"
#include "forms_fixture.h"
#include "project/bindings/bindings.h"

#include <numeric>
#include <random>

namespace forms {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Eight visible rows, from screen row 15; the buttons stand on row 23.
class TableDriver : public FormsTest {
protected:
    Outcome edit(std::string_view keys) {
        host.play(keys);
        return Mskbin(list, session);
    }

    // Entry n becomes 100 + n, so a value on the screen tells which row it came from.
    void fill(int count) {
        values.resize(count);
        std::iota(values.begin(), values.end(), 101.0f);
    }

    /// The visible rows must show the entries from `first` on, and nothing behind them.
    void expectRowsFrom(int first) {
        host.then([this, first] {
            // Runs when the script gets here and so sees the entries of that moment. The 14
            // characters are I3, four blanks and F7.1; a line behind the last entry must be blank.
            for (int line = 0, row = first; line < 8; ++line, ++row) {
                const std::string wanted =
                    row <= std::ssize(values) ? base::format("(I3,4X,F7.1)", row, values[row - 1]) : base::blanks(14);
                ASSERT_EQ(shown({15 + line, 3}, 14), wanted) << host.screen().toUtf8();
            }
        });
    }

    std::vector<float> values;
    // Declared after values, which entries and the lambda use. Capacity 12 with eight visible rows
    // makes scrolling necessary, and a new row proposes the last value plus 1.
    List<float> list{
        .layout = {.title = {{6, 5}, title},
                   .headings = {{{8, 3}, addOne("Hinweis")},
                                {{15, 3}, addOne("------")},
                                {{13, 3}, addOne("Nr.       Wert    Bemerkung")},
                                {{14, 13}, addOne("[kN]")}}},
        .entries = values,
        .capacity = 12,
        .fields =
            [](float& value, Row row) {
                return Fields{Field::shown(inColumn(3), "I3", row.number),
                              Field::number(inColumn(10), "F7.1", value).bindable(family::FieldKind::Force).redraws()};
            },
        .nextEntry = [this] { return values.empty() ? 1.0f : values.back() + 1; }};
};

TEST_F(TableDriver, TheAreaFollowsFromHeadingsAndFields) {
    int code = 1;
    const TableArea area =
        Qeltbi(list.layout.headings, {Field::choice(inColumn(30), add({"kurz", "zwoelf Stell  "}), code)});
    // The headings on rows 13 and 14 go into the frame, the dashes on row 15 are dropped, and
    // Hinweis stays outside.
    EXPECT_EQ(area.frame.row, 11);
    EXPECT_EQ(area.frame.column, 1);
    // Column 30, the 12 characters of the longest text without its trailing blanks, three columns
    // for the entry number and three more.
    EXPECT_EQ(area.lastColumn(), 30 + 12 + 3 + 3);
    EXPECT_EQ(area.frame.visibleRows, 8);
    EXPECT_EQ(area.firstRow(), area.frame.rowArea().row);
    EXPECT_EQ(area.deleteButton.cell, (mask::Cell{23, 9}));
    ASSERT_EQ(area.frame.headings.size(), 2u);
    EXPECT_EQ(base::trimRight(area.frame.headings[1]), "           [kN]");
    EXPECT_EQ(area.otherHeadings.size(), 1u);
}

TEST_F(TableDriver, AnEmptyListHoldsItsCompletedRowsAtAnyTime) {
    // The second Enter completes the proposal 5 + 1, and row 3 then proposes 7. That row is not
    // completed, so the list ends with two entries.
    host.play("5{Enter}{Enter}").then([this] { EXPECT_THAT(values, ElementsAre(5, 6)); });
    expectAt({17, 3}, "  3        7.0");
    EXPECT_EQ(edit("{Up}{Up}{PgDn}{Enter}"), Outcome::Accepted);
    EXPECT_THAT(values, ElementsAre(5, 6));
}

TEST_F(TableDriver, HowTypingEnds) {
    struct Case {
        const char* keys;
        Outcome outcome;
        std::vector<float> values;
    };
    // Down or PgDn on a row not yet completed leads to the stop, where Enter accepts. The 99 ends
    // typing through isLast, the twelfth entry through the capacity. Tab takes the value of the
    // row above, hence 7, 7 and not 7, 8.
    const Case cases[] = {
        {"{PgDn}{Enter}", Outcome::Accepted, {}},
        {"{Enter}{Down}{Enter}", Outcome::Accepted, {1}},
        {"{Enter}{Click 15 12}4{Enter}{Esc}", Outcome::Escaped, {4}},
        {"{Enter}{PgUp}{PgUp}", Outcome::PageUp, {1}},
        {"{Enter}99{Enter}{Enter}", Outcome::Accepted, {1, 99}},
        {"{Enter 12}{Enter}", Outcome::Accepted, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"{Enter}{Alt+L}{Enter}{Enter}{Esc}", Outcome::Escaped, {1, 2}},
        {"{Enter}{Alt+E}8{Enter}{Esc}", Outcome::Escaped, {1, 8}},
        {"7{Enter}{Tab}{Esc}", Outcome::Escaped, {7, 7}},
    };
    list.isLast = [](float value) { return value == 99; };
    for (const Case& tried : cases) {
        values.clear();
        EXPECT_EQ(edit(tried.keys), tried.outcome) << tried.keys;
        EXPECT_THAT(values, ElementsAreArray(tried.values)) << tried.keys;
    }
}

TEST_F(TableDriver, AStoredListScrollsAndGetsNoNewRow) {
    fill(11);
    expectRowsFrom(1);
    // Nine steps lead to row 10, so the eight visible rows begin at 3. Eight steps back reach row
    // 2, which scrolls by one.
    host.play("{Enter 9}");
    expectRowsFrom(3);
    host.play("{Up 8}");
    expectRowsFrom(2);
    EXPECT_EQ(edit("7{Enter}{Enter 9}{Enter}"), Outcome::Accepted);
    EXPECT_EQ(values.size(), 11u);
    EXPECT_EQ(values[1], 7);
}

TEST_F(TableDriver, RowsAreInsertedUpToTheCapacityAndDeletedDownToNone) {
    fill(10);
    // The inserted rows go in at the focus, before 103. The last Alt+E finds 12 entries and adds
    // nothing.
    host.play("{Down 2}{Alt+E}1{Enter}{Click 23 4}2{Enter}{Alt+E}").then([this] {
        EXPECT_THAT(values, ElementsAre(101, 102, 1, 2, 103, 104, 105, 106, 107, 108, 109, 110));
    });
    expectRowsFrom(1);
    host.play("{Click 23 10}");
    expectRowsFrom(1);
    host.play("{Alt+L}{Alt+L}{Alt+L}{Alt+L}");
    expectRowsFrom(1);
    // Nine deletions so far: 103 to 110 at row 5, then the 2, because the focus falls back to the
    // new last row.
    host.play("{Alt+L}{Alt+L}{Alt+L}{Alt+L}").then([this] { EXPECT_THAT(values, ElementsAre(101, 102, 1)); });
    expectRowsFrom(1);
    host.play("{Alt+L}{Alt+L}{Alt+L}{Alt+L}");
    // Three of the four deletions empty the list. Row 1 then shows 0.0, not the 1.0 of nextEntry,
    // and is not stored.
    expectAt({15, 3}, "  1        0.0");
    EXPECT_EQ(edit("{PgDn}{Enter}"), Outcome::Accepted);
    EXPECT_THAT(values, IsEmpty());
}

TEST_F(TableDriver, WhateverTheUserDoesTheScreenShowsTheList) {
    const std::vector<std::string> actions{"{Enter}",       "7{Enter}",      "{Down}",        "{Up}",
                                           "{Alt+E}",       "{Alt+L}",       "{Click 23 4}",  "{Click 23 10}",
                                           "{Click 17 12}", "{Click 22 12}", "{Click 23 32}", "{Click 11 32}",
                                           "{Click 20 32}", "{Enter 3}",     "{Alt+E}"};
    const auto expectEntriesShown = [this] {
        ASSERT_LE(std::ssize(values), list.capacity);
        // The first row number is read from the screen, since the random steps scroll by an amount
        // that is not tracked here.
        const int first = base::parseInteger(shown({15, 3}, 3)).value();
        for (int row = first; row < first + 8 && row <= std::ssize(values); ++row)
            ASSERT_EQ(shown({15 + row - first, 3}, 14), base::format("(I3,4X,F7.1)", row, values[row - 1]));
    };
    std::mt19937 random(1);
    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        fill(round % 3 * 5);
        for (int step = 0; step < 60; ++step)
            host.play(actions[random() % actions.size()]).then(expectEntriesShown);
        runUntilScriptEnds([this] {
            // Opens the table again when the keys have ended it. The loop has no exit of its own
            // and relies on runUntilScriptEnds.
            while (true)
                (void)Mskbin(list, session);
        });
    }
}

TEST_F(TableDriver, ARefusedDeleteHitsNoOtherRow) {
    fill(3);
    std::vector<int> deleted;
    // Row 1 withstands both the click and the key. After Down, Alt+L removes row 2, and the hook
    // reports that number once.
    list.hooks = {.mayDelete = [](int row) { return row != 1; }, .deleted = [&](int row) { deleted.push_back(row); }};
    (void)edit("{Click 23 10}{Alt+L}{Down}{Alt+L}{Esc}");
    EXPECT_THAT(values, ElementsAre(101, 103));
    EXPECT_THAT(deleted, ElementsAre(2));
}

TEST_F(TableDriver, AnActionThatChangesTheListStartsTheTableAfresh) {
    fill(2);
    int count = 2;
    list.fields = [&](float& value, Row row) {
        // fill() resizes the vector, which can move the entries and leave the reference value
        // dangling, so fields built before it must not be used afterwards. The focus starts again
        // on the count, where the next number is typed.
        return Fields{Field::shown(inColumn(3), "I3", row.number),
                      Field::number(inColumn(22), "I2", count).onlyIf(row.number == 1).onChange([&] { fill(count); }),
                      Field::number(inColumn(10), "F7.1", value)};
    };
    host.play("10{Enter}");
    expectRowsFrom(1);
    host.play("1{Enter}");
    expectRowsFrom(1);
    EXPECT_EQ(edit("{Enter}{Enter}{Enter}"), Outcome::Accepted);
}

TEST_F(TableDriver, TheSketchSeesTheRowBeingTyped) {
    std::vector<std::pair<int, int>> drawn;
    list.layout.sketch = {{11, 20}, [&](Graphics&, int row) { drawn.emplace_back(row, values.size()); }, true};
    (void)edit("{Enter}{Up}{Esc}");
    using Drawing = std::pair<int, int>;
    // The first drawing has row 0 and no entries. A row being typed counts as an entry while it is
    // drawn, as in 2, 2, and is gone again after Up, as in the last 1, 1.
    EXPECT_THAT(drawn, ElementsAre(Drawing{0, 0}, Drawing{1, 1}, Drawing{1, 1}, Drawing{2, 2}, Drawing{1, 1}));
}

TEST_F(TableDriver, ALetterSelectsAColumnOfCheckBoxesAndADigitItsLine) {
    std::array<bool, 3> printed{};
    bool all = false;
    host.play("{Alt+C}");
    expectAt({17, 10}, " 3 ").play("{Alt+3}").then([&] { EXPECT_THAT(printed, ElementsAre(false, false, true)); });
    host.play("{Alt+A}{Click 16 11}{Click 16 11}{Enter}");
    const auto fields = [&](Row row) {
        // onChange writes the whole column, so Alt+A turns on the three boxes; the clicks on
        // screen row 16 then take out row 2 alone.
        return Fields{Field::checkBox({15, 20}, all).onChange([&] { printed.fill(all); }),
                      Field::shown(inColumn(3), "I3", row.number),
                      Field::checkBox(inColumn(10), printed[row.number - 1])};
    };
    EXPECT_EQ(QLMSK2(Table{list.layout, 3, fields}), Outcome::Accepted);
    EXPECT_THAT(printed, ElementsAre(true, false, true));
}

class BoundTable : public TableDriver {
protected:
    void bindRow2(family::LoadBinding binding) {
        binding.field = {1, 2, 1};
        binding.fieldKind = family::FieldKind::Force;
        ASSERT_EQ(family::LoadBindSerializeData("Arb16", {binding}), family::TransferStatus::Ok);
        project::installBindings(session);
        // Covers twelve rows, as many as the list can hold, since a binding moves with its row.
        ASSERT_TRUE(project::lw_init(session.bindings, project::BindFile::work(), {1, 12, 1}));
        fill(3);
    }

    std::vector<int> boundRows() const {
        std::vector<int> rows;
        for (int row = 1; row <= 12; ++row) {
            if (project::lw_nummer(session.bindings, {1, row, 1}) != 0)
                rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(BoundTable, BindingsGiveTheValueAndMoveWithTheirRows) {
    bindRow2({.number = -1, .factor = 2, .value = 12.5});
    // Inserting above moves the binding from row 2 to 3, and deleting two rows above it brings it
    // to 1. Its value is 2 * 12.5 = 25; after Menu 121 row 2 is bound as well and also holds 25.
    host.play("{Alt+E}").then([this] { EXPECT_THAT(boundRows(), ElementsAre(3)); });
    expectAt({17, 10}, std::string(" Ü1"_cp));
    host.play("{Alt+L}{Alt+L}").then([this] { EXPECT_THAT(boundRows(), ElementsAre(1)); });
    (void)edit("{Menu 121}{Esc}");
    EXPECT_THAT(boundRows(), ElementsAre(1, 2));
    EXPECT_THAT(values, ElementsAre(25, 25));
}

TEST_F(BoundTable, ASourceWithoutReactionsLeavesTheValue) {
    host.beQuiet();
    // The source yields a message instead of a value. The x answers it, and row 2 keeps its 102.
    bindRow2({.number = 1, .source = "S 1"});
    (void)edit("{Enter}{Expect liefert keine}x{Esc}");
    EXPECT_THAT(values, ElementsAre(101, 102, 103));
}

}
}
