/*
 * Checks the locks on a project's positions and the small file services. A lock is the owner field
 * of an entry in PLANN: a user name, a zero byte and the encoded holder, made up of host,
 * installation and process. The lock tests write a plan list, call the service and mostly compare
 * the complete file, so that a stray change elsewhere fails too. The user is anna until becomeUser
 * changes it.
 */
#include "base/text.h"
#include "family/services/file_services.h"
#include "family/services/position_lock.h"
#include "platform/drives.h"
#include "platform/holder.h"
#include "support/installation.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

using namespace family;
using namespace std::string_literals;
using testing::HasSubstr;

class Services : public support::InstallationTest {
protected:
    /// Three entries full of '#', of which the second has this owner.
    static std::string planList(std::string_view owner) {
        // An entry has 400 bytes and its owner field starts 95 bytes in, so the second entry's
        // field covers bytes 495 to 544. The '#' around it reveal a write outside the field.
        return std::string(1200, '#').replace(400 + 95, 50, base::padded(owner, 50));
    }

    const std::string project = "C:\\TESSORA\\W2\\D1\\";
    const std::string planFile = project + "PLANN";
};

TEST_F(Services, OnlyAnotherUsersNameIsALock) {
    // The name ends at its zero byte and is compared in full: annabell is another user although
    // she begins with anna. An empty name or "      .000" is no owner.
    const std::pair<std::string, bool> cases[] = {{"", false},     {"\0bernd"s, false},  {"      .000", false},
                                                  {"anna", false}, {"anna\0xy"s, false}, {"annabell", true}};
    for (const auto& [owner, locked] : cases) {
        writeFile(planFile, planList(owner));
        EXPECT_EQ(IsPositionLocked(2, project), locked) << owner;
    }
    // Entries are numbered from 1 to 3 here; a number outside the list is not locked.
    EXPECT_FALSE(IsPositionLocked(0, project));
    EXPECT_FALSE(IsPositionLocked(4, project));
}

TEST_F(Services, ALockIsTakenAndReleasedByItsOwnerAlone) {
    writeFile(planFile, planList(""));
    EXPECT_TRUE(LockPosition(2, project));
    becomeUser("bernd");
    EXPECT_FALSE(LockPosition(2, project));
    // A release by bernd must leave the field as it was, although he runs in the very process that
    // holds the lock.
    UnLockPosition(2, project);
    EXPECT_EQ(readFile(planFile), planList(base::concat("anna", '\0', platform::encode(platform::thisHolder()))));

    becomeUser("anna");
    EXPECT_TRUE(UnLockPosition(2, project));
    EXPECT_FALSE(LockPosition(4, project));
    EXPECT_EQ(readFile(planFile), planList(""));
    EXPECT_EQ(messageTexts(), "");

    // With a failing write the lock must not be reported as taken, and the message has to name the
    // file.
    const platform::WriteFault fault(2);
    EXPECT_FALSE(LockPosition(2, project));
    EXPECT_THAT(messageTexts(), HasSubstr("PLANN"));
}

TEST_F(Services, ALockThatThisProcessHoldsIsTakenAgainWithoutAWrite) {
    writeFile(planFile, planList(lockOwner()));
    // Would strike the first write, so struck() staying false proves that none was tried.
    const platform::WriteFault fault(1);
    EXPECT_TRUE(LockPosition(2, project));
    EXPECT_FALSE(fault.struck());
    EXPECT_EQ(readFile(planFile), planList(lockOwner()));
}

/// A process that has run on this host and ended.
long endedProcess() {
    // The child leaves by _exit, so it neither flushes buffers copied from the parent nor runs
    // exit handlers. waitpid is needed because an unreaped child keeps its process number and
    // would still seem to exist.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(Services, ALockOfAnEndedProcessOnThisHostIsNobodys) {
    const platform::Holder self = platform::thisHolder();
    const platform::Holder otherInstallation{self.host, "000000", self.process};
    // The process number has ended here but is stored under another host's name, so looking it up
    // on this host must not free the lock.
    const platform::Holder otherHost{"000000", "000000", endedProcess()};
    const auto owner = [](std::string_view name, const platform::Holder& holder) {
        return base::concat(name, '\0', platform::encode(holder));
    };
    const std::pair<std::string, bool> cases[] = {
        {owner("anna", self), false},
        {owner("bernd", self), true},
        {owner("bernd", {self.host, self.installation, endedProcess()}), false},
        {owner("anna", {self.host, "000000", endedProcess()}), false},
        // The same login in another installation that still runs.
        {owner("anna", otherInstallation), true},
        // Whether a process of another host still runs cannot be seen from here.
        {owner("bernd", otherHost), true},
        {owner("anna", otherHost), true},
        {"anna\0garbled"s, false},
        {"bernd\0garbled"s, true},
    };
    for (const auto& [field, locked] : cases) {
        SCOPED_TRACE(base::toUtf8(field));
        writeFile(planFile, planList(field));
        EXPECT_EQ(IsPositionLocked(2, project), locked);
        EXPECT_EQ(LockPosition(2, project), !locked);
        // Must change nothing: a lock just taken belongs to this running process, and a refused
        // one has a holder that runs, sits on another host or cannot be read.
        releaseEndedLocks(project);
        UnLockPosition(2, project);
        EXPECT_EQ(readFile(planFile), planList(locked ? field : ""));
    }
}

TEST_F(Services, TheLocksOfEndedProcessesAreReleasedAtOnce) {
    const platform::Holder self = platform::thisHolder();
    const std::string running = planList(base::concat("anna", '\0', platform::encode(self)));
    const std::string ended = base::concat("bernd", '\0', platform::encode({self.host, "0000ff", endedProcess()}));
    // Puts the ended lock into the third entry, beside the running one in the second. It goes
    // although it is bernd's and from another installation.
    writeFile(planFile, std::string(running).replace(2 * 400 + 95, 50, base::padded(ended, 50)));
    releaseEndedLocks(project);
    EXPECT_EQ(readFile(planFile), std::string(running).replace(2 * 400 + 95, 50, 50, ' '));
    EXPECT_EQ(messageTexts(), "");
}

TEST_F(Services, WriteProtectionJudgesTheDirectory) {
    writeFile(planFile, planList(""));
    // plann1 does not exist in this test; the answer depends on its directory, whose write
    // permission is removed next.
    EXPECT_FALSE(Is_Projekt_Schreibgeschuzt(project + "plann1"));
    std::filesystem::permissions(platform::realPath(project).value(), static_cast<std::filesystem::perms>(0555));
    EXPECT_TRUE(Is_Projekt_Schreibgeschuzt(project + "plann1"));
    EXPECT_THAT(messageTexts(), HasSubstr("schreibgeschützt"));
}

TEST_F(Services, ACopyOfAMissingFileLeavesItsTarget) {
    writeFile("target", "old");
    EXPECT_EQ(copyf("source", "target"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(readFile("target"), "old");
    // Shorter than the old target and with a zero byte, so a leftover rest or a copy that stops at
    // the zero would show.
    writeFile("source", "n\0"s);
    EXPECT_FALSE(copyf("source", "target"));
    EXPECT_EQ(readFile("target"), "n\0"s);
}

TEST_F(Services, ADateHasSlashesInItsThirdAndSixthPlace) {
    writeFile("file", "");
    // The fourth of March, so that a swap of day and month would show: the day comes first.
    const utimbuf times{.modtime = platform::toTimestamp({2026, 3, 4, 5, 6, 7})};
    ASSERT_EQ(::utime(platform::realPath("file")->c_str(), &times), 0);
    EXPECT_EQ(modify_date("file"), "04/03/2026 05:06:07");
}

TEST_F(Services, ThePageNumberingIsKept) {
    RW_Page_dbs({.enabled = false, .firstPage = 17});
    EXPECT_EQ(RW_Page_dbs(), (PageNumbering{false, 17}));
}

}
