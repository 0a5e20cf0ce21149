/*
 * Checks how numbered texts are read, shown and offered for choice. The table tests write a pair
 * of files, open it with Intxtn and read it back through Extqel; the window tests register texts
 * with add and hand their range to a message, the error form or a menu. Keys and expected screens
 * are queued on the host first, because the windows take them from there while they run.
 */
#include "files/path_table.h"
#include "forms/windows/choice_list.h"
#include "forms/windows/messages.h"
#include "forms/windows/screen_windows.h"
#include "forms_fixture.h"
#include "project/session/session.h"

namespace forms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTable : public support::InstallationTest {
protected:
    project::Session session;
    // Filling each record with x makes anything read past an end mark visible. A record may have
    // at most 80 bytes, since the unsigned difference would wrap around.
    static void writeTable(std::string_view count, const std::vector<std::string>& records) {
        std::string bytes;
        for (const std::string& record : records)
            bytes += record + std::string(80 - record.size(), 'x');
        writeFile("test.sqn", count);
        writeFile("test.rnn", bytes);
    }
};

TEST_F(TextTable, TextsEndAtEitherMarkOrWithTheirRecord) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the strings. The fourth record has no mark and ends
    // after its 80 bytes; the fifth lies beyond the count of 4 and reads as empty.
    writeTable("    4\r\n", {"eins \0"s, "zwei\xFF", "\0"s, "ohne", "behind the count\0"s});
    Intxtn("test");
    EXPECT_THAT(Extqel(TextRange{TextNumber{1}, TextNumber{5}}),
                ElementsAre("eins ", "zwei", "", "ohne" + std::string(76, 'x'), ""));
    EXPECT_EQ(Extqel(TextNumber{-1}), "");
}

TEST_F(TextTable, OwnTextsLastUntilTheTableIsOpenedAgain) {
    writeTable("    1\r\n", {"eins\xFF"});
    Intxtn("test");
    registerTexts({"a", "b", "c"});
    // The table holds one text, so registered ones start at number 2. This second registration
    // starts there again instead of going on behind "c".
    const TextRange own = registerTexts({"S", "S + V"});
    EXPECT_EQ(own.first, TextNumber{2});
    EXPECT_THAT(Extqel(own), ElementsAre("S", "S + V"));
    Intxtn("test");
    EXPECT_THAT(Extqel(own), ElementsAre("", ""));
}

TEST_F(TextTable, ADamagedTableEndsTheProgram) {
    host.beQuiet();
    for (const std::string_view count : {"    2\r\n", "viele\r\n", "", " 1401\r\n"}) {
        writeTable(count, {"eins\xFF"});
        EXPECT_NE(endOf([] { Intxtn("test"); }).status, 0) << count;
    }
    EXPECT_THAT(messageTexts(), HasSubstr("Anzahl von 1400: 1401"));
}

using Windows = FormsTest;

TEST_F(Windows, ANumberTakesThePlaceOfItsMarker) {
    // The number follows one blank and is filled up to the five characters of its marker, here "
    // 42  " for $(I5), so the text behind it keeps its column.
    EXPECT_EQ(withNumber("Last$(I5): fehlt", 42), "Last 42  : fehlt");
    EXPECT_EQ(withNumber("Last $(I2)", 7), "Last  7   ");
    EXPECT_EQ(withNumber("5 $ (netto)", 7), "5 $ (netto)");
}

TEST_F(Windows, AMessageLeavesTheScreenAsItWas) {
    InfoLine info;
    info.Locate(3);
    info.Wrtxti(title);
    EXPECT_EQ(shown({12, 19}, 5), "Titel");
    const std::string before = host.screen().toUtf8();

    expectAt({19, 29}, "Last 3    liegt");
    expectAt({20, 29}, "daneben");
    expectAt({22, 29}, "Weiter mit einer Taste").play("x");
    Winern(add({"Last$(I2) liegt", "daneben"}), 3);
    EXPECT_EQ(host.screen().toUtf8(), before);
}

TEST_F(Windows, TheErrorFormAnswersWithTheButtonChosenLast) {
    const TextRange message = add({"Fehler in der Eingabe"});
    const std::pair<const char*, ErrorAnswer> cases[] = {
        {"{Expect FEHLER}{Enter}", ErrorAnswer::Correct},
        {"{Alt+B}{Enter}", ErrorAnswer::Skip},
        {"{Click 22 52}{Enter}", ErrorAnswer::SkipAll},
        {"{Alt+A}{Alt+K}{Alt+K}{Up}{PgDn}", ErrorAnswer::Correct},
        {"{Alt+B}{Esc}", ErrorAnswer::Escape},
    };
    for (const auto& [keys, answer] : cases) {
        host.play(keys);
        EXPECT_EQ(errorForm(message), answer) << keys;
        EXPECT_FALSE(host.screen().shows("FEHLER"));
    }
}

TEST_F(Windows, AMenuNumbersItsOpenEntries) {
    const auto list =
        Mentxt(add({"Lasten", "Auflager"}), {.closingEntry = true, .isOpen = [](int n) { return n != 2; }});
    ASSERT_EQ(list.entries.size(), 3u);
    // The 16 characters of "Ende der Eingabe", a blank before them, and a blank, the digit and a
    // blank behind them make 20. The closed second entry shows no number but still counts, so the
    // last one is 3.
    EXPECT_EQ(list.width, 20);
    EXPECT_EQ(list.entries[0].display, " Lasten           1 ");
    EXPECT_EQ(list.entries[0].emphasis.start, 19);
    EXPECT_EQ(list.entries[1].display, " Auflager           ");
    EXPECT_FALSE(list.entries[1].selectable);
    EXPECT_EQ(list.entries[2].display, " Ende der Eingabe 3 ");

    const auto yesNo = Mentxt(add({"ja  ", "nein"}));
    EXPECT_EQ(yesNo.entries[0].display + yesNo.entries[1].display, "  JA   NEIN ");
}

}
}
