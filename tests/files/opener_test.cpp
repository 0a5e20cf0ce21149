/*
 * Checks how files are opened by directory and name, and how their content is read and written as
 * text lines, sequential records, direct records or print lists. Written content is held back
 * until close() or the destructor and then replaces the file in one go, so a failure leaves the
 * old one. An error normally ends the program with a message; endOf turns that end into a value a
 * test can examine.
 */
#include "files/opener.h"

#include "files/list_control.h"
#include "files/position_names.h"
#include "files/session_files.h"
#include "platform/drives.h"
#include "platform/real_file.h"
#include "support/installation.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace files;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Opener : public support::InstallationTest {
protected:
    files::SessionFiles session;
    Opener() {
        Pfadset(Directory::Project, project);
        // One line ends in CR LF, one in LF and the last in nothing, and reading must treat them
        // alike.
        writeFile(project + "steuern", "10\r\n 2\n3");
    }

    static File open(std::string_view name, Open action = Open::OrCreate) {
        return Openan(Directory::Project, name, action);
    }

    // The code has to end the program with a failure status and without a next program; the reason
    // is sought in the latest message.
    void expectFileError(const std::function<void()>& code, const std::string& reason) {
        const platform::ProgramEnd end = endOf(code);
        EXPECT_NE(end.status, 0);
        EXPECT_FALSE(end.next);
        ASSERT_FALSE(host.messages().empty());
        EXPECT_THAT(host.messages().back().text, HasSubstr(reason));
    }

    const std::string project = "C:\\TESSORA\\W3\\D1\\";
};

TEST_F(Opener, AFileThatCannotBeOpenedEndsTheProgramUnlessTheCallerCanDoWithout) {
    EXPECT_FALSE(openIfPresent(Directory::Project, "LPOSN"));
    EXPECT_TRUE(openIfPresent(Directory::Project, "STEUERN"));
    EXPECT_FALSE(exists(Directory::Current, "steuern"));
    EXPECT_THAT(host.messages(), testing::IsEmpty());

    expectFileError([] { (void)open("LPOSN", Open::Existing); }, project + "LPOSN");
    expectFileError([] { (void)open("steuern", Open::New); }, "bereits vorhanden");
    expectFileError([] { (void)open("none\\x"); }, "nicht vorhanden");
    // Four steps up from a directory three levels deep would lead out of the drive.
    expectFileError([] { (void)open("..\\..\\..\\..\\x"); }, "Dateiname");
}

TEST_F(Opener, ANameOverSeventyCharactersDoesNotHitAnotherFile) {
    // Fills the path to exactly 70 characters, 17 for the directory and 53 for the name. A longer
    // name cut to 70 would hit this file, so it has to be refused instead.
    const std::string longest(70 - project.size(), 'n');
    writeFile(project + longest, "keep");
    expectFileError([&] { (void)open(longest + "2"); }, "zu lang");
    expectFileError([&] { remove(Directory::Project, longest + "2"); }, "zu lang");
    EXPECT_EQ(open(longest).bytes(), "keep");
}

TEST_F(Opener, AProtectedDirectoryIsReportedToTheCallerThatAsks) {
    std::filesystem::permissions(platform::realPath(project).value(), static_cast<std::filesystem::perms>(0555));
    EXPECT_FALSE(openUnlessProtected(Directory::Project, "LPOSN"));
    EXPECT_TRUE(openIfPresent(Directory::Project, "steuern"));
    expectFileError([] { (void)open("LPOSN"); }, "nicht erlaubt");
}

TEST_F(Opener, ATextFileEndsAfterTheLineWrittenLast) {
    TextFile file(open("steuern"));
    EXPECT_THAT(file.readLines(), ElementsAre("10", " 2", "3"));
    // Reading has reached the end, so this line is appended. The lone CR and the zero byte are
    // content and must survive.
    file.writeLine("a\r\0b"s);
    file.close();
    EXPECT_THAT(TextFile(open("steuern")).readLines(), ElementsAre("10", " 2", "3", "a\r\0b"s));

    // Writing before any reading starts at the top and drops the old lines. The unnamed object is
    // saved by its destructor.
    TextFile(open("steuern")).writeLine("7");
    EXPECT_EQ(readFile(project + "steuern"), "7\n");
}

TEST_F(Opener, ASequentialFileEndsAfterTheRecordWrittenLast) {
    SequentialFile file(open("arb1"));
    for (const std::string& record : {"ab"s, std::string(300, 'x'), "c"s})
        file.writeRecord(record);
    file.rewind();
    EXPECT_EQ(file.readRecord().value().nextText(2), "ab");
    EXPECT_EQ(file.readRecord().value().remaining(), 300);
    file.rewind();
    ASSERT_TRUE(file.readRecord());
    // Written after the first record, "d" becomes the last one; the 300 characters and "c" behind
    // it are gone.
    file.writeRecord("d");
    EXPECT_FALSE(file.readRecord());
    file.close();
    // After the K, each record stands between two bytes with its length: 2, ab, 2 and 1, d, 1.
    EXPECT_EQ(readFile(project + "arb1"), "K\2ab\2\1d\1");
}

TEST_F(Opener, ADirectFileKeepsItsOtherRecords) {
    writeFile(project + "versv", "aaabbbc");
    DirectFile file(open("versv"), 3);
    EXPECT_EQ(file.readRecord(2), "bbb");
    // The third record has one byte of three and counts as missing. Numbers begin at 1, so 0 finds
    // nothing either.
    EXPECT_EQ(file.readRecord(3), std::nullopt);
    EXPECT_EQ(file.readRecord(0), std::nullopt);
    file.writeRecord(1, "x");
    file.writeRecord(4, "ddd");
    file.close();
    // Short records are filled up with zero bytes, the unfinished "c" as well, so that the fourth
    // begins at offset 9.
    EXPECT_EQ(readFile(project + "versv"), "x\0\0bbbc\0\0ddd"s);
    expectFileError([&] { file.writeRecord(1, "long"); }, "versv");
}

TEST_F(Opener, AFailedOrInterruptedWriteLeavesTheOldFile) {
    const std::string old = readFile(project + "steuern");
    expectFileError(
        [] {
            TextFile file(open("steuern"));
            file.writeLine("new");
            const platform::WriteFault fault(2);
            file.close();
        },
        "kein Platz");

    // A program end while the file is open must discard "half" rather than save it.
    endOf([] {
        TextFile file(open("steuern"));
        file.writeLine("half");
        platform::endProgram(1);
    });

    EXPECT_FALSE(files::runningSession().writeFailed);
    const platform::WriteFault fault(1);
    // The save in the destructor fails, but the program goes on; writeFailed keeps the failure for
    // later.
    TextFile(open("steuern")).writeLine("never closed");
    EXPECT_TRUE(files::runningSession().writeFailed);
    EXPECT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(readFile(project + "steuern"), old);
}

TEST_F(Opener, AWorkFileTakesTheOldOnesPlaceWholeAndLeavesNothingBeside) {
    namespace fs = std::filesystem;
    const std::string path = project + "arb1";
    writeFile(path, "old");
    const fs::path real = *platform::realPath(path);
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Lets the first write step fail, then the second and so on, until a run finishes without
    // meeting the fault. Each failed run must report an error and leave the old content.
    for (int call = 1;; ++call) {
        const platform::WriteFault fault(call);
        const std::error_code error = platform::replaceFile(path, "new", platform::Durability::Work);
        if (!fault.struck()) {
            EXPECT_FALSE(error);
            break;
        }
        EXPECT_TRUE(error) << call;
        EXPECT_EQ(readFile(path), "old") << call;
    }
    EXPECT_EQ(readFile(path), "new");
    // The new file must take over the old one's permissions instead of getting default ones.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const fs::directory_entry& entry : fs::directory_iterator(real.parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".new-")) << entry.path();
}

TEST_F(Opener, AListHoldsItsControlLinesAndNothingOfTheOneBefore) {
    beginList(open("steuern"));
    EXPECT_FALSE(comdru().listSwitch);
    Zeilzn(ListCode::Heading, 0, "LASTEN");
    printList().writeLine("text");
    for (const int subCode : {1, 2, 7})
        Zeilzn(ListCode::List, subCode);
    endList();
    // A control line is a backslash, then code, subcode and text length in four columns each, then
    // the text: 30, 0, 6, LASTEN. Of the subcodes 1, 2 and 7 just 2 leaves a line.
    EXPECT_EQ(readFile(project + "steuern"), "\\  30   0   6LASTEN\ntext\n\\  12   2   1 \n");
}

TEST_F(Opener, PicturesAreNumberedByTheirSeries) {
    // With number 0 the counter moves on and names the file; print requests begin at 2 and return
    // there from 1000. A given number names the file itself and can raise the counter but not
    // lower it: 7 lifts 2 to 7, while 2 leaves 7.
    const struct {
        PictureSeries series;
        int counter, number;
        std::string name;
        int counterAfter;
    } cases[] = {
        {PictureSeries::Position, 0, 0, "dat0012.101", 1},     {PictureSeries::PrintRequest, 0, 0, "dat0012.102", 2},
        {PictureSeries::PrintRequest, 2, 0, "dat0012.103", 3}, {PictureSeries::PrintRequest, 1000, 0, "dat0012.102", 2},
        {PictureSeries::Position, 2, 7, "dat0012.107", 7},     {PictureSeries::Position, 7, 2, "dat0012.102", 7},
    };
    for (auto [series, counter, number, name, counterAfter] : cases) {
        EXPECT_EQ(Pofnz(12, series, counter, number).path, project + name);
        EXPECT_EQ(counter, counterAfter);
    }
}

}
