/*
 * Plays keys and clicks against a small mask and checks which field the focus reaches. The loop in
 * run calls visit for one step at a time and picks the next step from the exit it returns, so a
 * click on a distant field is reached by walking through those between. The shared content records
 * what each script changed.
 */
#include "mask/fields/choices.h"
#include "mask/fields/numeric_field.h"
#include "support/mask_screen.h"

namespace mask {
namespace {

using enum FieldExit;

/// A mask of two numbers in the rows 3 and 5, a button in row 7 and a yes/no field in row 9.
class FocusWalk : public support::MaskScreenTest {
protected:
    struct Content {
        int first = 1;
        int second = 2;
        int presses = 0;
        int yes = 0;
        bool operator==(const Content&) const = default;
    };

    FieldExit visit(int step) {
        switch (step) {
        case 0: return Numein({{3, 10}, NumberFormat::I(4)}, mode, content.first);
        // Once the button has been pressed, the hidden field asks for nothing and passes on, so a
        // walk back to it finds no field there.
        case 1:
            return hidesSecond && content.presses ? Forward
                                                  : Numein({{5, 10}, NumberFormat::I(4)}, mode, content.second);
        case 2: content.presses += Lmtein({{7, 10}, 6, " fein ", 2}, mode); return Forward;
        case 3:
            return Numein({.cell = {9, 10}, .format = NumberFormat::I(1), .setup = {.yesNo = true}}, mode, content.yes);
        default: return Endc(mode);
        }
    }

    FieldExit run(std::string_view script) {
        constexpr int stop = 4;
        content = {};
        mode = FieldMode::Display;
        host.play(script);
        for (int step = 0;;) {
            const FieldExit exit = visit(step);
            if (exit == Escape || (step == stop && (exit == Enter || exit == PageDown)))
                return exit;
            // The clamp keeps the walk inside the mask: Back at step 0 stays at 0, and Forward at
            // step 4 stays at 4 until Enter, PageDown or Escape ends the loop.
            step = exit == PageUp ? 0 : exit == PageDown ? stop : std::clamp(step + (exit == Back ? -1 : 1), 0, stop);
        }
    }

    FieldMode mode = FieldMode::Display;
    Content content;
    bool hidesSecond = false;
};

TEST_F(FocusWalk, ReachesWhatWasClickedOrCalledByItsLetter) {
    // Members left out of an expected Content keep their defaults, so {7, 8} means no press and
    // yes = 0. The clicks test the edges: the button covers columns 10 to 15, so column 15 presses
    // it and 16 does not. After a press the focus returns to where it came from, as the 8 after
    // {Down}{Alt+F} shows.
    const std::tuple<const char*, FieldExit, Content> cases[] = {
        {"7{Enter}8{Enter}{Enter}{Enter}", Enter, {7, 8}},
        {"{Click 5 13}8{Enter}{Click 3 10}7{Enter}{Esc}", Escape, {7, 8}},
        {"{Down}{Click 5 14}8{Enter}{Esc}", Escape, {1, 8}},
        {"{Click 7 15}7{Enter}{Esc}", Escape, {7, 2, 1}},
        {"{Click 7 16}{Alt+X}{Esc}", Escape, {}},
        {"{Down}{Alt+F}8{Enter}{Esc}", Escape, {1, 8, 1}},
        {"{PgDn}{Alt+F}{Enter}", Enter, {1, 2, 1}},
        {"{PgDn}{Click 5 10}8{Enter}{Esc}", Escape, {1, 8}},
        {"{PgDn}{Click 20 20}{PgDn}", PageDown, {}},
        {"{Click 9 10}{Enter}", Enter, {1, 2, 0, 1}},
        {"{MouseDown 9 10}{MouseMove 3 10}{MouseUp 3 10}{Enter}", Enter, {1, 2, 0, 1}},
        {"{Down 2}{Click 20 20}{Alt+F}{Alt+X}{Esc}", Escape, {1, 2, 1, 0}},
        {"{Down}{Click 25 73}7{Enter}{Click 25 40}{Click 25 78}", Enter, {7, 2}},
        {"{PgDn}{Click 25 78}", PageDown, {}},
    };
    for (const auto& [script, exit, expected] : cases) {
        SCOPED_TRACE(script);
        EXPECT_EQ(run(script), exit);
        EXPECT_EQ(content, expected);
        // A walk still pending here would carry over into the next script.
        EXPECT_FALSE(focusMoving());
    }
}

TEST_F(FocusWalk, EndsAtTheFirstFieldWhenItsStartHasVanished) {
    // The walk to the button starts at the second field, which the press then hides. The 7
    // therefore lands in the first field, and the second keeps its 2.
    hidesSecond = true;
    run("{Down}{Alt+F}7{Enter}{Esc}");
    EXPECT_EQ(content, (Content{7, 2, 1}));
}

}
}
