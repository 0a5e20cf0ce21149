/*
 * Draws plots and sketches on a screen held in memory and measures the pixels they leave. Tests
 * paint the screen yellow, draw through Plot or drawmeta, and let takeInk return the box around
 * the ink and wipe it for the next step. Expected pixels follow from a page of 240 x 180 units on
 * 960 x 750 pixels. The remaining tests read the written metafile, the picture made for a dialog,
 * or the way the program ends.
 */
#include "support/drawn.h"

#include "mask/plot/dialog_sketch.h"
#include "mask/plot/plot.h"
#include "mask/plot/screen_plot.h"
#include "mask/plot/sketch_viewer.h"
#include "mask/screen/configuration.h"
#include "mask/screen/drawing.h"
#include "platform/drives.h"
#include "support/mask_screen.h"

#include <random>

namespace mask {
namespace {

using platform::Rect;
using testing::HasSubstr;

/// The screen has 960 x 750 pixels and stands for 24 x 18 cm.
class Plotting : public support::MaskScreenTest {
protected:
    Plotting() { wipe(); }

    static void wipe() { eboxf({0, 0, 959, 749}, Colour::Yellow); }

    // Whatever is not yellow counts as ink, so a line drawn in yellow would go unnoticed.
    [[nodiscard]] bool isInked(platform::Point pixel) const {
        return host.screen().colourAt(pixel) != static_cast<int>(Colour::Yellow);
    }

    /// The box around all that was drawn since the last call.
    std::optional<Rect> takeInk() {
        // Rows are visited from the top, so the first inked pixel fixes the top edge and the
        // latest one sets the bottom edge; left and right have to be compared.
        std::optional<Rect> box;
        for (int y = 0; y < 750; ++y) {
            for (int x = 0; x < 960; ++x) {
                if (isInked({x, y}))
                    box = box ? Rect{std::min(box->left, x), box->top, std::max(box->right, x), y} : Rect{x, y, x, y};
            }
        }
        wipe();
        return box;
    }

    /// A sketch of 100 x 100 page units.
    static void writeSketch(const std::string& records) {
        // The size record carries the page size divided by 2.54: 100 units give 39.37008, just as
        // the 240 units of a full page give 94.48819.
        writeFile("S.MTF", "ANFANG METAFILE\n0 0\n 1\n39.37008 39.37008\n 2\n0 100. 0 100.\n" + records);
    }

    const std::string diagonal = " 4\n0 0\n 6\n100. 100.\n";
    Plot plot;
};

MATCHER_P(IsAbout, expected,
          testing::PrintToString(std::array{expected.left, expected.top, expected.right, expected.bottom})) {
    // An empty box fails here instead of being read. Each edge may be off by two pixels, which
    // leaves room for rounding and the width of a stroke.
    if (!arg)
        return false;
    *result_listener << arg->left << ' ' << arg->top << ' ' << arg->right << ' ' << arg->bottom;
    return std::max({std::abs(arg->left - expected.left), std::abs(arg->top - expected.top),
                     std::abs(arg->right - expected.right), std::abs(arg->bottom - expected.bottom)}) <= 2;
}

TEST_F(Plotting, PlotsAndSketchesStayInsideTheMargins) {
    // A grid of 800 x 600 in the middle of 960 x 750 leaves 80 pixels at the left and right and 75
    // above and below.
    tes_mqw().layout.grid = {800, 600};
    putbcl(3, "0 599 799 0");
    putbcl(4, "1.0");
    saveSketchArea(SketchArea{1, screenRows, screenColumns, 1});
    const Rect maskArea{80, 75, 879, 674};

    plot.Metini({});
    plot.Mmove({0, 0});
    plot.Mplot({240, 180});
    plot.Metend();
    EXPECT_THAT(takeInk(), IsAbout(maskArea));

    // The slanting line reaches the upper and lower edges of the area and the level one the left
    // and right edges, so together they show all four limits.
    writeSketch(" 4\n-900. -900.\n 6\n900. 900.\n 4\n-900. 50.\n 6\n900. 50.\n");
    drawmeta("S.MTF");
    EXPECT_THAT(takeInk(), IsAbout(maskArea));
}

TEST_F(Plotting, AFileHoldsTheSetUpAndWhatWasDrawn) {
    plot.Metini("P.MTF", {});
    plot.Mbox({1, 2}, 3, 4, 0);
    plot.Mltype(4);
    plot.Mcplot("  ");
    plot.Mcplot(2.5f, "(I4)", 4);
    plot.Mcplot(2.5f, "(F6.2)", 6);
    plot.Metend();
    // The text of blanks leaves no text record. Both texts are written in line type 1 although
    // type 4 was set, and 2.5 in the format I4 is rounded up to 3.
    EXPECT_EQ(readFile("P.MTF"), "ANFANG METAFILE\n0 0\n 1\n94.48819 70.86614\n 2\n0 240. 0 180.\n91\n 1\n"
                                 " 9\n9.448819 9.448819 0\n13\n 1\n14\n 1\n"
                                 " 4\n1. 2.\n 5\n3. 0\n 5\n0 4.\n 5\n-3. 0\n 5\n0 -4.\n14\n 4\n14\n 1\n"
                                 " 8\n 4\n   3\n 8\n 6\n  2.50\n");

    // The pen and the line type are remembered, the old contents are not.
    plot.Metini("P.MTF", {.left = 2, .right = 52, .bottom = 4.5f, .top = 2});
    plot.Metend();
    // A column is 3 units wide and a row 7.2 high: 2 columns at the left give 6, 52 at the right
    // leave 28 and give 84, 4.5 rows below give 32.4 and 2 above give 165.6.
    EXPECT_THAT(readFile("P.MTF"), testing::EndsWith("6. 84. 32.4 165.6\n91\n 1\n 9\n5.244095 5.244095 0\n"));
    // The same margins as cells: columns 3 to 28 and rows 3 to 20, the half row at the bottom
    // being dropped.
    EXPECT_THAT(readFile("bconf"), testing::ContainsRegex("3 +20 +28 +3 +25 +80"));
}

TEST_F(Plotting, APictureThatCannotBeWrittenEndsTheProgram) {
    // Metini accepts the path; the failure shows when Metend writes the file, hence only that call
    // is expected to end the program.
    plot.Metini("NOWHERE\\P.MTF", {});
    EXPECT_NE(endOf([&] { plot.Metend(); }).status, 0);
}

TEST_F(Plotting, OnTheScreenThePageCoversTheDrawingArea) {
    plot.Metini({});
    plot.Mmove({-100, 135});
    plot.Mplot({120, 135});
    // The part left of the page is cut off at 0. Otherwise x is multiplied by 4, so 120 gives 480,
    // and y runs downward: (180 - 135) * 750 / 180 = 187.5, pixel row 187.
    EXPECT_THAT(takeInk(), IsAbout(Rect{0, 187, 480, 187}));
    plot.Mdot({180, 45});
    EXPECT_THAT(takeInk(), IsAbout(Rect{720, 562, 720, 562}));
    // On the screen the strokes are drawn at once and no records are kept.
    EXPECT_TRUE(plot.records().empty());

    for (const auto& [pen, strokes] : {std::pair{2, 1}, {3, 2}, {5, 3}}) {
        plot.Mpen(pen);
        // The stroke is level, so the height of its ink is the number of strokes laid side by
        // side.
        plot.Miplot({10, 0});
        const Rect line = takeInk().value();
        EXPECT_EQ(line.bottom - line.top + 1, strokes);
    }
}

TEST_F(Plotting, DashesLeaveGapsAndNoColourIsInvisible) {
    plot.Metini({});
    plot.Mltype(2);
    // Goes beyond the valid settings at both ends. A setting that has no colour of its own must
    // still give a line that differs from the background.
    for (int setting = -1; setting <= settingCount + 1; ++setting) {
        Lmfill({1, 1, 25, 80});
        plot.Msetco(setting);
        plot.Mmove({0, 135});
        plot.Mplot({240, 135});
        int inked = 0;
        for (int x = 100; x < 260; ++x)
            inked += host.screen().colourAt({x, 187}) != static_cast<int>(colourOf(Setting::Background));
        // Half of the 160 pixels looked at: dashes and gaps are equally long.
        EXPECT_EQ(inked, 80) << setting;
    }
}

TEST_F(Plotting, AScreenTextIsDrawnWholeOrNotAtAll) {
    plot.Metini({});
    plot.Mcsize(10, 10, 0);
    plot.Mmove({120, 90});
    plot.Mcplot("HH");
    // A cell is 26 page units: 104 pixels wide and 108 high. The H covers 10 to 46 of its 60 units, and 56 upward.
    EXPECT_THAT(takeInk(), IsAbout(Rect{497, 274, 663, 375}));
    // The text starts again where the last one did, as Mcplot does not move the position. The
    // backspace goes back one cell, so both letters cover each other.
    plot.Mcplot("H\bH");
    EXPECT_THAT(takeInk(), IsAbout(Rect{497, 274, 559, 375}));
    // Five cells need 520 pixels and just 480 are left to the right edge, so even the letters that
    // would fit are left out.
    plot.Mcplot("HHHHH");
    EXPECT_FALSE(takeInk());
}

TEST_F(Plotting, TheFontHasEveryCharacterAtOneWidthAndSurvivesBadEntries) {
    const std::string bytes = readFile("zgra.dat");
    EXPECT_EQ(bytes.size(), 3577u);
    StrokeFont font = StrokeFont::decode(bytes).value();
    const std::string_view beyondAscii = "ÄÖÜäöüß²°║"_cp;
    // Starts behind the backspace, which steps back and so does not end at one width. Characters
    // outside the two sets tested below may be without strokes, but they still advance.
    for (int code = '\b' + 1; code <= 255; ++code) {
        const auto character = static_cast<char>(code);
        const StrokedText glyph = font.strokesOf({&character, 1});
        EXPECT_THAT(glyph.end, IsAt(1, 0)) << code;
        if ((code > ' ' && code <= '~') || beyondAscii.find(character) != std::string_view::npos) {
            EXPECT_FALSE(glyph.strokes.empty()) << code;
        }
    }
    // The tables are indexed by the code less one. A first step of 0 and a last step of 1251 are
    // out of range, and code 0 has no entry at all; the three characters must then draw nothing.
    font.firstStep['A' - 1] = 0;
    font.lastStep['B' - 1] = 1251;
    EXPECT_TRUE(font.strokesOf({"AB\0", 3}).strokes.empty());
}

TEST_F(Plotting, ASketchIsCentredInItsAreaAndClippedToIt) {
    // Pixels 120 to 599 by 150 to 449, that is 11.975 x 7.176 cm: the reduction is 13.95, the sketch 7.168 cm square.
    saveSketchArea(PlotMargins{.left = 10, .right = 30, .bottom = 10, .top = 5});
    writeSketch(diagonal);
    drawmeta(" S.MTF");
    // The box alone would fit either diagonal, so one corner shows that the line rises to the
    // right. It must be looked at before takeInk wipes the screen.
    EXPECT_TRUE(isInked({216, 449}));
    EXPECT_THAT(takeInk(), IsAbout(Rect{216, 150, 503, 449}));

    writeSketch(" 4\n-500. 50.\n 5\n1000. 0\n");
    drawmeta("S.MTF");
    // The line fills the area from 120 to 599 although the sketch itself covers 216 to 503:
    // clipping goes by the area and not by the sketch's window.
    EXPECT_THAT(takeInk(), IsAbout(Rect{120, 300, 599, 300}));
}

TEST_F(Plotting, AFixedScaleHoldsForLaterSketchesAndPensAreMillimetresWide) {
    saveSketchArea(PlotMargins{});
    // This sketch draws nothing and merely sets the scale of 20. The next one does not name a
    // scale, and its 100 units still come out at 5 cm.
    writeSketch("100\n20.\n");
    drawmeta("S.MTF");
    writeSketch("13\n 6\n140\n 7\n 4\n50. 0\n 6\n50. 100.\n");
    drawmeta("S.MTF");
    EXPECT_EQ(host.screen().colourAt({479, 375}), platform::black);
    const Rect line = takeInk().value();
    EXPECT_NEAR(line.bottom - line.top, 5 * 750 / 18.0, 1);
    EXPECT_EQ(line.right - line.left + 1, 5) << "1 mm is four pixels, and a line has one stroke more";
}

TEST_F(Plotting, WhatTheViewerCannotReadEndsTheProgramWithItsReason) {
    // The metafile is missing in each call, so the reason shows which check comes first. The
    // faults are added in the reverse order of the checks: the metafile is opened last, before it
    // the font is read, before that opened, and the configuration comes first of all. In another
    // order an earlier fault would hide the later one.
    const auto expectEnd = [&](std::string_view reason) {
        EXPECT_EQ(endOf([] { drawmeta("NONE.MTF"); }).status, 1);
        EXPECT_THAT(host.messages().back().text, HasSubstr(reason));
    };
    expectEnd("Fehler beim Oeffnen von Metafile!");
    writeFile("zgra.dat", readFile("zgra.dat").substr(0, 700));
    expectEnd("Lesefehler in ZGRA.DAT");
    EXPECT_NE(endOf([&] { plot.Metini({}); }).status, 0);
    platform::removeFiles("zgra.dat");
    expectEnd("Characterfile kann nicht geoeffnet werden!");
    platform::removeFiles("bconf");
    expectEnd("BCONF kann nicht geoeffnet werden!");
}

TEST_F(Plotting, InADialogASketchKeepsItsShapeAndShowsOnlyCountedCharacters) {
    writeSketch(diagonal + "140\n 7\n 9\n10. 12.7 0\n 4\n50. 50.\n 8\n 2\nabc\n");
    const platform::Picture picture = metagdi("S.MTF", {100, 0, 340, 500}).value();
    ASSERT_EQ(picture.lines.size(), 1u);
    // The 240 pixels of width become 250 of height, since a centimetre has 40 pixels across and
    // 41.67 upright. Centred on 250 this gives 125 to 375.
    EXPECT_EQ(picture.lines[0].from, (platform::Point{100, 375}));
    EXPECT_EQ(picture.lines[0].to, (platform::Point{340, 125}));
    ASSERT_EQ(picture.texts.size(), 1u);
    // The record counts two characters, so the third one on its line is not shown.
    EXPECT_EQ(picture.texts[0].text, "ab");
    EXPECT_EQ(picture.texts[0].at, (platform::Point{220, 250}));
    EXPECT_EQ(picture.texts[0].colour, platform::lightGrey);

    // Each fault stands before a sound diagonal, and still no picture is returned, not even the
    // part that could be drawn.
    for (const std::string fault : {"91\n 0\n", "13\n 0\n", "140\n 0\n", " 6\n1.\n"}) {
        writeSketch(fault + diagonal);
        EXPECT_FALSE(metagdi("S.MTF", {0, 0, 99, 99})) << fault;
    }
}

TEST_F(Plotting, NoNumberInASketchCanMakeItLeaveItsArea) {
    saveSketchArea(PlotMargins{.left = 10, .right = 30, .bottom = 10, .top = 5});
    // Record 10 is left out because it would end the sketch early.
    const std::array codes{1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 91, 140};
    const std::array numbers{"0", "1", "6", "-40", "70", "1e-38", "3e38", "-3e38", "2147483647"};
    // The default seed gives the same sketches in each run.
    std::minstd_rand random;
    for (int sketch = 0; sketch < 100; ++sketch) {
        std::string records;
        for (int record = 0; record < 30; ++record) {
            records += std::to_string(codes[random() % codes.size()]) + '\n';
            for (int parameter = 0; parameter < 8; ++parameter)
                records += numbers[random() % numbers.size()] + std::string(" ");
            // The literal is split because the A would otherwise be read as a further digit of the
            // hexadecimal escape.
            records += "\n 8\n 1\n\xFF"
                       "A\n";
        }
        writeSketch(records);
        drawmeta("S.MTF");
        const Rect area{0, 0, 99, 99};
        for (const platform::PictureLine& line : metagdi("S.MTF", area).value_or(platform::Picture{}).lines)
            EXPECT_TRUE(area.contains(line.from) && area.contains(line.to));
    }
    // Nothing was wiped between the sketches, so this box holds the ink of all hundred.
    const Rect ink = takeInk().value();
    const Rect area{120, 150, 599, 449};
    EXPECT_TRUE(area.contains({ink.left, ink.top}) && area.contains({ink.right, ink.bottom}));
}

}
}
