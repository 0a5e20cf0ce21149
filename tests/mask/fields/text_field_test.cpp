/*
 * Plays scripted keys into a text field of six cells and compares the exit, the text handed back,
 * the cells on the screen and the beeps. Each case first queues its script on the host and then
 * calls Alfein, which works the keys off. The cases of a test share one host, so beeps are counted
 * as a difference.
 */
#include "mask/fields/text_field.h"

#include "support/mask_screen.h"

namespace mask {
namespace {

using enum FieldExit;
using NameField = support::MaskScreenTest;
constexpr TextField name{.cell = {5, 10}, .width = 6, .takeOver = "oben"};

TEST_F(NameField, FollowsTheKeys) {
    const struct {
        const char* script;
        FieldExit exit;
        std::string_view text;
        // Typing into the last cell beeps and leaves the cursor there: of 1234567 the 6 beeps,
        // then the 7 beeps and replaces it, which gives 123457 and two beeps.
        int beeps = 0;
    } cases[] = {
        {"{Enter}", Enter, "Achse "},
        {"Fuß+{Enter}", Enter, "Fuß+  "_cp},
        {"{Right}x{Enter}", Enter, "Axhse "},
        {"{Right}{Ins}x{Ins}{Enter}", Enter, "Axchse", 1},
        {"{Del}{End}!{Enter}", Enter, "chse !", 1},
        {"{Backspace}{Right 2}{Backspace}{Enter}", Enter, "Ahse  ", 1},
        {"1234567{Enter}", Enter, "123457", 2},
        {"x{Tab}", Enter, "oben  "},
        {"{Ctrl+V}", Enter, "a b ab"},
        {"x{Down}", Forward, "Achse"},
        {"{End}{Right}", Forward, "Achse"},
        {"{Left}", Back, "Achse"},
        {"x{Esc}", Escape, "Achse"},
    };
    // The tab and the line feed become blanks and the ten characters are cut to six, "a b ab"; the
    // paste alone leaves the field with Enter.
    host.setClipboardText("a\tb\nabcdef");
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.script);
        std::string text = "Achse";
        const int beepsBefore = host.beeps();
        host.play(expected.script);
        EXPECT_EQ(Alfein(name, FieldMode::Edit, text), expected.exit);
        EXPECT_EQ(text, expected.text);
        // Enter hands out the text filled up to the width, the other exits leave the caller's five
        // characters as they were; the screen shows six cells either way.
        EXPECT_EQ(shown(name.cell, name.width), base::padded(expected.text, name.width));
        EXPECT_EQ(host.beeps() - beepsBefore, expected.beeps);
    }
}

TEST_F(NameField, CtrlRightGoesBehindTheLastCharacter) {
    // Blanks inside the text are passed over. A full field has no cell behind its last character,
    // so in "Achse!" the x replaces the exclamation mark.
    const struct {
        const char* before;
        const char* script;
        std::string_view after;
    } cases[] = {
        {"Ab", "{Ctrl+Right}c{Enter}", "Abc   "},
        {"A b", "{Ctrl+Right}c{Enter}", "A bc  "},
        {"", "{Right 3}{Ctrl+Right}c{Enter}", "c     "},
        {"Achse!", "{Ctrl+Right}x{Enter}", "Achsex"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.script);
        std::string text = expected.before;
        host.play(expected.script);
        EXPECT_EQ(Alfein(name, FieldMode::Edit, text), Enter);
        EXPECT_EQ(text, expected.after);
    }
}

TEST_F(NameField, HandsOutAnEditThatWasNotTakenOnlyWhenAsked) {
    std::string text = "Achse";
    host.play("x{Down}");
    // With keepsEdit the caller gets the typed text although Down does not take it, while the
    // screen goes back to the old contents.
    Alfein({.cell = name.cell, .width = 6, .keepsEdit = true}, FieldMode::Edit, text);
    EXPECT_EQ(text, "x     ");
    EXPECT_EQ(shown(name.cell, 6), "Achse ");
}

TEST_F(NameField, WithoutWidthStopsTheProgram) {
    std::string text;
    EXPECT_THROW(Alfein({.cell = name.cell}, FieldMode::Edit, text), std::invalid_argument);
}

}
}
