/*
 * Sets lists of plain lines, tables, blocks and pictures and checks on which page and at which
 * place their texts come out. Most tests build the list with the helpers of the fixture and look
 * at the pages of the returned document, without reading the PDF. Page breaks are forced by
 * counting lines against linesPerPage. The last test feeds random lines and checks only that
 * nothing leaves its area.
 */
#include "family/list_output/paper.h"
#include "list_fixture.h"
#include "mask/plot/plot.h"
#include "platform/ini.h"

#include <random>

namespace family::list_output {
namespace {

using namespace testing;
using ListPages = ListTest;

TEST_F(ListPages, EveryPageBearsHeaderFooterAndItsNumber) {
    // The settings must be saved before the list is set, since the footer takes the office name
    // from the file. save returns an error, so false means success.
    platform::IniFile settings("tesorarz.ini");
    settings.set("Bueroname", "Fuss_N", "Ingenieurbüro Weiß"_cp);
    ASSERT_FALSE(settings.save());
    control(PositionName, 0, "S 1             ");
    control(FirstText, 0, "Randstütze"_cp);
    control(Program, 0, "4.50a");
    control(NewPage);
    // One line more than a page holds, so that header and footer are also checked on a second
    // page.
    lines(linesPerPage + 1);

    const ListDocument set = endAndSet({.firstPage = 17});
    ASSERT_EQ(set.document.pages.size(), 2u);
    for (int pageNumber = 17; const platform::Page& page : set.document.pages) {
        EXPECT_THAT(textsOf(page), IsSupersetOf({"HALLE", "S 1", "Randstütze", "STÜTZE TH. II. O.",
                                                 "Ingenieurbüro Weiß", "Tessora K.517 Version 4.50a"}));
        EXPECT_THAT(textsOf(page), Contains("Seite " + std::to_string(pageNumber++)));
    }
    // The first setting has already added the end line, so the list is set again as it is.
    EXPECT_THAT(textsOf(setAsItIs({.enabled = false}).document.pages[0]), Not(Contains(StartsWith("Seite"))));
}

TEST_F(ListPages, AListWithoutHeaderLinesTakesThePlanEntry) {
    project::PlanEntry entry = planEntry(number);
    entry.text1 = "Achse A";
    entry.text2 = "Erdgeschoss";
    setPlanEntry(number, entry);
    EXPECT_THAT(textsOf(endAndSet().document.pages.at(0)), IsSupersetOf({"S 1", "Achse A", "Erdgeschoss"}));
}

TEST_F(ListPages, ATableGoesOnUnderItsHeadAndLosesNoRow) {
    control(TableHead);
    line("Kopf");
    line("----");
    control(TableRows);
    lines(130);
    control(TableEnd);
    // A full page of lines after the last row must run on to a page without rows, where the head
    // may not appear again.
    lines(linesPerPage, "Danach");

    const ListDocument set = endAndSet();
    std::vector<std::string> rows;
    for (const platform::Page& page : set.document.pages) {
        const std::size_t before = rows.size();
        std::ranges::copy_if(textsOf(page), std::back_inserter(rows), Matches(StartsWith("Zeile")));
        // The head is expected once on a page that brought new rows and not at all on others. The
        // dashes under it never come out as text.
        EXPECT_THAT(textsOf(page), Contains("Kopf").Times(rows.size() > before ? 1 : 0));
        EXPECT_THAT(textsOf(page), Not(Contains("----")));
    }
    ASSERT_EQ(rows.size(), 130u);
    EXPECT_EQ(rows.back(), "Zeile 130");
}

TEST_F(ListPages, WhatBelongsTogetherStaysTogetherWhereverThePageEnds) {
    // What follows the filling takes 1 + 1 + 1 + 6 + 4 + 5 = 18 lines. With 22 down to 0 lines
    // left on the first page, the page end falls once at every place within them.
    for (int filled = linesPerPage - 22; filled <= linesPerPage; ++filled) {
        list.clear();
        lines(filled);
        control(Heading, 0, "Titel");
        line(" ");
        control(TableHead);
        line("Kopf");
        control(TableRows);
        lines(6, "Wert");
        control(TableEnd);
        // The number is the count of lines to keep together and must match the four that follow.
        control(KeepTogether, 4);
        lines(4, "Gruppe");
        control(Block, 0);
        lines(5, "Block");
        control(Block, 1);

        const ListDocument set = endAndSet();
        SCOPED_TRACE(filled);
        // Makes sure that the filling itself still ends on the first page, whatever is moved to
        // the next.
        EXPECT_EQ(pageOf(set, "Zeile " + std::to_string(filled)), 1);
        // A heading must have the table head and two rows with it, and the last row may not stand
        // alone. The group and the block are not divided at all.
        for (const auto& [first, last] : {std::pair("Titel", "Wert 2"), std::pair("Wert 5", "Wert 6"),
                                          std::pair("Gruppe 1", "Gruppe 4"), std::pair("Block 1", "Block 5")})
            EXPECT_EQ(pageOf(set, first), pageOf(set, last)) << first;
    }
}

TEST_F(ListPages, DescriptionLinesThatLookLikeControlLinesArePrinted) {
    // The first has no numbers, and the second announces one character of text but has none. The
    // others are formed just as control() would write them, with the right length, and must be
    // printed all the same.
    const std::vector<std::string> lookalikes = {"\\server\\statik",  "\\   2   0   1",     "\\   2   0   1x",
                                                 "\\  18   0   3S 9", "\\  25   0   4arbi", "\\  77   0   1x"};
    line("Beschreibung");
    for (const std::string& text : lookalikes)
        line(text);

    const ListDocument set = setAsItIs();
    EXPECT_THAT(textsOf(set.document.pages.at(0)), IsSupersetOf(lookalikes));
    // The one fault is the missing end, as setAsItIs adds none.
    EXPECT_THAT(set.faults, SizeIs(1)) << "none of them ends the list";
}

TEST_F(ListPages, AListWithoutItsEndIsMarkedOnEveryPage) {
    // An end line that is followed by further lines does not end the list, so this one counts as
    // cut off.
    control(EndOfList);
    lines(2 * linesPerPage);
    const ListDocument cut = setAsItIs();
    EXPECT_FALSE(cut.isWhole());
    for (const platform::Page& page : cut.document.pages)
        EXPECT_THAT(textsOf(page), Contains("LISTE UNVOLLSTÄNDIG"));

    // endAndSet adds another, so the list closes with two end lines in a row. That is no fault,
    // and the early one no longer matters either.
    control(EndOfList);
    const ListDocument endedTwice = endAndSet();
    EXPECT_TRUE(endedTwice.isWhole());
    EXPECT_EQ(pageOf(endedTwice, "LISTE UNVOLLSTÄNDIG"), 0);
}

std::string squareWithLabel() {
    mask::Plot plot;
    plot.startInMemory({1, 1, 7, 7});
    plot.Mbox({100, 70}, 25.4f, 25.4f, 0);
    // The literal is divided because a hexadecimal escape takes in every hexadecimal digit after
    // it, and the C would become part of the character.
    plot.Mcplot("dT 1.5 \xBA"
                "C ");
    return mask::meta::encode(plot.records());
}

TEST_F(ListPages, APictureKeepsItsProportionsAndItsTextsTheirRoom) {
    writeFile(positionFile(number, 101), squareWithLabel());
    // Leaves 27 lines on the first page. The picture is 28 high and must move to the second as a
    // whole.
    lines(linesPerPage - 27);
    picture("dat0001.101");

    const ListDocument set = endAndSet();
    ASSERT_TRUE(set.isWhole());
    const platform::Page& page = set.document.pages.at(1);
    const std::vector<platform::PagePoint>& square = page.paths.back().points;
    ASSERT_EQ(square.size(), 5u);
    // About 51.6, expected for both width and height, as the box is 25.4 each way.
    const float side = 25.4f / 234 * 66 * 7.2f;
    EXPECT_NEAR(square[2].x - square[0].x, side, 0.01);
    EXPECT_NEAR(square[0].y - square[2].y, side, 0.01);
    EXPECT_EQ(base::toUtf8(page.texts.back().text), "dT 1.5 °C");
    // The ten characters include the blank at the end of the label, which the text on the page no
    // longer has. The label must be as wide as the box even so.
    EXPECT_NEAR(10 * page.texts.back().size * platform::characterAdvance, side, 0.01);
}

TEST_F(ListPages, AMissingDamagedOrForeignPictureIsSaidInItsPlace) {
    const std::string sound = squareWithLabel();
    // The lists below name five files: one that does not exist, one cut short, one empty, an
    // intact picture of position 2, and an intact one under a number that is not a picture's. The
    // sixth name leads out of the folder.
    writeFile(positionFile(number, 102), sound.substr(0, sound.size() - 3));
    writeFile(positionFile(number, 103), "");
    writeFile(positionFile(2, 101), sound);
    writeFile(positionFile(number, 1), sound);
    for (const char* name :
         {"dat0001.101", "dat0001.102", "dat0001.103", "dat0002.101", "dat0001.001", "..\\D1\\dat0002.101"})
        picture(name);

    const ListDocument set = endAndSet();
    const auto foreign = HasSubstr("nicht zur Position");
    EXPECT_THAT(set.faults, ElementsAre(HasSubstr("dat0001.101 fehlt"), HasSubstr("dat0001.102 ist besch"),
                                        HasSubstr("dat0001.103 ist besch"), foreign, foreign, foreign));
    // A fault is not only reported but also printed where the picture would have been.
    for (const std::string& fault : set.faults)
        EXPECT_EQ(pageOf(set, base::toUtf8(fault)), 1);
}

TEST_F(ListPages, AnyJumbleOfLinesStaysOnThePaper) {
    writeFile(positionFile(number, 101), squareWithLabel());
    // The fixed seed and the plain remainder give the same numbers in every run, so a failing
    // round can be repeated.
    std::mt19937 random(3);
    const auto upTo = [&random](int limit) { return static_cast<int>(random() % (limit + 1)); };
    // TableHead and TableRows stand twice so that they are drawn twice as often as the others.
    const std::array codes{NewPage, KeepTogether, TableHead, TableHead, TableRows, TableRows, TableEnd, Block, Heading};
    for (int round = 0; round < 30; ++round) {
        list.clear();
        for (int step = 0; step < 150; ++step) {
            switch (upTo(6)) {
            // The height runs from -5 to 85, so that zero and negative heights occur too.
            case 0: picture("dat0001.101", upTo(90) - 5); break;
            // Up to 200 times any character, including line ends, control characters and the
            // backslash that opens a control line.
            case 1: line(std::string(upTo(200), static_cast<char>(upTo(255)))); break;
            case 2: lines(upTo(9)); break;
            case 3: line(" "); break;
            // The first factor is 0 or 1, so about half of the control lines have the sub code 0.
            default: control(codes.at(upTo(codes.size() - 1)), upTo(1) * upTo(99));
            }
        }
        for (const platform::Page& page : endAndSet().document.pages) {
            for (const platform::PageText& text : page.texts) {
                const float end = text.start.x + base::length(text.text) * text.size * platform::characterAdvance;
                ASSERT_LE(end, bodyArea.right() + 0.01f);
                // Below the body area only the footer line with the program's name may begin.
                ASSERT_TRUE(text.start.y <= bodyArea.bottom() || text.text.starts_with("Tessora")) << round;
            }
        }
    }
}

}
}
