/*
 * Checks printed output as lines of text. The first two tests print into a list file and read it
 * back through linesOf; the last one looks at a header's fields in memory. A list has to be begun
 * before anything is printed and ended before the file is opened again for reading, so the tests
 * hand over their printing as a function.
 */
#include "files/list_control.h"
#include "files/opener.h"
#include "files/session_files.h"
#include "mask/print/print_head.h"
#include "mask/print/print_lines.h"
#include "mask/tables/mask_file.h"
#include "support/installation.h"

#include <gmock/gmock.h>

namespace mask {
namespace {

using testing::ElementsAre;

class Printing : public support::InstallationTest {
protected:
    files::SessionFiles session;
    static std::vector<std::string> linesOf(const std::function<void()>& print) {
        files::beginList(files::Openan(files::Directory::Current, "LIST", files::Open::OrCreate));
        print();
        files::endList();
        return files::TextFile(files::Openan(files::Directory::Current, "LIST", files::Open::Existing)).readLines();
    }
};

TEST_F(Printing, LongLinesContinueAndMaskLinesHaveTheListsWidth) {
    // 80 characters fill one line and the 81st starts another, so "y" stands alone. Text 1 is cut
    // to 66 columns; text 2 is not set here and comes out as 66 blanks.
    const std::string full(80, 'x');
    settxt(1, full);
    const auto lines = linesOf([&] {
        Fnwz7(full);
        Fnwz7(full + "y");
        Txtsbl(0, 2);
    });
    EXPECT_THAT(lines, ElementsAre(full, full, "y", " ", std::string(66, 'x'), std::string(66, ' ')));
}

TEST_F(Printing, TheDescriptionEndsWithItsLastLineThatSaysSomething) {
    // The blank line between two texts is kept as " ", while the two after " EG" are dropped. The
    // length 3 keeps the NUL characters, at which a plain literal would end.
    PositionDescription position{.name = "S 1  ",
                                 .programCode = "K.517",
                                 .programName = std::string(40, 'n'),
                                 .lines = {"Achse A   ", "   ", " EG", std::string("\0 \0", 3), ""}};
    EXPECT_THAT(linesOf([&] { Potxa(position); }),
                ElementsAre("\\   1   0   1 ", "\\  30   0  21POSITIONSBESCHREIBUNG", " ", " ",
                            base::padded("POS.: S 1   " + std::string(30, 'n'), 65), " ", " ", "\\  23   1   1 ",
                            "Achse A", " ", " EG", " "));

    // The position still has its lines, yet only the eight heading lines are expected.
    position.planMode = true;
    position.programCode = "K.341";
    const auto series = linesOf([&] { Potxa(position, std::string(60, 't')); });
    ASSERT_EQ(series.size(), 8u);
    EXPECT_EQ(base::trim(series[4]), "PLAN: S 1   " + std::string(40, 't'));

    EXPECT_EQ(linesOf([] { Potxa({.lines = {" ", " "}}); }).size(), 8u);
}

TEST(PrintHeader, FieldsKeepTheirOwnLengths) {
    PrintHeader header;
    Drucom(header, PrintHeader::Field::FirstText, std::string(60, 'a'));
    Drucom(header, PrintHeader::Field::FurtherText, "Halle");
    EXPECT_EQ(header.firstText.trimmed(), std::string(37, 'a'));
    EXPECT_EQ(header.furtherText.view(), base::padded("Halle", 49) + '.');
}

}
}
