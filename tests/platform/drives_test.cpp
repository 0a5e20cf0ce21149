#include "platform/drives.h"

#include "base/code_page.h"
#include "support/installation.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;

using Drives = support::InstallationTest;

TEST_F(Drives, AFileHasOneNameInEveryCaseAndSpelling) {
    writeFile("Arb16", "first");
    writeFile("ARB16", "second");
    EXPECT_THAT(findFiles("arb16*"), ElementsAre("Arb16"));
    for (const char* path :
         {"arb16  ", "c:arb16", "\\tessora\\x9r\\arb16", "..\\X9R\\.\\arb16", "c:/Tessora/X9R/arb16"})
        EXPECT_EQ(readFile(path), "second") << path;

    writeFile("Träger"_cp, "beam");
    EXPECT_EQ(readFile("TRÄGER"_cp), "beam");
    EXPECT_TRUE(fs::exists(installation.folder() + "/C/TESSORA/X9R/Träger"));
}

TEST_F(Drives, NoPathLeavesItsDrive) {
    using namespace std::string_view_literals;
    for (const std::string_view path : {"..\\..\\..\\ini\\tessora.ini"sv, "../../../ini/tessora.ini"sv, "C:\\..\\x"sv,
                                        "D:..\\C\\x"sv, ".:\\ini\\x"sv, "/:\\etc"sv, "\\..\0\\x"sv, "a:b:c"sv}) {
        EXPECT_EQ(realPath(path), std::nullopt) << path;
        EXPECT_TRUE(replaceFile(path, "x")) << path;
    }
    EXPECT_EQ(realPath("/etc/passwd"), installation.folder() + "/C/etc/passwd");
}

TEST_F(Drives, ALinkedFolderIsADrive) {
    fs::create_directory(installation.folder() + "/shared");
    fs::create_directory_symlink("shared", installation.folder() + "/n");
    writeFile("N:\\x", "on the server");
    EXPECT_EQ(presentDrives(), "CN");
    EXPECT_TRUE(fs::exists(installation.folder() + "/shared/x"));
}

TEST_F(Drives, WildcardsDeleteTheMatchingFilesOnly) {
    for (const char* name : {"dat0012.101", "DAT0012.102", "dat0012.001", "dat0013.101", "dat0012.1011"})
        writeFile(std::string("C:\\P\\") + name, "");
    EXPECT_FALSE(removeFiles("c:\\p\\Dat0012.1??"));
    EXPECT_THAT(findFiles("C:\\P\\*"), ElementsAre("dat0012.001", "dat0012.1011", "dat0013.101"));
    EXPECT_FALSE(removeFiles("C:\\P\\*12.*"));
    EXPECT_THAT(findFiles("C:\\P\\*"), ElementsAre("dat0013.101"));
}

TEST_F(Drives, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
    writeFile("C:\\P\\PLANN", "old");
    int call = 1;
    for (;; ++call) {
        const WriteFault fault(call);
        const std::error_code error = replaceFile("C:\\P\\PLANN", "new");
        if (!fault.struck())
            break;
        EXPECT_EQ(error, std::errc::no_space_on_device) << call;
        EXPECT_EQ(readFile("C:\\P\\PLANN"), "old") << call;
        EXPECT_EQ(std::distance(fs::directory_iterator(realPath("C:\\P").value()), {}), 1) << call;
    }
    EXPECT_EQ(call, 6) << "create, write, flush, close and rename can each fail";
    EXPECT_EQ(readFile("C:\\P\\PLANN"), "new");
}

TEST_F(Drives, ReplacingKeepsPermissionsAndHeedsThem) {
    writeFile("shared", "old");
    const std::string real = realPath("shared").value();
    const auto forTheGroup = static_cast<fs::perms>(0660);
    fs::permissions(real, forTheGroup);
    writeFile("shared", "new");
    EXPECT_EQ(fs::status(real).permissions(), forTheGroup);

    fs::permissions(real, fs::perms::owner_read);
    EXPECT_EQ(replaceFile("shared", "newer"), std::errc::permission_denied);
}

}
