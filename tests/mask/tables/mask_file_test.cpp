/*
 * Tests reading masks from a text file, with one small file holding both good and faulty masks.
 * rdmsk finds a mask by its number, shows it and keeps its marked element for mskpar and msktxt;
 * rdpull then turns the pull-downs of that mask into lists, so it has to come after rdmsk. Faults
 * are reported as messages instead of exceptions, even where the file is damaged at random.
 */
#include "mask/tables/mask_file.h"

#include "mask/fields/field_setup.h"
#include "mask/window/events.h"
#include "support/mask_screen.h"

#include <gmock/gmock.h>

#include <random>

namespace mask {
namespace {

// A "#" line comes before a mask's number and a "-" line parts its elements; the "*" marks the
// element that is kept. Mask 6 has a word where a number is due, and mask 7 ends before its texts.
constexpr std::string_view masks = R"(A remark before the first mask
#
    5
    1*
7 3 10 2 6 0 0 0 0 0 0 0 0 0 15
Höhe  cut
Breite
-
    2
0 8 20 1 7
 Titel
-
    4
0 0 0 1
10 5 12 30 0 0 0 0 1 2
-
    5
0 14 40 2 10 -11 902
 Neu     1
 Ende   12
-
    5
0 14 60 2 6 1 202 9
 Frei FR
 ST
#
  100
    2
0 1 1 1 14
Name ist falsch
#
    6
    1
0 2 2 1 5
Anfang
-
 Ende
0
#
    7
    1
0 2 2 3 5
)"_cp;

class MaskFile : public support::MaskScreenTest {
protected:
    // Written in capitals and read in small letters, the name also shows that case does not
    // matter.
    MaskFile() { writeFile("..\\TEST.MSK", masks); }
};

TEST_F(MaskFile, ShowsAMaskAndKeepsTheMarkedElement) {
    rdmsk("..\\test.msk", 5);
    // The width of 6 cuts "Höhe  cut" before its last word.
    EXPECT_EQ(shown({3, 10}, 9), "Höhe     "_cp);
    EXPECT_EQ(shown({4, 10}, 6), "Breite");
    EXPECT_EQ(shown({8, 20}, 7), " Titel ");
    // Parameters count from 1; 0 and 16 lie outside the fifteen numbers and give 0.
    EXPECT_EQ((std::vector{mskpar(0), mskpar(1), mskpar(15), mskpar(16)}), (std::vector{0, 7, 15, 0}));
    EXPECT_EQ(msktxt(2), base::padded("Breite", 80));
    EXPECT_EQ(msktxt(25), base::blanks(80));
}

TEST_F(MaskFile, TurnsPullDownsIntoLists) {
    rdmsk("..\\test.msk", 5);
    const SelectionList menu = rdpull(1).list.value();
    EXPECT_EQ(menu.cell, (Cell{14, 40}));
    EXPECT_TRUE(menu.strict && menu.permanent && menu.kind == ListKind::Plain);
    EXPECT_EQ(menu.entries.at(1).value, 12);

    const SelectionList supports = rdpull(2).list.value();
    EXPECT_EQ(supports.entries.at(0).fieldText, "FR");
    EXPECT_EQ(supports.entries.at(1).fieldText, "ST");
    EXPECT_EQ(supports.entries.size(), 2u) << "a count beyond the lines adds no blank entries";

    // The mask has two pull-downs, so number 3 yields no list; 11 also brings a message.
    EXPECT_FALSE(rdpull(3).list);
    EXPECT_FALSE(rdpull(11).list);
    EXPECT_TRUE(rdpull(yesNoPullDown).yesNo);
    EXPECT_THAT(messageTexts(), testing::HasSubstr("PullDownNummer > 10 ist unzuläßig"));
}

TEST_F(MaskFile, ShowsANegativeNumberAsAMessage) {
    rdmsk("..\\test.msk", -100);
    // The text is cut to its width of 14, and a negative number puts it in a message box, not on
    // the screen.
    EXPECT_EQ(messageTexts(), "Name ist falsc\n");
    EXPECT_EQ(host.messages().at(0).title, "Fehler");
    EXPECT_FALSE(host.screen().shows("Name"));
}

TEST_F(MaskFile, ReportsFaultsAndPutsTheScreenBack) {
    const std::tuple<const char*, int, std::string_view> cases[] = {
        {"fehlt.msk", 5, "  Fehler beim Öffnen von fehlt.msk      - ERROR=     2  "_cp},
        {"..\\test.msk", 8, "    Maskennummer   8 in ..\\test.msk  nicht gefunden!    "},
        {"..\\test.msk", 7, "    Maskennummer   7 in ..\\test.msk  nicht gefunden!    "},
        {"..\\test.msk", 6, " Lesefehler in ..\\test.msk  Nr.:   6/  4 - ERROR=    84 "},
    };
    for (const auto& [file, number, message] : cases) {
        host.play("N");
        rdmsk(file, number);
        ASSERT_FALSE(host.messages().empty());
        EXPECT_EQ(host.messages().back().text, base::trim(message));
        EXPECT_TRUE(base::isBlank(host.screen().row(15)));
        // The key that the user typed next is still there for the field.
        EXPECT_EQ(waitevent(), WindowEvent(TypedCharacter{'N'}));
    }
    // Mask 6 comes last in the cases, so what it showed before its fault is still there.
    EXPECT_EQ(shown({2, 2}, 5), "Anfan");
}

TEST_F(MaskFile, SurvivesAnyDamage) {
    const char* const junk[] = {" -1 ", " 0 ", " 99 ", " 2147483647 ", " -2147483647 ", "\n", "\n    6\n", "#", "\xff"};
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        std::string damaged(masks);
        // The first 30 characters, the remark, stay whole. Six spots after it lose up to two
        // characters and gain some junk, mostly within mask 5.
        for (int spot = 0; spot < 6; ++spot)
            damaged.replace(random() % (masks.size() / 2) + 30, random() % 3, junk[random() % std::size(junk)]);
        writeFile("test.msk", damaged);
        host.play("{Enter}");
        ASSERT_NO_THROW(rdmsk("test.msk", 5); static_cast<void>(rdpull(1)); static_cast<void>(rdpull(2)))
            << base::toUtf8(damaged);
    }
}

}
}
