/*
 * Tests drawing on the character screen of 25 rows and 80 columns and its mapping to pixels, using
 * a simulated host. Tests draw through the mask functions and then ask the host for the
 * characters, text colours or pixels that resulted. Several set the layout first, because cell
 * sizes and margins follow from it. The status line in row 25 has its own rules: ordinary writing
 * and clearing leave it alone.
 */
#include "mask/screen/buttons.h"
#include "mask/screen/drawing.h"
#include "mask/screen/images.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "mask/screen/waiting.h"
#include "support/mask_screen.h"

namespace mask {
namespace {

class Screen : public support::MaskScreenTest {
protected:
    Colour colourAt(Pixel pixel) const { return Colour{host.screen().colourAt(pixel)}; }
};

TEST_F(Screen, MapsCellsToPixels) {
    // 640 by 350 gives cells of 8 by 14 pixels. Boxes include their last pixel, so the first cell
    // ends at 7 and 13.
    tes_mqw().layout = {.area = {640, 350}, .grid = {640, 350}};
    EXPECT_EQ(Lmxypi(span({1, 1}, 1)), (PixelBox{0, 0, 7, 13}));
    EXPECT_EQ(Lmxypi(span({25, 80}, 1)), (PixelBox{632, 336, 639, 349}));

    // Cells are now 10 by 19 pixels. Converting from 640 by 350, 320 becomes 320 * 800 / 640 =
    // 400, and 175 becomes 237.5, rounded to 238.
    tes_mqw().layout = {.area = {800, 475}, .grid = {800, 475}};
    EXPECT_EQ(Lmxypi({1, 2, 2, 3}), (PixelBox{10, 0, 39, 37}));
    EXPECT_EQ(dostoqw(320), 400);
    EXPECT_EQ(dostoqy(175), 238);
}

TEST_F(Screen, FindsTheCellOfEveryPixelDespiteMarginsAndUnevenCells) {
    // A cell is 12.5 by 29.6 pixels here, so neighbours differ in size by a pixel. Testing both
    // corners of a cell shows that the two mappings agree at its borders.
    tes_mqw().layout = {.area = {1100, 800}, .grid = {1000, 740}};
    for (int row = 1; row <= screenRows; ++row) {
        for (int column = 1; column <= screenColumns; ++column) {
            const PixelBox box = Lmxypi(span({row, column}, 1));
            ASSERT_EQ(cellAt({box.left, box.top}), (Cell{row, column}));
            ASSERT_EQ(cellAt({box.right, box.bottom}), (Cell{row, column}));
        }
    }
    // Points outside are drawn to the nearest cell.
    EXPECT_EQ(cellAt({-5, 5000}), (Cell{25, 1}));
}

TEST_F(Screen, FillsUpToTheEdgeOfAMaskAreaWithMargins) {
    tes_mqw().layout.grid = {800, 600};
    // The box would reach row 28 and column 83; the fill has to stop at the edge of the mask area.
    Lmfill({24, 79, 5, 5}, Setting::BoxFace);
    const PixelBox area = pixarea();
    EXPECT_EQ(colourAt({area.right, area.bottom}), colourOf(Setting::BoxFace));
    EXPECT_NE(colourAt({area.right + 1, area.bottom}), colourOf(Setting::BoxFace));

    // Yellow marks whatever Easlin leaves untouched, which includes the margin right of the area.
    eboxf({0, 0, pixels() - 1, pixypix() - 1}, Colour::Yellow);
    Easlin();
    const int aboveStatusLine = area.bottom - pixcelh();
    for (const int y : {area.top, area.top + 1, aboveStatusLine}) {
        EXPECT_NE(colourAt({area.left, y}), Colour::Yellow) << y;
        EXPECT_NE(colourAt({area.right, y}), Colour::Yellow) << y;
        EXPECT_EQ(colourAt({area.right + 1, y}), Colour::Yellow) << y;
    }
}

TEST_F(Screen, WritesFullLinesButNotIntoTheStatusLine) {
    const std::string line(screenColumns, 'x');
    Fnw({24, 1}, line);
    Fnw({25, 1}, line);
    EXPECT_EQ(host.screen().row(24), line);
    EXPECT_EQ(shown({25, 14}, 12), " Position : ");
}

TEST_F(Screen, DrawsBoxCharactersAsStrokesThatMeet) {
    Fnw({3, 5}, "┌──┐ab"_cp, BoxCharacters::Strokes);
    Fnw({4, 5}, "└──┘╬"_cp, BoxCharacters::Strokes);
    EXPECT_EQ(shown({3, 5}, 6), "    ab");

    const PixelBox box = Lmxypi({3, 5, 2, 4});
    // Strokes run through the middle of the cells. The frame thus goes from the centre of the
    // first cell to that of the fourth, one pixel wide.
    const int dx = (pixcelw() - 1) / 2;
    const int dy = (pixcelh() - 1) / 2;
    const PixelBox frame{box.left + dx, box.top + dy, box.left + 3 * pixcelw() + dx, box.top + pixcelh() + dy};
    // One column more than the frame is searched: the ╬ there must leave no stroke.
    const PixelBox searched = Lmxypi({3, 5, 2, 5});
    for (int y = searched.top; y <= searched.bottom; ++y) {
        for (int x = searched.left; x <= searched.right; ++x) {
            const bool onFrame = frame.contains({x, y}) && !grown(frame, -1).contains({x, y});
            ASSERT_EQ(colourAt({x, y}) == colourOf(Setting::Text), onFrame) << x << ", " << y;
        }
    }
}

TEST_F(Screen, MarksTheHotkeyOfAButton) {
    // The hotkey is the second character of the text, so from column 10 on it stands in column 11.
    Lmknop({{5, 10}, 7, " EINFG ", 2});
    EXPECT_EQ(shown({5, 10}, 7), " EINFG ");
    EXPECT_EQ(Colour{host.screen().textColourAt(5, 11)}, colourOf(Setting::Hotkey));
    EXPECT_EQ(Colour{host.screen().textColourAt(5, 12)}, colourOf(Setting::ButtonText));
}

TEST_F(Screen, KeepsSavedScreensApart) {
    Fnw({2, 2}, "eins");
    savwin();
    Fnw({2, 2}, "zwei");
    Lmpaco(Copy::Save);
    Lmfens({1, 1, 5, 20});
    Lmpaco(Copy::Restore);
    EXPECT_EQ(shown({2, 2}, 4), "zwei");
    reswin();
    EXPECT_EQ(shown({2, 2}, 4), "eins");

    // The saved screen was used up by the first reswin, so a second one changes nothing.
    Fnw({2, 2}, "drei");
    reswin();
    EXPECT_EQ(shown({2, 2}, 4), "drei");
}

TEST_F(Screen, ShowsAnActivityOnceAndThenTheRunningClock) {
    EXPECT_EQ(shown({25, 2}, 10), " 14:05:09 ");
    setClockMode(ClockMode::Calculating);
    EXPECT_EQ(shown({25, 2}, 10), " BERECHNG ");
    // The activity stays until Lmtime next refreshes the clock, by then two seconds on.
    wdelay(2);
    Lmtime();
    EXPECT_EQ(shown({25, 2}, 10), " 14:05:11 ");
    setClockMode(ClockMode::Date);
    EXPECT_EQ(shown({25, 2}, 10), "21.12.2026");
}

TEST_F(Screen, KeepsTheStatusLineFromMaskToMask) {
    showStatus(" S 1");
    setPlanMode(true);
    Fnw({24, 3}, "alt");
    Eas();
    EXPECT_EQ(shown({24, 3}, 3), "   ");
    EXPECT_EQ(shown({25, 14}, 17), " Plan Nr. :   S 1");
}

TEST_F(Screen, WaitsForAKeyOrAClickAndNothingElse) {
    // Of the six steps, the first call uses three and ends with the button press. The second
    // passes over the move and the release and ends with the x.
    host.play("{Wait 1000}{MouseMove 3 3}{MouseDown 4 4}{MouseMove 5 5}{MouseUp 5 5}x");
    Lmtama();
    EXPECT_EQ(host.stepsLeft(), 3u);
    Lmtama();
    EXPECT_EQ(host.stepsLeft(), 0u);
}

}
}
