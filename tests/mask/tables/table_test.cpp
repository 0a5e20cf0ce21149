/*
 * Tests a scrolling table by playing keys and clicks into it and comparing the window with the
 * data. The fixture's edit loop asks the table for the current row, edits that row's number, and
 * either changes the rows or hands the exit to the table, which picks the next row. Rows belong to
 * the test's own vector, so the table has to be told of a new count. The tests then compare the
 * current row, the first row shown and the text on the screen.
 */
#include "mask/tables/table.h"

#include "mask/fields/choices.h"
#include "mask/fields/numeric_field.h"
#include "mask/tables/mask_file.h"
#include "support/mask_screen.h"

#include <numeric>
#include <random>

namespace mask {
namespace {

using enum FieldExit;

/// A table of one number per row, which starts as the row's own number. The data rows are the screen rows from 6
/// on; the scroll bar stands in column 30, from row 3 to the row below them. Alt+E inserts, Alt+L deletes and
/// Alt+A appends a row.
class Table : public support::MaskScreenTest {
protected:
    // Renumbers the values from 1 on a fresh mask, so nothing carries over from an earlier run
    // within the same test.
    FieldExit run(int total, std::string_view script, int visibleRows = 10) {
        layout.visibleRows = visibleRows;
        values.resize(total);
        std::iota(values.begin(), values.end(), 1);
        Inimsk();
        host.play(script);

        Tabelle table(total, layout);
        return edit(table);
    }

    // Runs until an exit other than Back, Forward or PageUp comes out. After a change of rows
    // table.move is skipped, because the table has already been given its new position.
    FieldExit edit(Tabelle& table) {
        do {
            const TableStep step = table.position();
            current = step.at;
            mode = step.mode;
            exit = Numein({{current.screenRow, 10}, NumberFormat::I(4)}, mode, values.at(current.row - 1));
            if (!changeRows(table))
                exit = table.move(exit);
        } while (exit == Back || exit == Forward || exit == PageUp);
        return exit;
    }

    // The buttons are asked in turn, and the first one that acts ends the search. Deleting needs a
    // second row, and appending works only from the last row. Inserting or erasing makes the
    // iterator invalid, so it is not used afterwards.
    bool changeRows(Tabelle& table) {
        const auto row = values.begin() + current.row - 1;
        if (Lmtein({{23, 10}, 3, " E ", 2}, mode)) {
            values.insert(row, 0);
            table.rowCountChanged(std::ssize(values));
        } else if (Lmtein({{23, 15}, 3, " L ", 2}, mode) && values.size() > 1) {
            values.erase(row);
            table.rowCountChanged(std::ssize(values));
        } else if (Lmtein({{23, 20}, 3, " A ", 2}, mode) && row + 1 == values.end()) {
            endFocusMove();
            values.push_back(0);
            table.rowAppended(std::ssize(values));
        } else {
            return false;
        }
        // Forward keeps the edit loop running; it does not move the table a row on.
        exit = Forward;
        return true;
    }

    // Data starts in screen row 6: row 13 standing in screen row 15 means that row 4 is the first.
    int firstShownRow() const { return current.row - (current.screenRow - 6); }

    /// The window must show the rows around the current one, and nothing below the last.
    void expectWindowShowsTheData() const {
        for (int line = 0; line < layout.visibleRows; ++line) {
            const int row = firstShownRow() + line;
            const std::string expected = row <= std::ssize(values) ? std::to_string(values.at(row - 1)) : "";
            ASSERT_EQ(base::trim(shown({6 + line, 10}, 4)), expected) << host.screen().toUtf8();
        }
    }

    TableLayout layout{.row = 3, .column = 5, .headingRows = 1, .width = 27, .headings = {"    Wert"}};
    std::vector<int> values;
    FieldMode mode{};
    FieldExit exit{};
    TableRow current;
};

TEST_F(Table, MovesAndScrolls) {
    // With 10 of 25 rows visible, row 11 needs row 2 on top. {Down 30} runs past row 25 to the
    // stop, so {Up} returns to 25, not 24. A click in the bar at screen row 15 moves by 9 rows: 3
    // becomes 12 and the top row 10. The arrows at rows 3 and 16 move by one. After deleting row
    // 25 the top stays at 16, and the last line is blank.
    const struct {
        const char* script;
        int row;
        int firstShown;
    } cases[] = {
        {"", 1, 1},
        {"{Up}{PgUp}", 1, 1},
        {"{Down 9}", 10, 1},
        {"{Enter 10}", 11, 2},
        {"{Down 16}{Up 10}", 7, 7},
        {"{Down 16}{PgUp}", 1, 1},
        {"{Down 30}{Up}", 25, 16},
        {"{Down 12}{PgDn}{PgUp}", 1, 1},
        {"{Down 12}{Click 7 11}", 5, 4},
        {"{Down 12}{Click 20 60}", 13, 4},
        {"{PgDn}{Click 9 11}", 4, 1},
        {"{Down 2}{Click 15 30}", 12, 10},
        {"{Click 15 30}{Click 15 31}", 16, 16},
        {"{Click 15 30}{Click 15 30}{Click 4 30}", 7, 7},
        {"{Down 2}{Click 16 30}", 4, 2},
        {"{Down 2}{Click 16 30}{Click 3 30}{Click 3 30}", 2, 1},
        {"{MouseDown 16 30}{Wait 9000}{MouseUp 16 30}", 16, 16},
        {"{Down}{MouseDown 4 30}{MouseMove 22 30}{MouseUp 22 30}", 17, 16},
        {"{Down 10}{Click 5 30}", 11, 2},
        {"{Down 2}{Alt+E}", 3, 1},
        {"{Down 9}{Click 23 11}", 10, 1},
        {"{Down 2}{Alt+L}", 3, 1},
        {"{Down 24}{Alt+L}", 24, 16},
        {"{Down 24}{Alt+A}", 26, 17},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.script);
        EXPECT_EQ(run(25, base::concat(expected.script, "{Esc}")), Escape);
        EXPECT_EQ(current.row, expected.row);
        EXPECT_EQ(firstShownRow(), expected.firstShown);
        expectWindowShowsTheData();
    }
}

TEST_F(Table, EndsAtTheStopWithWhatWasEntered) {
    // Enter takes the typed number, but Down leaves row 2 with its old value, so the 8 is lost.
    // The last Enter is given at the stop and ends the table.
    EXPECT_EQ(run(3, "7{Enter}8{Down}9{Enter}{Enter}"), PageDown);
    EXPECT_EQ(values, (std::vector{7, 2, 9}));
    EXPECT_EQ(run(25, "{Click 25 78}"), PageDown);
}

TEST_F(Table, ResumesWhereItWasLeft) {
    const struct {
        const char* resumed;
        int row;
        int firstShown;
    } cases[] = {
        {"{Esc}", 12, 6},
        {"{Down 4}{Esc}", 16, 7},
        {"{Click 4 30}{Esc}", 7, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.resumed);
        // Leaves row 12 current with row 6 on top, so a resumed table must restore the window as
        // well as the row. Paging up can then scroll by only 5 rows, which takes the row from 12
        // to 7.
        run(25, "{Down 14}{Up 3}{Esc}");
        Tabelle table(25, layout, Tabelle::Frame::Keep);
        table.resume(25, current);
        host.play(expected.resumed);
        EXPECT_EQ(edit(table), Escape);
        EXPECT_EQ(current.row, expected.row);
        EXPECT_EQ(firstShownRow(), expected.firstShown);
        expectWindowShowsTheData();
    }
}

TEST_F(Table, ResumedDuringAWalkFindsARowAboveTheOneItLeft) {
    run(25, "{Down 14}{Esc}");
    // The click ends the outside field and is still looking for its target when the table resumes
    // at row 15. With row 6 on top, screen row 7 holds row 7, which the table must find although
    // it lies above.
    host.play("{Click 7 11}{Esc}");
    int outside = 0;
    Numein({{22, 60}, NumberFormat::I(4)}, FieldMode::Edit, outside);

    Tabelle table(25, layout, Tabelle::Frame::Keep);
    table.resume(25, current);
    EXPECT_EQ(edit(table), Escape);
    EXPECT_EQ(current.row, 7);
    expectWindowShowsTheData();
}

TEST_F(Table, ShowsItsDataWhateverTheUserDoes) {
    const char* const steps[] = {"{Down}",       "{Down 4}",     "{Up}",         "{Up 3}",        "{PgUp}",
                                 "{Alt+E}",      "{Alt+L}",      "{Alt+L}",      "{Alt+A}",       "{Click 3 30}",
                                 "{Click 4 30}", "{Click 6 30}", "{Click 7 30}", "{Click 10 30}", "{Click 7 11}"};
    std::mt19937 random(1);
    // One to twelve rows meet windows of one or four lines, so tables both shorter and longer than
    // the window occur. The bar ends in screen row 7 or 10 accordingly, which makes the same click
    // hit different parts of it.
    for (int round = 0; round < 150; ++round) {
        std::string script;
        for (int step = 0; step < 12; ++step)
            script += steps[random() % std::size(steps)];
        SCOPED_TRACE(script);
        const int total = 1 + random() % 12;
        ASSERT_EQ(run(total, script + "{Esc}", round % 3 == 0 ? 1 : 4), Escape);
        ASSERT_NO_FATAL_FAILURE(expectWindowShowsTheData());
    }
}

TEST_F(Table, TakesItsLayoutFromTheCurrentMask) {
    int n = 0;
    // The numbers become mask parameters 1 to 7, from which the layout is built; the two texts
    // turn up as the headings.
    for (const int parameter : {4, 5, 2, 40, 1110, 8, 6})
        setpar(++n, parameter);
    settxt(1, "Lasten");
    settxt(2, " Nr.  Art");
    const TableLayout stored = TableLayout::ofCurrentMask();
    EXPECT_EQ(stored.rowArea(), (CellArea{8, 7, 10, 35}));
    EXPECT_EQ(stored.bar().area(), (CellArea{3, 43, 17, 2}));

    Tabrahm(stored);
    EXPECT_TRUE(host.screen().shows("Lasten"));
    EXPECT_EQ(shown({6, 6}, 9), " Nr.  Art");
}

}
}
