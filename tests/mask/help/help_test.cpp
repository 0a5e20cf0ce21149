/*
 * Opens help texts, messages and sketches from a small set of help files and checks where their
 * windows stand and what they hold. The fixture writes an index (probe.num), the text (probe.hlp)
 * and one metafile; a topic's number picks an entry of the index, which names text lines or a
 * metafile and a window. A positive text number gives a help text, a negative one a message with
 * the window of the same entry. Further tests cover the number that a field lends to F1 and the
 * messages for entries that cannot be read.
 */
#include "mask/help/help.h"

#include "base/text.h"
#include "mask/fields/choices.h"
#include "mask/fields/field_state.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/configuration.h"
#include "mask/screen/mask_system.h"
#include "support/mask_screen.h"

#include <gmock/gmock.h>

namespace mask {
namespace {

using testing::ElementsAre;

/// Cells are 12 x 30 pixels. Line n of the text file reads "Zeile n".
class Help : public support::MaskScreenTest {
protected:
    Help() {
        helpName() = "probe";
        writeFile("probe.num", "  10  14            10 5 7 3"
                               "   0   0S.MTF       41 310 5"
                               "   1  30             1 19999"
                               "  30  31             1 110 2"
                               "  xx   1                    "
                               "   0   0NONE.MTF    41 310 5");
        std::string texts;
        for (int line = 1; line <= 30; ++line)
            texts += base::padded("Zeile " + std::to_string(line), 78);
        writeFile("probe.hlp", texts);
        writeFile("S.MTF", "ANFANG METAFILE\n0 0\n 1\n1. 1.\n 2\n0 1. 0 1.\n 4\n0 0\n 6\n1. 1.\n");
    }

    // The press of OK must be queued before Lmhelp, which returns when the dialog is closed. The
    // index moves on by one per call, so a dialog opened past this method would shift what later
    // calls return.
    const platform::Dialog& show(HelpTopic topic) {
        host.play("{Press OK}");
        Lmhelp(HelpKind::Help, topic);
        return host.dialogs().at(shown_++);
    }

private:
    std::size_t shown_ = 0;
};

TEST_F(Help, AHelpTextEndsInRow23AndAMessageHasItsOwnWindow) {
    const platform::Dialog help = show({.text = 1});
    // Five lines that end in row 23 begin in row 19, and 18 rows of 30 pixels lie above it.
    EXPECT_EQ(help.place, (platform::Point{12, 18 * 30}));
    ASSERT_EQ(help.lines.size(), 5u);
    EXPECT_EQ(help.lines.back(), base::padded("Zeile 14", 78));

    const platform::Dialog message = show({.text = -1});
    // Entry 1 puts the window at column 10, row 5, with 7 characters by 3 lines. "Zeile 10",
    // "Zeile 11" and "Zeile 12" are cut to 7 characters, hence three equal lines.
    EXPECT_EQ(message.place, (platform::Point{9 * 12, 4 * 30}));
    EXPECT_THAT(message.lines, ElementsAre("Zeile 1", "Zeile 1", "Zeile 1"));
}

TEST_F(Help, TheFieldsNumbersChooseTheTopic) {
    Lmhelp(HelpKind::Help);
    EXPECT_TRUE(host.dialogs().empty());
    fieldInHand().helpNumber = -1;
    Lmhelp(HelpKind::Message);
    EXPECT_EQ(host.dialogs().at(0).lines.size(), 3u);
}

TEST_F(Help, AFieldsHelpHoldsForThatFieldAlone) {
    FieldMode mode = FieldMode::Display;
    Endc(mode, 1);
    // The second F1 has no press of OK after it, since the second field has no help number and
    // opens nothing. The last F1 belongs to the closing Endc, which brings its own number 1.
    host.play("{F1}{Press OK}{Enter}{F1}{Enter}{F1}{Press OK}{Enter}");
    float value = 0;
    Numein({.cell = {5, 10}, .format = NumberFormat::I(2), .setup = {.helpNumber = 1}}, mode, value);
    Numein({.cell = {7, 10}, .format = NumberFormat::I(2)}, mode, value);
    EXPECT_EQ(host.dialogs().size(), 1u) << "neither the stop of the display pass nor the field before lends its help";
    EXPECT_EQ(Endc(mode, 1), FieldExit::Enter);
    EXPECT_EQ(host.dialogs().size(), 2u);
    EXPECT_EQ(host.stepsLeft(), 0u);
}

TEST_F(Help, ASketchTakesItsWindowAloneOrBesideTheText) {
    const platform::Dialog alone = show({.sketch = 2});
    EXPECT_EQ(alone.place, (platform::Point{40 * 12, 2 * 30}));
    EXPECT_EQ(alone.picture.value().size, (platform::Size{120, 150}));
    // Columns 41 to 50 and rows 3 to 7 follow from the start at 41 and 3 and the size of 10 by 5.
    // They are stored as left, bottom, right, top, then the 25 rows and 80 columns of the screen.
    EXPECT_THAT(readFile("bconf"), testing::ContainsRegex("41 +7 +50 +3 +25 +80"));

    const platform::Dialog both = show({.text = 1, .sketch = 2});
    // The dialog now runs from row 3, where the sketch begins, to row 23. The text stays at the
    // bottom, so 16 lines come before its first one.
    ASSERT_EQ(both.lines.size(), 21u);
    EXPECT_EQ(base::trim(both.lines[16]), "Zeile 10");
    // Positions in the picture count from the dialog's own left edge in column 2, so column 41
    // lies 39 cells in.
    EXPECT_EQ(both.picture.value().lines.at(0).from.x, 39 * 12);

    Lmhelp(HelpKind::Help, {.sketch = 6});
    EXPECT_EQ(host.dialogs().size(), 2u);
    EXPECT_THAT(messageTexts(), testing::HasSubstr("Fehler beim Öffnen von Metafile!"));
}

TEST_F(Help, AnEntryThatIsTooLargeIsCut) {
    // Entry 3 asks for 30 lines of help text, or for a message window of 99 by 99.
    for (const int number : {3, -3}) {
        const platform::Dialog dialog = show({.text = number});
        EXPECT_EQ(dialog.lines.size(), 24u);
        EXPECT_EQ(dialog.lines.back(), base::padded("Zeile 24", 78));
    }
}

TEST_F(Help, WhatCannotBeReadIsNamed) {
    // The number is written in three columns, so 1000 and INT32_MIN become asterisks. In the last
    // case text 1 can be read and 99 is at fault, yet the message names the 1.
    const std::pair<HelpTopic, std::string> cases[] = {{{2}, "  2"},    {{4}, "  4"},         {{-5}, " -5"},
                                                       {{1000}, "***"}, {{INT32_MIN}, "***"}, {{1, 99}, "  1"}};
    for (const auto& [topic, number] : cases)
        EXPECT_EQ(base::trim(show(topic).lines.at(1)), "HILFENR. " + number + " FALSCH BZW. NICHT BESCHRIEBEN");

    // The name is cut to nine characters before the ending is added.
    helpName() = "abcdefghij";
    EXPECT_EQ(base::trim(show({1}).lines.at(1)), "HILFEFILE \"abcdefghi.num \" NICHT VORHANDEN");
}

}
}
