/*
 * Tests the lists of choices attached to numeric and text fields: how keys, typing and the mouse
 * move the choice, when it is taken, and what stays on the screen. Most tests build a list with
 * numbers and run it through choose, which edits the fixture's value; that value also decides
 * which entry is chosen at the start. Results are read from the value, from lastListOutcome and
 * from the screen, where a list of negative kind remains after the field has ended.
 */
#include "mask/fields/numeric_field.h"
#include "mask/fields/text_field.h"
#include "mask/screen/text.h"
#include "support/mask_screen.h"

namespace mask {
namespace {

using enum FieldExit;

class List : public support::MaskScreenTest {
protected:
    /// "Nr 1", "Nr 2" and so on with these values, from row 10 in the columns 40 to 47.
    static SelectionList numbers(int count, int kind, int visibleRows = 0) {
        SelectionList list{.cell = {10, 40}, .width = 8, .visibleRows = visibleRows};
        list.setKind(kind);
        for (int number = 1; number <= count; ++number)
            list.entries.push_back({.display = "Nr " + std::to_string(number), .value = static_cast<float>(number)});
        return list;
    }

    FieldExit choose(const SelectionList& list, std::string_view script) {
        host.play(script);
        const FieldExit exit =
            Numein({.cell = {10, 30}, .format = NumberFormat::I(2), .setup = {.list = list}}, FieldMode::Edit, value);
        EXPECT_LE(host.stepsLeft(), 1u) << "only the release of a click may be left";
        return exit;
    }

    std::string topEntry() const { return std::string(base::trim(shown({10, 40}, 8))); }

    int value = 2;
};

TEST_F(List, OfEachKindFollowsKeysAndMouse) {
    // Entry 3 is closed, so Down goes from 2 straight to 4. A second Down leaves the list of kind
    // 1 with Forward, while kind -1 goes round to 1. Pointing at an entry chooses it only while
    // the mouse stays there, and a typed 9 wins over it. Kind 11 refuses a 9 that is not in the
    // list, kind 2 refuses typing altogether, and kind 3 passes over 9 and 3 and ends at the 4
    // without Enter.
    const struct {
        int kind;
        const char* script;
        FieldExit exit;
        int value;
        int beeps = 0;
    } cases[] = {
        {1, "{Enter}", Enter, 2},
        {1, "{Down}{Enter}", Enter, 4},
        {1, "{Down 2}", Forward, 2},
        {1, "{Up 2}", Back, 2},
        {-1, "{Down 2}{Enter}", Enter, 1},
        {-1, "{Up 2}{Enter}", Enter, 4},
        {1, "{Click 13 47}", Enter, 4},
        {1, "{Click 12 40}{RightClick 10 40}", Enter, 1},
        {1, "{MouseMove 13 41}{Enter}", Enter, 4},
        {1, "{MouseMove 13 41}{MouseMove 13 60}{Enter}", Enter, 2},
        {1, "{MouseMove 13 41}9{Enter}", Enter, 9},
        {11, "9{Enter}1{Enter}", Enter, 1, 1},
        {2, "1{Enter}", Enter, 2, 1},
        {3, "934", Enter, 4},
        {5, "{Click 10 40}", Enter, 1},
        {5, "{Down}", Forward, 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(base::concat(std::to_string(expected.kind), ": ", expected.script));
        SelectionList list = numbers(4, expected.kind);
        list.entries[2].selectable = false;
        Lmseti({10, 40}, "darunter", Colour::Black, Colour::White);
        value = 2;
        const int beepsBefore = host.beeps();
        EXPECT_EQ(choose(list, expected.script), expected.exit);
        EXPECT_EQ(value, expected.value);
        EXPECT_EQ(host.beeps() - beepsBefore, expected.beeps);
        EXPECT_EQ(topEntry(), expected.kind < 0 ? "Nr 1" : "darunter");
    }
}

TEST_F(List, PressesOnlyTheEntryThatTheTypingMatches) {
    const auto pressedEntries = [&] {
        std::string pressed;
        for (int row = 10; row < 14; ++row) {
            // Takes the colour at the left edge of the list's last column, halfway up the row,
            // where the short texts do not reach. Row 10 holds entry 1, hence row - 9.
            const PixelBox box = Lmxypi(span({row, 47}, 1));
            if (Colour{host.screen().colourAt({box.left, (box.top + box.bottom) / 2})} ==
                colourOf(Setting::PressedFace))
                pressed += std::to_string(row - 9);
        }
        return pressed;
    };
    std::vector<std::string> seen;
    host.play("");
    // Each sample is taken before its key is played and so shows the effect of the key before. The
    // first one sees the starting value 2, the next the typed 3; 34 then matches no entry, and
    // nothing is pressed.
    for (const char* typed : {"3", "4", "{MouseMove 11 41}", "{MouseMove 11 60}", "{Home}"})
        host.then([&] { seen.push_back(pressedEntries()); }).play(typed);
    host.then([&] { seen.push_back(pressedEntries()); }).play("{Enter}");
    Numein({.cell = {10, 30}, .format = NumberFormat::I(2), .setup = {.list = numbers(4, 1)}}, FieldMode::Edit, value);
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3", "", "2", "", ""}));
    EXPECT_EQ(value, 34);
}

TEST_F(List, WithNothingToChooseLetsTheKeysEnd) {
    SelectionList list = numbers(3, -1);
    for (ListEntry& entry : list.entries)
        entry.selectable = false;
    EXPECT_EQ(choose(list, "{Down}{Up}{Esc}"), Escape);
    // An empty list has no entry under the click, so the click leaves the field like one beside a
    // list.
    EXPECT_EQ(choose(numbers(0, 1), "{Click 10 40}"), Forward);
}

TEST_F(List, Scrolls) {
    // With 30 entries in 10 rows the top entry is at most 21. Nine steps down from 2 reach 11, so
    // the top moves to 2; twelve down and ten up end at 4, which becomes the top. In the bar, row
    // 19 moves by one entry and row 18 by five, from 1 to 6.
    const std::pair<const char*, const char*> cases[] = {
        {"{Down 9}", "Nr 2"},
        {"{Down 40}", "Nr 21"},
        {"{Down 12}{Up 10}", "Nr 4"},
        {"{Click 19 48}", "Nr 2"},
        {"{Click 19 49}{Click 19 48}{Click 10 48}{Click 10 48}{Click 10 48}", "Nr 1"},
        {"{Click 18 48}", "Nr 6"},
        {"{Click 18 48}{Click 18 48}{Click 11 48}", "Nr 6"},
        {"{MouseDown 19 48}{Wait 5000}{MouseUp 19 48}", "Nr 21"},
        {"{MouseDown 11 48}{MouseMove 24 60}{MouseUp 24 60}", "Nr 21"},
    };
    for (const auto& [script, top] : cases) {
        choose(numbers(30, -3, 10), base::concat(script, "{Esc}"));
        EXPECT_EQ(topEntry(), top) << script;
    }

    // The first click moves the top to 6, so row 19, the tenth, holds 6 + 9 = 15.
    EXPECT_EQ(choose(numbers(30, -3, 10), "{Click 18 48}{Click 19 41}"), Enter);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(choose(numbers(30, -3, 10), "{Expect Nr 15}{Enter}"), Enter);
}

TEST_F(List, TooShortForATrackStillScrolls) {
    for (const int rows : {1, 2, 3}) {
        value = 1;
        choose(numbers(9, 1, rows), "{Down 4}{Enter}");
        EXPECT_EQ(value, 5);
    }
}

TEST_F(List, OfChecksTogglesEntries) {
    SelectionList list = numbers(12, 4, 4);
    list.entries[1].selectable = false;
    list.entries[11].checked = true;
    // In a list of checks Esc ends with Enter and the checks stand, including the one on entry 12
    // that was set beforehand.
    EXPECT_EQ(choose(list, "{Down}{Enter 4}{Click 10 40}{Esc}"), Enter);
    EXPECT_EQ(lastListOutcome().checked, (std::vector<bool>{1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1}));

    EXPECT_EQ(choose(numbers(3, 6), "{Click 11 40}"), Enter);
    EXPECT_EQ(lastListOutcome().checked, (std::vector<bool>{0, 1, 0}));
}

TEST_F(List, OfChecksThatStaysShowsItsTogglesOnlyWhenTaken) {
    const auto faceOfFirstEntry = [&](std::string_view script) {
        choose(numbers(3, -4), script);
        const PixelBox box = Lmxypi(span({10, 47}, 1));
        return static_cast<Colour>(host.screen().colourAt({box.left, (box.top + box.bottom) / 2}));
    };
    // Esc takes the toggle, so the entry stays pressed on the screen; PgDn drops it, and the entry
    // must be drawn raised again.
    EXPECT_EQ(faceOfFirstEntry("{Click 10 40}{Esc}"), colourOf(Setting::PressedFace));
    EXPECT_EQ(faceOfFirstEntry("{Click 10 40}{PgDn}"), colourOf(Setting::ButtonFace));
    EXPECT_EQ(topEntry(), "Nr 1");
}

TEST_F(List, WithCellsOfItsOwnIsChosenThereAndLeavesNoTrace) {
    SelectionList list = numbers(3, 1);
    // The entries start in columns 5, 25 and 45. The third reaches to column 52, the last one that
    // the click below can hit.
    for (int index = 0; index < 3; ++index)
        list.entries[index].cell = Cell{20, 5 + 20 * index};
    Lmseti({20, 45}, "darunter", Colour::Black, Colour::White);

    EXPECT_EQ(choose(list, "{Expect Nr 3}{Click 20 52}"), Enter);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(base::trim(host.screen().row(20)), "darunter");
    EXPECT_EQ(choose(list, "{Up 2}{Enter}"), Enter);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(choose(list, "{Click 11 40}"), Forward) << "no entry stands below the list's own cell";
}

TEST_F(List, OfTextsMatchesWhatIsTyped) {
    const SelectionList supports{
        .cell = {10, 40},
        .width = 12,
        .entries = {{" Frei", "FR", 0, {2, 1}}, {" Starr", "ST", 0, {2, 1}}, {" Elastisch", "EL", 0, {2, 1}}},
        .strict = true};
    // An accepted text is filled up to the field's width of 3, while Esc leaves "ST" as it was. A
    // strict list refuses xy with the one beep counted below and returns to the old entry, which
    // the second Enter takes.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"{Enter}", "ST ", 2},     {"e{Enter}", "EL ", 3},         {"fre{Enter}", "FR ", 1},
        {"{Up}{Enter}", "FR ", 1}, {"xy{Enter}{Enter}", "ST ", 2}, {"e{Esc}", "ST", 2}};
    for (const auto& [script, code, entry] : cases) {
        std::string text = "ST";
        host.play(script);
        Alfein({.cell = {10, 30}, .width = 3, .setup = {.list = supports}}, FieldMode::Edit, text);
        EXPECT_EQ(text, code) << script;
        EXPECT_EQ(lastListOutcome().entry, entry) << script;
    }
    EXPECT_EQ(host.beeps(), 1);
}

TEST_F(List, ShowsInTheFieldTheEntryThatTheArrowsReach) {
    const SelectionList supports{
        .cell = {10, 40},
        .width = 12,
        .entries = {{" Frei", "FR", 0, {2, 1}}, {" Starr", "ST", 0, {2, 1}}, {" Elastisch", "EL", 0, {2, 1}}}};
    std::string text = "FR";
    host.play("{Down}").then([&] { EXPECT_EQ(shown({10, 30}, 3), "ST "); });
    host.play("{Down}").then([&] { EXPECT_EQ(shown({10, 30}, 3), "EL "); });
    host.play("{Enter}");
    Alfein({.cell = {10, 30}, .width = 3, .setup = {.list = supports}}, FieldMode::Edit, text);
    EXPECT_EQ(text, "EL ");

    // These steps are queued before the field starts, and choose adds an empty script. The choice
    // goes from the starting 2 to 3 and then back to 1.
    host.play("{Down}").then([&] { EXPECT_EQ(shown({10, 30}, 2), " 3"); });
    host.play("{Up 2}").then([&] { EXPECT_EQ(shown({10, 30}, 2), " 1"); });
    host.play("5{Enter}");
    EXPECT_EQ(choose(numbers(6, 1), ""), Enter);
    EXPECT_EQ(value, 5) << "a digit typed after the arrows replaces the entry shown";
}

}
}
