/*
 * Checks the table of directories in RECHNEN and the search for a project when the stored one has
 * no plan list. Pfadx and Pfadpd look for their own kind of project and store what they find;
 * Pfadget and Pfadrd then return single directories. If no project turns up or the table is
 * incomplete, the program ends.
 */
#include "files/path_table.h"

#include "base/text.h"
#include "files/session_files.h"
#include "support/installation.h"

#include <gmock/gmock.h>

namespace {

using namespace files;
using testing::HasSubstr;

std::string entry(int length, std::string_view text, int width = 50) {
    // The length takes two bytes, low byte first, and the text is filled up to its width: 300
    // becomes 44 and 1. With the usual width a record has 52 bytes.
    return base::concat(static_cast<char>(length), static_cast<char>(length >> 8), base::padded(text, width));
}

class PathFile : public support::InstallationTest {
protected:
    files::SessionFiles session;
    PathFile() {
        for (int record = 1; record <= 14; ++record)
            original += record == 6 ? entry(17, "C:\\TESSORA\\W3\\D1\\") : entry(0, "");
        writeFile("RECHNEN", original);
        writeFile("nampr.txt", "old\nsecond line  \n");
    }

    std::string original;
};

TEST_F(PathFile, AProjectWithAPlanListStaysTheCurrentOne) {
    writeFile("C:\\TESSORA\\W3\\D1\\plann", "");
    writeFile("C:\\TESSORA\\W2\\D1\\PLANN", "");
    Pfadx();
    EXPECT_EQ(Pfadget(Directory::Project), "C:\\TESSORA\\W3\\D1\\");
    EXPECT_EQ(Pfadget(Directory::Shared), "\\tessora\\x9r\\");
    EXPECT_EQ(readFile("RECHNEN"), original);
    EXPECT_EQ(readFile("nampr.txt"), "old\nsecond line  \n");
}

TEST_F(PathFile, TheSearchBeginsOnTheConfiguredDrive) {
    writeFile("C:\\TESSORA\\W12\\D1\\PLANN", "");
    writeFile("D:\\TESSORA\\W1\\D1\\PLANN", "");
    Pfadx();
    // Record 6 begins at 5 * 52 = 260. The stored directory is on C:, so W12 there wins over W1 on
    // D:.
    EXPECT_EQ(readFile("RECHNEN"), original.replace(260, 52, entry(18, "C:\\TESSORA\\W12\\D1\\")));
    EXPECT_EQ(readFile("nampr.txt"), "C:\\TESSORA\\W12\\D1\\\nsecond line\n\n");

    for (const auto& [configured, found] : {std::pair{'D', "D:\\TESSORA\\W1\\D1\\"}, {'X', "C:\\TESSORA\\W12\\D1\\"}}) {
        // Project 5 has no plan list, so just the drive steers the search; from X: it ends up on
        // C:.
        Pfadwr(Directory::Project, projectDataDirectory(configured, 5), PathUpdate::FileOnly);
        Pfadx();
        EXPECT_EQ(Pfadget(Directory::Project), found);
    }
}

TEST_F(PathFile, TheOtherKindOfProjectBringsItsOwnSharedDirectory) {
    writeFile("E:\\TESSORA\\WW\\D1\\PLAN.DAT", "");
    Pfadpd();
    EXPECT_EQ(Pfadrd(6), "E:\\TESSORA\\WW\\D1\\");
    EXPECT_EQ(Pfadget(Directory::Shared), "E:\\TESSORA\\k4d\\");
}

TEST_F(PathFile, WithoutAProjectOrAWholePathFileTheProgramStops) {
    EXPECT_NE(endOf([] { Pfadx(); }).status, 0);
    EXPECT_EQ(messageTexts(), "Kein Projekt vorhanden - Programmstop\n");
    EXPECT_EQ(readFile("RECHNEN"), original);

    // 14 records make 728 bytes, so 700 cut into the last one.
    writeFile("RECHNEN", original.substr(0, 700));
    EXPECT_NE(endOf([] { Pfadx(); }).status, 0);
    EXPECT_THAT(messageTexts(), HasSubstr("beschädigt"));
}

TEST_F(PathFile, StoredLengthsAreClamped) {
    original.replace(0, 52, entry(-3, "abc"));
    // A cell of 7 bytes inside the third record: two for the length, five for the text. Its length
    // of 300 is held to 5, just as 70 is held to 50 and -3 to 0.
    original.replace(2 * 52 + 7, 7, entry(300, "short", 5));
    writeFile("RECHNEN", original.replace(4 * 52, 52, entry(70, std::string(50, 'p'))));
    EXPECT_EQ(Pfadrd(1), "");
    EXPECT_EQ(Pfadrd(5), std::string(50, 'p'));
    Pfadkr();
    EXPECT_EQ(Pfadkz(9), "short");
}

}
