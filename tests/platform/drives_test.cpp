/*
 * Checks how paths with drive letters are mapped to real files below the installation's folder,
 * and that calls on them stay there. The tests write through the platform functions, then change
 * the real folders behind their back with links, renames, pipes and permissions, using realPath to
 * find the place. Afterwards they compare what the platform functions report with what really lies
 * on the disk. Functions that return an error code give a false value on success, hence the many
 * EXPECT_FALSE. Some tests fork: one child ends at once to supply the number of an ended process,
 * another disturbs the folders while the calls run.
 */
#include "platform/drives.h"

#include "base/code_page.h"
#include "platform/holder.h"
#include "platform/locks.h"
#include "support/installation.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;

using Drives = support::InstallationTest;

TEST_F(Drives, AFileHasOneNameInEveryCaseAndSpelling) {
    writeFile("Arb16", "first");
    writeFile("ARB16", "second");
    // The second write went to the same file: its bytes are new, but the name keeps the spelling
    // of the first.
    EXPECT_THAT(findFiles("arb16*"), ElementsAre("Arb16"));
    // Blanks at the end are dropped, a drive letter without a backslash means the current folder,
    // and both kinds of slash separate folders.
    for (const char* path :
         {"arb16  ", "c:arb16", "\\tessora\\x9r\\arb16", "..\\X9R\\.\\arb16", "c:/Tessora/X9R/arb16"})
        EXPECT_EQ(readFile(path), "second") << path;

    writeFile("Träger"_cp, "beam");
    EXPECT_EQ(readFile("TRÄGER"_cp), "beam");
    // On the disk stands the plain literal and not the bytes that _cp makes of it. A relative name
    // lands in TESSORA/X9R.
    EXPECT_TRUE(fs::exists(installation.folder() + "/C/TESSORA/X9R/Träger"));
}

TEST_F(Drives, NoPathLeavesItsDrive) {
    using namespace std::string_view_literals;
    // The literals are string views because one path holds a zero character, at which a plain C
    // string would end and hide the rest from the check.
    for (const std::string_view path : {"..\\..\\..\\ini\\tessora.ini"sv, "../../../ini/tessora.ini"sv, "C:\\..\\x"sv,
                                        "D:..\\C\\x"sv, ".:\\ini\\x"sv, "/:\\etc"sv, "\\..\0\\x"sv, "a:b:c"sv}) {
        EXPECT_EQ(realPath(path), std::nullopt) << path;
        EXPECT_TRUE(replaceFile(path, "x")) << path;
    }
    // A leading slash means the root of the current drive, not of the machine, so this path is a
    // valid one.
    EXPECT_EQ(realPath("/etc/passwd"), installation.folder() + "/C/etc/passwd");
}

TEST_F(Drives, ALinkedFolderIsADrive) {
    fs::create_directory(installation.folder() + "/shared");
    // A link at the level of the drives is allowed, unlike one further down. Its target is
    // relative to the folder that holds the link. The small letter still counts as drive N, while
    // the folder "shared" is no drive.
    fs::create_directory_symlink("shared", installation.folder() + "/n");
    writeFile("N:\\x", "on the server");
    EXPECT_EQ(presentDrives(), "CN");
    EXPECT_TRUE(fs::exists(installation.folder() + "/shared/x"));
}

/// Whoever can write a shared project folder can plant a link there, to a file of the user's or to another folder.
TEST_F(Drives, NoLinkBelowTheDriveIsFollowed) {
    const std::string outside = installation.folder() + "/outside";
    fs::create_directory(outside);
    ASSERT_FALSE(replaceRealFile(outside + "/profile", "anna's"));
    writeFile("C:\\P\\PLANN", "plan");
    fs::create_symlink(outside + "/profile", realPath("C:\\P\\dat0001.017").value());
    // The target does not exist, so a write that followed this link would create it. The check for
    // outside/missing below would then fail.
    fs::create_symlink(outside + "/missing", realPath("C:\\P\\dat0001.003").value());
    fs::create_directory_symlink(outside, realPath("C:\\P\\D1").value());
    // The links stand once as the file itself and once as a folder on the way, each also in
    // another case than on the disk, so that the search for the real spelling cannot pass a link
    // by.
    for (const char* path : {"C:\\P\\dat0001.017", "C:\\P\\DAT0001.003", "C:\\P\\D1\\profile", "C:\\P\\d1\\new"}) {
        SCOPED_TRACE(path);
        std::error_code error;
        EXPECT_EQ(platform::readFile(path, &error), std::nullopt);
        EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
        EXPECT_EQ(replaceFile(path, "reactions"), std::errc::too_many_symbolic_link_levels);
        // Names the reason why a write would fail, and must agree with what replaceFile has just
        // returned.
        EXPECT_EQ(writeObstacle(path), std::errc::too_many_symbolic_link_levels);
        EXPECT_FALSE(fileExists(path));
    }
    EXPECT_EQ(readRealFile(outside + "/profile"), "anna's");
    EXPECT_FALSE(fs::exists(outside + "/missing"));
    EXPECT_FALSE(fs::exists(outside + "/new"));
    EXPECT_THAT(findFiles("C:\\P\\*"), ElementsAre("PLANN"));

    // A replacement by the real path replaces the link, and a removal removes the link alone.
    ASSERT_FALSE(replaceRealFile(installation.folder() + "/C/P/dat0001.017", "reactions"));
    EXPECT_EQ(readFile("C:\\P\\dat0001.017"), "reactions");
    EXPECT_FALSE(removeFiles("C:\\P\\dat0001.*"));
    EXPECT_THAT(findFiles("C:\\P\\*"), ElementsAre("PLANN"));
    EXPECT_EQ(readRealFile(outside + "/profile"), "anna's");
}

/// A project that could not be made whole is removed again: its folder with all it holds, but nothing that a link in
/// it, or a link in place of a folder above it, leads to.
TEST_F(Drives, AFolderIsRemovedWithAllItHoldsButNothingThatALinkLeadsTo) {
    const std::string outside = installation.folder() + "/outside";
    fs::create_directories(outside + "/W2/D1");
    ASSERT_FALSE(replaceRealFile(outside + "/profile", "anna's"));
    // The same folders exist beyond the link, so C:\Q\W2 would name a real tree if the link were
    // followed, and this file would be lost.
    ASSERT_FALSE(replaceRealFile(outside + "/W2/D1/PLANN", "hers"));
    writeFile("C:\\P\\W2\\D1\\PLANN", "plan");
    writeFile("C:\\P\\W2\\$.NAM", "name");
    fs::create_symlink(outside + "/profile", realPath("C:\\P\\W2\\D1\\dat0001.017").value());
    fs::create_directory_symlink(outside, realPath("C:\\P\\W2\\D2").value());
    fs::create_directory_symlink(outside, realPath("C:\\Q").value());

    EXPECT_EQ(removeTree("C:\\Q\\W2"), std::errc::too_many_symbolic_link_levels);
    // A backslash at the end is accepted. The tree holds a link to a file and one to a folder,
    // which must go without their targets.
    EXPECT_FALSE(removeTree("C:\\P\\W2\\"));
    EXPECT_FALSE(directoryExists("C:\\P\\W2"));
    EXPECT_TRUE(directoryExists("C:\\P"));
    EXPECT_EQ(readRealFile(outside + "/profile"), "anna's");
    EXPECT_EQ(readRealFile(outside + "/W2/D1/PLANN"), "hers");
    // The root of a drive is refused outright, before anything in it is lost.
    EXPECT_EQ(removeTree("C:\\"), std::errc::invalid_argument);
}

/// A colleague swaps a folder below the drive for a link to another folder, and back, again and again, while the
/// programs read, replace, search, delete, create, lock and ask for times in it, and a start clears away abandoned
/// temporaries. Whatever each call finds, none of them ever leaves the installation.
TEST_F(Drives, AFolderSwappedForALinkMeanwhileLeadsNowhereElse) {
    // The child ends at once and is waited for, so its number belongs to no running process. _exit
    // keeps it from running the test program's own clean-up.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const Holder self = thisHolder();
    // Has the form of a temporary left by an ended process of this very installation. The clearing
    // in case 5 would delete it if it went through the link.
    const std::string abandoned = ".new-" + encode({self.host, self.installation, ended}) + "-42";
    // Beside the installation, so that only a link leads there.
    const std::string outside = installation.folder() + "-outside";
    fs::create_directory(outside);
    for (const std::string& name : {std::string("dat0001.017"), std::string("xanna"), abandoned})
        ASSERT_FALSE(replaceRealFile(outside + '/' + name, "anna's"));
    // The file beyond the link carries a time that nothing inside can have.
    const timespec outsideTime[2] = {{1, 0}, {1, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (outside + "/dat0001.017").c_str(), outsideTime, 0), 0);
    writeFile("C:\\P\\D1\\dat0001.017", "inside");
    const std::string folder = realPath("C:\\P\\D1").value();
    const std::string link = realPath("C:\\P\\L").value();
    fs::create_directory_symlink(outside, link);

    // The ASSERT checks stand before this fork. One placed between here and the kill would return
    // from the test and leave the child swapping forever.
    const pid_t swapper = ::fork();
    if (swapper == 0) {
        // The exchange is atomic: both names exist at every moment, and D1 is either the real
        // folder or the link.
        for (;;)
            ::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
    }
    // The name xanna exists beyond the link alone, so finding it proves that a search went there.
    const auto insideOnly = [](const std::vector<std::string>& names) {
        return std::ranges::none_of(names, [](const std::string& name) { return name == "xanna"; });
    };
    constexpr int rounds = 4000;
    int written = 0;
    for (int seed = 1; seed <= rounds; ++seed) {
        // Seeding with the round makes the choice of call and the bytes repeatable from the traced
        // number, though not the moment of the swap.
        std::mt19937 dice(seed);
        const std::string bytes = "inside " + std::to_string(dice());
        SCOPED_TRACE(seed);
        switch (dice() % 8) {
        // A failure is no error here, since the link may be in place. The negated error code adds
        // 1 for each success.
        case 0: written += !replaceFile("C:\\P\\D1\\dat0001.017", bytes); break;
        // A read that met the link gives an empty text, which passes. Both possible beginnings,
        // "inside" and "anna's", have six characters.
        case 1: EXPECT_NE(platform::readFile("C:\\P\\D1\\dat0001.017").value_or("").substr(0, 6), "anna's"); break;
        case 2: EXPECT_TRUE(insideOnly(findFiles("C:\\P\\D1\\x*"))); break;
        case 3: removeFiles("C:\\P\\D1\\x*"); break;
        case 4: written += !makeDirectory("C:\\P\\D1\\new"); break;
        case 5: removeAbandonedTemporaries(installation.folder()); break;
        case 6: written += FileLock("C:\\P\\D1\\PLANN").held(); break;
        // One second is the time set on the outside file above.
        case 7: EXPECT_NE(changedAt("C:\\P\\D1\\dat0001.017"), std::chrono::seconds(1)); break;
        }
    }
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);

    // What a call changed beyond the link shows here: a new name, a missing one or other bytes.
    // The names are sorted because a directory is listed in no fixed order.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(outside)) {
        left.push_back(entry.path().filename());
        EXPECT_EQ(readRealFile(entry.path()), "anna's") << entry.path();
    }
    fs::remove_all(outside);
    std::ranges::sort(left);
    EXPECT_THAT(left, ElementsAre(abandoned, "dat0001.017", "xanna"));
    // If each call had met the link, the checks above would hold without proving anything.
    EXPECT_GT(written, 0) << "the folder was never found in place";
    std::printf("%d calls on a swapped folder, %d of them wrote\n", rounds, written);
}

/// A path passes again through the folders that earlier paths reached, but only while each is still where it was
/// found: one moved out of the drive and linked to, or removed and made anew, is walked to again.
TEST_F(Drives, AFolderReachedBeforeIsCheckedOnTheWayAgain) {
    writeFile("C:\\P\\W1\\D1\\PLANN", "first");
    // Reads once so that the folders on the way have been reached before they are moved.
    ASSERT_EQ(platform::readFile("c:\\p\\w1\\d1\\plann"), "first");
    const std::string folder = realPath("C:\\P\\W1").value();
    const std::string outside = installation.folder() + "-moved";

    fs::rename(folder, outside);
    fs::create_directory_symlink(outside, folder);
    std::error_code error;
    EXPECT_EQ(platform::readFile("C:\\P\\W1\\D1\\PLANN", &error), std::nullopt);
    EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(replaceFile("C:\\P\\W1\\D1\\PLANN", "second"), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(readRealFile(outside + "/D1/PLANN"), "first");

    // Removes the link itself; the moved folder behind it goes with the next call. After that the
    // path leads nowhere until it is written anew.
    fs::remove(folder);
    fs::remove_all(outside);
    EXPECT_FALSE(fileExists("C:\\P\\W1\\D1\\PLANN"));
    writeFile("C:\\P\\W1\\D1\\PLANN", "anew");
    EXPECT_EQ(readRealFile(folder + "/D1/PLANN"), "anew");
    EXPECT_EQ(platform::readFile("C:\\P\\W1\\D1\\PLANN"), "anew");
}

TEST_F(Drives, OnlyAPlainFileIsRead) {
    writeFile("C:\\P\\PLANN", "plan");
    // Opening a pipe for reading normally waits for a writer. Here none ever comes, so a read that
    // did not guard against this would hang the test.
    ASSERT_EQ(::mkfifo(realPath("C:\\P\\POSITN").value().c_str(), 0666), 0);
    fs::create_directory(realPath("C:\\P\\dat0001.001").value());
    const std::pair<const char*, std::errc> cases[] = {{"C:\\P\\POSITN", std::errc::no_such_device_or_address},
                                                       {"C:\\P\\dat0001.001", std::errc::is_a_directory}};
    for (const auto& [path, reason] : cases) {
        std::error_code error;
        EXPECT_EQ(platform::readFile(path, &error), std::nullopt) << path;
        EXPECT_EQ(error, reason) << path;
    }
    // A device is refused too, and not taken for an empty file.
    EXPECT_EQ(readRealFile("/dev/null"), std::nullopt);
}

TEST_F(Drives, AStartRemovesOnlyTheTemporariesOfItsOwnEndedProcesses) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const Holder self = thisHolder();
    const auto temporary = [](const Holder& writer) { return ".new-" + encode(writer) + "-42"; };
    const std::string killed = temporary({self.host, self.installation, child});
    // These stay for four reasons: the writer still runs, it belongs to another installation, the
    // name tells no writer, or the writer is on another host, where the process number means
    // nothing to this one.
    const std::vector<std::string> kept{temporary(self), temporary({self.host, "0000ff", child}), ".new-42",
                                        temporary({"0000ff", self.installation, child})};
    for (const std::string& name : kept)
        writeFile("C:\\TESSORA\\W1\\D1\\" + name, "kept");
    writeFile("C:\\TESSORA\\W1\\D1\\" + killed, "half");
    // The clearing has to reach a project folder, the program folder and the folder ini, which
    // lies outside the drives.
    writeFile("C:\\TESSORA\\X9R\\" + killed, "half");
    ASSERT_FALSE(replaceRealFile(installation.folder() + "/ini/" + killed, "half"));

    removeAbandonedTemporaries(installation.folder());
    EXPECT_FALSE(fileExists("C:\\TESSORA\\W1\\D1\\" + killed));
    EXPECT_FALSE(fileExists("C:\\TESSORA\\X9R\\" + killed));
    EXPECT_FALSE(fs::exists(installation.folder() + "/ini/" + killed));
    for (const std::string& name : kept)
        EXPECT_TRUE(fileExists("C:\\TESSORA\\W1\\D1\\" + name)) << name;
}

TEST_F(Drives, WildcardsDeleteTheMatchingFilesOnly) {
    for (const char* name : {"dat0012.101", "DAT0012.102", "dat0012.001", "dat0013.101", "dat0012.1011"})
        writeFile(std::string("C:\\P\\") + name, "");
    // Each question mark stands for exactly one character, so dat0012.101 and DAT0012.102 go,
    // while dat0012.1011 is one too long.
    EXPECT_FALSE(removeFiles("c:\\p\\Dat0012.1??"));
    EXPECT_THAT(findFiles("C:\\P\\*"), ElementsAre("dat0012.001", "dat0012.1011", "dat0013.101"));
    EXPECT_FALSE(removeFiles("C:\\P\\*12.*"));
    EXPECT_THAT(findFiles("C:\\P\\*"), ElementsAre("dat0013.101"));
}

TEST_F(Drives, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
    writeFile("C:\\P\\PLANN", "old");
    int call = 1;
    for (;; ++call) {
        // Makes the step with this number fail, for this round of the loop alone. Once the number
        // exceeds the steps of a replacement, nothing is struck and the write goes through.
        const WriteFault fault(call);
        const std::error_code error = replaceFile("C:\\P\\PLANN", "new");
        if (!fault.struck())
            break;
        EXPECT_EQ(error, std::errc::no_space_on_device) << call;
        EXPECT_EQ(readFile("C:\\P\\PLANN"), "old") << call;
        // One entry means that the temporary file has been removed as well.
        EXPECT_EQ(std::distance(fs::directory_iterator(realPath("C:\\P").value()), {}), 1) << call;
    }
    // Steps 1 to 5 were struck, and the sixth round ran through, which is why the file now holds
    // the new text.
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

    // Renaming over a file asks for rights to the folder, not to the file. So replaceFile must
    // check the old file's own permission to refuse this.
    fs::permissions(real, fs::perms::owner_read);
    EXPECT_EQ(replaceFile("shared", "newer"), std::errc::permission_denied);
}

}
