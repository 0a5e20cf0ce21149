/*
 * Checks pictures by the lines and texts that a Graphics records, in page units. Two paths lead
 * there: drawn() draws straight into a Graphics in memory, while replayed() reads back records
 * that another Graphics, or the test itself, has written to printFile. A window has to be opened
 * and a scale set before anything is drawn, and the print file has to be rewound between writing
 * and reading.
 */
#include "base/format.h"
#include "files/list_control.h"
#include "files/opener.h"
#include "forms/plot/replay.h"
#include "forms/plot/symbols.h"
#include "forms_fixture.h"
#include "project/position/current_position.h"
#include "support/drawn.h"

namespace forms {
namespace {

using mask::Drawn;
using mask::IsAt;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ScreenSize screen{641, 351};
constexpr Pen pen{12};

/// The plot window is 3 to 237 by 14.4 to 172.8; with `pageWindow`, world units are page units.
constexpr WindowPlace wholeScreen{25, 2};
constexpr Window pageWindow{3, 237, 14.4f, 172.8f};

class Plotting : public FormsTest {
protected:
    // Discarded before and after a test, because the tests share the file name ARB2.
    Plotting() { printFile.discard(); }
    ~Plotting() override { printFile.discard(); }

    static Drawn drawn(const std::function<void(Graphics&)>& draw, Window world = pageWindow) {
        Graphics graphics(screen);
        graphics.Grawou("", wholeScreen);
        graphics.Grascl(world);
        draw(graphics);
        return Drawn(graphics.plot().records());
    }

    Drawn replayed() {
        printFile.rewind();
        // replayBlock starts behind the opening line, so that line must be read first.
        EXPECT_TRUE(startsPicture(printFile.readLine().value()));
        Graphics graphics(screen);
        replayBlock(printFile, graphics, "");
        Drawn picture(graphics.plot().records());
        constexpr int sidesOfFrame = 4;
        // A replay frames its window, which drawn() does not; without the four sides the two
        // pictures can be compared. At least four lines must have been recorded.
        picture.lines.erase(picture.lines.begin(), picture.lines.begin() + sidesOfFrame);
        return picture;
    }

    files::TextFile printFile{files::Openan(files::Directory::Current, "ARB2", files::Open::OrCreate)};
};

TEST_F(Plotting, AWindowIsFittedToTheFrame) {
    // The width 10 gets a tenth as margin on both sides, 12 in total, and the aspect 0.5 then asks
    // for a height of 6. That height starts at -0.5, half the side margin, and the surplus goes to
    // the top; in the tall case it goes to the left.
    const Window wide = fittedToAspect({0, 10, 0, 2}, 0.5f);
    EXPECT_THAT((std::array{wide.left, wide.right, wide.bottom, wide.top}), ElementsAre(-1, 11, -0.5, 5.5));
    const Window tall = fittedToAspect({0, 2, 0, 10}, 0.5f);
    EXPECT_THAT((std::array{tall.left, tall.right, tall.bottom, tall.top}), ElementsAre(-20, 4, -1, 11));
}

TEST_F(Plotting, LinesAreCutAtTheFrame) {
    const Drawn picture = drawn([](Graphics& graphics) {
        graphics.polyline({{-47, 50}, {100, 50}, {100, 500}}, pen);
        // The bounding box of this line overlaps the lower left corner of the window, but the line
        // itself, x + y = 10, passes outside.
        graphics.polyline({{-10, 20}, {10, 0}}, pen);
        graphics.polyline({{0, 30}, {0, 90}}, pen);
    });
    EXPECT_EQ(picture.lines.size(), 2u);
    EXPECT_TRUE(picture.hasLine({3, 50}, {100, 50}));
    EXPECT_TRUE(picture.hasLine({100, 50}, {100, 171.7f}));
}

TEST_F(Plotting, APixelOffsetCountsFromTheWindowsTopLeft) {
    const Drawn picture = drawn([](Graphics& graphics) {
        graphics.Gratxt(mask::Pixel{311, 61}, "a", pen, Direction::Up);
    });
    // The window measures 622 by 305 pixels: 311 is half the width, 3 + 117 = 120, and 61 is a
    // fifth of the height.
    EXPECT_THAT(picture.label("a").at, IsAt(120, 172.8 - 158.4 / 5));
    EXPECT_NEAR(picture.label("a").angle, 1.5708, 1e-4);
}

TEST_F(Plotting, HatchingCoversTheAreaOfAPolygon) {
    const std::vector<Point> notched{{20, 20}, {120, 20}, {120, 120}, {70, 70}, {20, 120}};
    // The length of the fill lines times their spacing gives the area covered. The square of 10000
    // less the notch of 2500 leaves 7500, and dashes cover a quarter of it. Pen::None keeps the
    // outline out of the sum.
    for (const auto& [fill, share] : {std::pair{Fill::lines(2), 1.0}, std::pair{Fill::dashes(2), 0.25}}) {
        double length = 0;
        for (const auto& line : drawn([&](Graphics& graphics) { graphics.Grapfl(notched, Pen::None, fill); }).lines)
            length += std::abs(line.to.x - line.from.x);
        EXPECT_NEAR(length * 2 * 0.5142857, 7500 * share, 7500 * share * 0.03);
    }
    // Two corners lie exactly at height 0 and must still give a single stretch, ending at 1.
    const std::vector<Point> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    ASSERT_EQ(stretchesInside(diamond, 0).size(), 1u);
    EXPECT_EQ(stretchesInside(diamond, 0)[0].right, 1);
}

TEST_F(Plotting, ADimensionLineHasExtensionLinesMarksAndItsText) {
    // Eight pixels in page units, about 3. The dimension line and the extension lines overshoot by
    // this much.
    const float mark = 8.0f / 622 * 234;
    const Drawn picture = drawn([](Graphics& graphics) {
        Graktx(graphics, Dimension::Below, {50, 80}, {150, 80}, 60, "  4.00", pen);
        // Points one unit apart leave no room for the text, so eng does not appear.
        Graktx(graphics, Dimension::Below, {200, 80}, {201, 80}, 60, "eng", pen);
    });
    EXPECT_TRUE(picture.hasLine({150, 80}, {150, 60 - mark}));
    EXPECT_TRUE(picture.hasLine({50 - mark, 60}, {150 + mark, 60}));
    EXPECT_TRUE(picture.hasLine({50 - mark / 2, 60 - mark / 2}, {50 + mark / 2, 60 + mark / 2}));
    EXPECT_THAT(picture.texts(), ElementsAre("4.00"));
    // Two of the four characters, at 0.85 mark for one, stand left of the middle at 100; the
    // leading blanks do not count.
    EXPECT_THAT(picture.label("4.00").at, IsAt(100 - 2 * 0.85 * mark, 60 + mark));
}

TEST_F(Plotting, TheScaleBarIsAsLongAsItsRoundValue) {
    const TextNumber unit = addOne("kN");
    // The bar is value / 250 * length long: 2000 / 250 * 5 and 10 / 250 * 1000 both give 40.
    for (const auto& [length, label, barLength] :
         {std::tuple{5.0f, "2000.0 kN", 40.0f}, std::tuple{1000.0f, "10.0 kN", 40.0f}}) {
        const Drawn picture = drawn([&](Graphics& graphics) {
            graphics.Grablk({{20, 40}, 250, length, unit, title}, pen);
        });
        EXPECT_THAT(picture.texts(), ElementsAre(label, "Titel"));
        EXPECT_NEAR(picture.lines.at(1).to.x - picture.lines.at(1).from.x, barLength, 1e-3);
    }
}

TEST_F(Plotting, NothingIsDrawnWithoutAnExtent) {
    const auto degenerate = [](Graphics& graphics) {
        graphics.Grablk({{20, 40}, 250, 0}, pen);
        graphics.Grablk({{20, 40}, 0, 5}, pen);
        Gragok(graphics, {50, 50}, {50, 50}, pen);
    };
    EXPECT_THAT(drawn(degenerate).lines, IsEmpty());
    EXPECT_THAT(drawn(
                    [](Graphics& graphics) {
                        graphics.Gracrc({1, 1}, 1, pen, Fill::lines(1));
                    },
                    {})
                    .lines,
                IsEmpty());

    // A window that has not been opened is not cleared, nor framed on the screen.
    const std::string before = host.screen().toUtf8();
    Graphics unopened(screen);
    unopened.Winclr();
    unopened.Graplt({1, 1}, pen);
    EXPECT_EQ(host.screen().toUtf8(), before);
    EXPECT_THAT(Drawn(unopened.plot().records()).lines, IsEmpty());
}

TEST_F(Plotting, RecordsHaveTheirColumns) {
    Graphics graphics(printFile, screen);
    graphics.Grawin({18, 2});
    graphics.Grascl({0, 12.5f, -3, 4});
    graphics.Grapss({1, 2}, LineStyle::DashDotted, pen);
    graphics.Gratxt(mask::Pixel{10, 20}, "Last", pen);
    graphics.Gratxi(Point{1.5f, -2}, title, pen, Direction::Up);
    graphics.Grapfl(std::array{Point{1, 2}}, pen, Fill::dashes(5));
    graphics.Grablk({{3, -4}, 250, 5, TextNumber{6}, title}, pen);
    graphics.Graclo();

    // A pixel position is recorded with mode 1 and a world point with mode 2, the other pair being
    // 0. The text of $TEXT follows on a line of its own, after its length 4. $TEXTI and $MBALK
    // hold text numbers, so a 6 can be recorded although the table has three texts.
    std::vector<std::string> lines{"$GRAPH",
                                   "$PLOTA    18     2",
                                   "$SCALE 0.00000000E+00 0.12500000E+02-0.30000000E+01 0.40000000E+01",
                                   "$PLSS  0.10000000E+01 0.20000000E+01     2    12",
                                   "$TEXT      0.000     0.000    10    20     1    12     1     1     4",
                                   "Last",
                                   "$TEXTI     1.500    -2.000     0     0     2     1    12     1     2",
                                   "$POLYF     1    12     0     5",
                                   " 0.10000000E+01 0.20000000E+01",
                                   "$MBALK    3   -4   250.00000     5.00000    6    1   12",
                                   "$PLOTE"};
    for (std::string& line : lines)
        line.resize(72, ' ');
    printFile.rewind();
    EXPECT_EQ(printFile.readLines(), lines);
}

TEST_F(Plotting, AReplayDrawsWhatWasRecorded) {
    const auto sketch = [](Graphics& graphics) {
        graphics.Gramst({0, 10, 0, 4});
        graphics.Grapen(2);
        graphics.Gracrc({2, 2}, 1, pen, Fill::lines(3));
        graphics.Grapst({4, 1}, pen);
        graphics.Grapss({6, 3}, LineStyle::Dashed, pen);
        graphics.Grapfl(std::array<Point, 3>{{{7, 0}, {9, 0}, {8, 3}}}, pen, Fill::dashes(4));
        // Looks like the record that ends a block. The line after a $TEXT record is text whatever
        // it holds, so the replay must go on.
        graphics.Gratxt(Point{5, 4}, "$PLOTE", pen, Direction::Down);
        graphics.Gratxi(mask::Pixel{10, 15}, title, pen);
        graphics.Gramtx({50, 50}, pen);
        graphics.Grablk({{20, 40}, 250, 5, title, title}, pen);
    };
    Graphics recorder(printFile, screen);
    recorder.Grawin(wholeScreen);
    sketch(recorder);
    recorder.Graclo();

    const Drawn direct = drawn(sketch);
    const Drawn picture = replayed();
    ASSERT_EQ(picture.lines.size(), direct.lines.size());
    for (const auto& line : direct.lines)
        EXPECT_TRUE(picture.hasLine(line.from, line.to));
    EXPECT_EQ(picture.texts(), direct.texts());
    for (const Drawn::Label& label : direct.labels)
        EXPECT_THAT(picture.label(label.text).at, IsAt(direct.label(label.text).at.x, direct.label(label.text).at.y));
}

TEST_F(Plotting, ADamagedBlockIsDrawnAsFarAsItCanBeRead) {
    // The unreadable $TEXT still takes the next line as its text, so this $PLOTE does not end the
    // block.
    for (const char* line :
         {"$GRAPH", "$PLOTA    25     2", "$SCALE             0.           200.             0.           200.", "$WHAT",
          "$TEXT **********", "$PLOTE", "$POLYF   102    12     0     0"})
        printFile.writeLine(line);
    for (int corner = 0; corner < 102; ++corner)
        printFile.writeLine(base::format("(2E15.8)", 10 + corner, 50 + corner % 2));
    printFile.writeLine("$POLYF     3    12     0     0");
    // A closed outline of 102 corners would have 102 sides, but 100 lines are drawn, and the last
    // $POLYF, which lacks its corners, adds none.
    EXPECT_EQ(replayed().lines.size(), 100u);
}

TEST_F(Plotting, APictureIsWrittenPlacedAndCounted) {
    session.position.number = 12;
    files::beginList(files::Openan(files::Directory::Current, "LISTE", files::Open::OrCreate));
    printFile.writeLine("$PLOTA    18     2");
    printFile.writeLine("$PLOTE");
    printFile.writeLine("danach");
    printFile.rewind();
    int pictures = 0;
    // Reads from $PLOTA up to $PLOTE and leaves the next line unread. The position number 12 goes
    // into the file name dat0012.101, whose 11 characters are counted in the last list line.
    Gramet(session, printFile, pictures);

    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(printFile.readLine(), "danach");
    EXPECT_THAT(readFile("dat0012.101"), testing::StartsWith("ANFANG METAFILE"));
    EXPECT_THAT(base::splitLines(files::printList().bytes()),
                ElementsAre("  ", "\\  27  15  15 80 10 10 16  0", "\\  27   5  18  2 18 79  3 25 80",
                            "\\  27  99   1 ", "\\  24  16   1 ", "\\  25   0  11dat0012.101"));
}

}
}
