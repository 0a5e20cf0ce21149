/*
 * Checks the host that stands in for a real window: the pixels of dashed lines, the screen with
 * its texts and colours, the clock, and the way a script drives messages and dialogs. A script is
 * queued with play and used up as the program asks for events, pointer states or answers. Time on
 * the host's clock moves with the script's waits. A script that asks for something impossible ends
 * in a ScriptError.
 */
#include "platform/headless_host.h"

#include "base/text.h"
#include "platform/line_pixels.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using namespace platform;
using testing::ElementsAre;

TEST(LinePixels, FollowTheDashMaskFromTheLinesStartAndStayInTheArea) {
    // The highest bit belongs to the start of the line. Bits 1, 1, 0, 0, 1 draw steps 0, 1 and 4
    // upwards from y = 5, which are y = 5, 4 and 1.
    EXPECT_THAT(linePixels({2, 5}, {2, 0}, 0b1100'1000'0000'0000, {9, 9}),
                ElementsAre(Point{2, 1}, Point{2, 4}, Point{2, 5}));
    // The difference of these ends does not fit into an int. The diagonal leaves the area after
    // (1, 1), as the height is 2.
    EXPECT_THAT(linePixels({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, solidLine, {3, 2}),
                ElementsAre(Point{0, 0}, Point{1, 1}));
    EXPECT_THAT(linePixels({1, 1}, {1, 1}, solidLine, {3, 3}), ElementsAre(Point{1, 1}));
}

TEST(HeadlessHost, TextsAndPixelsMoveWithASavedImage) {
    HeadlessHost host;
    host.openWindow({.layout = {.area = {660, 370}, .grid = {640, 350}}});
    host.fill({18, 24, 49, 37}, 4);
    host.text({18, 27}, "Last", white);
    // The image starts left of the window and ends at x = 41, just before the "t", which begins at
    // 42 with letters 8 wide.
    const SavedImage image = host.saveImage({-5, 24, 41, 37});

    // The corners are given in reverse and still cover the whole window; the fill wipes the texts
    // too.
    host.fill({659, 369, 0, 0}, black);
    EXPECT_FALSE(host.screen().shows("L"));
    // Moves the image by 3 - (-5) = 8 to the right and 38 - 24 = 14 down, so its last coloured
    // pixel goes from (41, 37) to (49, 51).
    host.restoreImage(image, {3, 38});
    EXPECT_EQ(base::trimRight(host.screen().row(3)), "  Las");
    EXPECT_EQ(host.screen().textColourAt(3, 3), white);
    EXPECT_EQ(host.screen().colourAt({49, 51}), 4);
    EXPECT_EQ(host.screen().colourAt({50, 51}), black);
}

TEST(HeadlessHost, AnImageSavedBeforeAnythingIsDrawnBringsBackTheLightGreyOfANewWindow) {
    HeadlessHost host;
    host.openWindow({.layout = {.area = {660, 370}, .grid = {640, 350}}});
    const SavedImage image = host.saveImage({0, 0, 99, 99});
    EXPECT_EQ(host.screen().colourAt({659, 369}), lightGrey);
    EXPECT_THROW(static_cast<void>(host.screen().colourAt({0, 370})), std::out_of_range);

    host.fill({0, 0, 659, 369}, black);
    // The image is 100 pixels wide and high, so it covers 10 to 109 in both directions.
    host.restoreImage(image, {10, 10});
    EXPECT_EQ(host.screen().colourAt({9, 9}), black);
    EXPECT_EQ(host.screen().colourAt({10, 10}), lightGrey);
    EXPECT_EQ(host.screen().colourAt({109, 109}), lightGrey);
    EXPECT_EQ(host.screen().colourAt({110, 110}), black);
}

TEST(HeadlessHost, TimePassesWhileTheScriptWaits) {
    HeadlessHost host;
    host.setClock({2026, 12, 31, 23, 59, 59});
    host.play("{Wait 1000}{MouseDown 1 1}{Wait 3000}{MouseUp 1 1}");
    // A wait of 1000 milliseconds comes as two ticks, and takes the clock over the end of the
    // year.
    EXPECT_TRUE(std::holds_alternative<Tick>(host.waitEvent()));
    EXPECT_TRUE(std::holds_alternative<Tick>(host.waitEvent()));
    EXPECT_EQ(host.now(), (DateTime{2027, 1, 1, 0, 0, 0}));

    EXPECT_EQ(std::get<MouseEvent>(host.waitEvent()).action, MouseAction::LeftDown);
    // Asking for the pointer must itself let the scripted wait pass, or this loop would never end.
    // The release is still delivered as an event afterwards.
    while (host.pointer().leftDown) {
    }
    EXPECT_EQ(host.now().second, 3);
    EXPECT_EQ(std::get<MouseEvent>(host.waitEvent()).action, MouseAction::LeftUp);
    EXPECT_THROW((void)host.waitEvent(), ScriptEnded);
}

TEST(HeadlessHost, AQuestionTakesOnlyAnAnswerFromTheScript) {
    const Message question{MessageKind::Question, "Frage", "Weiter?"};
    HeadlessHost host;
    host.beQuiet();
    host.text({0, 0}, "Maske", black);
    host.play("{Expect Maske}{Yes}{Expect later}a");
    EXPECT_TRUE(host.showMessage(question));
    // The next step is no answer, so the question counts as declined and both remaining steps stay
    // in the script.
    EXPECT_FALSE(host.showMessage(question));
    EXPECT_EQ(host.stepsLeft(), 2u);
}

TEST(HeadlessHost, AScriptCanDoToADialogOnlyWhatAUserCan) {
    const auto run = [](std::string_view script) {
        Dialog dialog{
            .fields = {{.kind = FieldKind::Choice, .label = "Position", .items = {"S 1", "S 2"}}, {.label = "Wert"}},
            .table = {{.rows = {{"1", "G"}, {"2", "Q"}}}},
            .buttons = {{"Abbrechen"}, {.label = "OK", .enabled = false}},
            .defaultButton = 1,
            .onChange = [](Dialog& shown, DialogChange change) {
                // Shows the index of the change in the second field, and enables OK once a
                // position is chosen.
                shown.fields[1].text = std::to_string(change.index);
                shown.buttons[1].enabled = shown.fields[0].selected != noSelection;
            }};
        HeadlessHost host;
        host.beQuiet();
        return host.play(script).runDialog(dialog);
    };
    // Row Q has index 1, which appears in "Wert". The double click then presses the default
    // button, OK, with index 1.
    EXPECT_EQ(run("{Choose Position=S 2}{Expect Position: S 2}{Row Q}{Expect Wert: 1}{DoubleClick G}"), 1);
    EXPECT_EQ(run("{Press Abbrechen}"), 0);
    // Without a chosen position OK stays disabled, so Enter does nothing and the dialog ends
    // without a button.
    EXPECT_EQ(run("{Row G}{Enter}"), std::nullopt);
    for (const char* script :
         {"{Press OK}", "{Set Wert=1}", "{Choose Position=S 3}", "{Entre}", "{Click 1}", "{}", "{Up"})
        EXPECT_THROW(run(script), ScriptError) << script;
}

}
