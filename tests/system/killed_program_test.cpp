// A file changes for others only by a rename or an unlink. So a program that is killed before each of these calls in
// turn leaves every state that a kill at any moment can leave.

#include "system/example_project.h"

#include "family/load_transfer/reactions.h"
#include "platform/real_file.h"

#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// 0 while nothing is to be killed.
int changesUntilKill = 0;

void countChange() {
    if (changesUntilKill > 0 && --changesUntilKill == 0)
        std::raise(SIGKILL);
}

}

// These take the place of the C library's within this test program.

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    countChange();
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    countChange();
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

extern "C" int unlinkat(int folder, const char* path, int flags) noexcept {
    countChange();
    return static_cast<int>(::syscall(SYS_unlinkat, folder, path, flags));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char* path) noexcept {
    return unlinkat(AT_FDCWD, path, 0);
}

namespace {

/// From the chapter menu, which a directly opened position begins with, to its save.
constexpr std::string_view saveAtOnce = "8{Enter}";

class KilledProgram : public ExampleProjectTest {
protected:
    void killAtEveryPoint(int slot, const std::function<Outcome()>& program) {
        const Snapshot before = snapshot();
        ASSERT_EQ(program().status, 0);
        const Snapshot after = snapshot();

        int point = 1;
        for (restore(before); isKilledAt(point, program); restore(before), ++point) {
            SCOPED_TRACE(testing::Message() << "killed before change " << point);
            expectWholeFiles(before, after);
            EXPECT_EQ(family::LoadSerializeData(positionFile(slot, project::kind::reactions)).status,
                      family::TransferStatus::Ok);
            expectUsable(slot);
        }
        EXPECT_GT(point, 8);
    }

private:
    static bool isKilledAt(int point, const std::function<Outcome()>& program) {
        const pid_t child = ::fork();
        if (child == 0) {
            changesUntilKill = point;
            ::_exit(program().status);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    void expectWholeFiles(const Snapshot& before, const Snapshot& after) const {
        const auto holds = [](const Snapshot& files, const std::string& path, const std::string& bytes) {
            return files.contains(path) && files.at(path) == bytes;
        };
        for (const auto& [path, bytes] : snapshot()) {
            // A calculation also replaces the old reactions by their bare names until it has new ones.
            const bool isPositionFile = path.find("/D1/dat") != std::string::npos && !path.ends_with(".017");
            EXPECT_TRUE(!isPositionFile || holds(before, path, bytes) || holds(after, path, bytes)) << path;
        }
        EXPECT_EQ(project::plannh().positions().size(), std::size_t{F2});
    }

    static void expectUsable(int slot) {
        const std::string name = planEntry(slot).name.trimmed();
        const Outcome saved = run([&] { return inputOf(slot, name); }, saveAtOnce);
        EXPECT_TRUE(saved.status == 0 && !saved.toldUser && !saved.waitsForInput);
        handOver(slot);
        EXPECT_FALSE(run([slot] { return calculationOf(slot); }).toldUser);
        EXPECT_TRUE(planEntry(slot).isCalculated() && planEntry(slot).authorship.owner.isBlank());
    }
};

TEST_F(KilledProgram, WhileAColumnIsSaved) {
    killAtEveryPoint(S3,
                     [] { return run([] { return inputOf(S3, "S3"); }, "3{Enter}3.3{Enter}{PgDn 8}{Enter}{Enter}"); });
}

TEST_F(KilledProgram, WhileABeamIsSaved) {
    killAtEveryPoint(F1, [] {
        return run([] { return inputOf(F1, "F1"); }, "1{Enter}{Enter}{Enter}3{Enter}{PgDn}{Enter}8{Enter}");
    });
}

TEST_F(KilledProgram, WhileAColumnIsCalculated) {
    handOver(S4);
    killAtEveryPoint(S4, [] { return run([] { return calculationOf(S4); }); });
}

TEST_F(KilledProgram, WhileABeamIsCalculated) {
    handOver(F1);
    killAtEveryPoint(F1, [] { return run([] { return calculationOf(F1); }); });
}

}

namespace {

/// A colleague on the same host, who finds the position as a killed or failed program of anna's left it.
class LeftPosition : public ExampleProjectTest {
protected:
    static void expectColleagueSaves(int slot) {
        // A save that failed may have ended in a temporary one, which leaves the input interrupted: it opens in its
        // chapter and cannot be saved at once.
        if (planEntry(slot).isInterrupted())
            return;
        becomeUser("bernd");
        const std::string name = planEntry(slot).name.trimmed();
        const Outcome saved = run([&] { return inputOf(slot, name); }, saveAtOnce);
        EXPECT_TRUE(saved.status == 0 && !saved.toldUser && !saved.waitsForInput) << saved.messages;
        EXPECT_TRUE(planEntry(slot).authorship.owner.isBlank());
        becomeUser("anna");
    }

    /// Runs the program in a process of its own, as the manager does; gives whether it was killed.
    static bool endsAt(const std::function<void()>& prepare, const std::function<Outcome()>& program) {
        const pid_t child = ::fork();
        if (child == 0) {
            prepare();
            ::_exit(program().status);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// Kills the program before each change in turn, from the one right after it has entered its lock on.
    int killAtEveryPoint(int slot, const std::function<Outcome()>& program) {
        const Snapshot before = snapshot();
        int point = 1;
        for (; endsAt([point] { changesUntilKill = point; }, program); ++point) {
            SCOPED_TRACE(testing::Message() << "killed before change " << point);
            expectColleagueSaves(slot);
            restore(before);
        }
        return point - 1;
    }

    /// Fails each I/O call of the program in turn, in a process of its own whose end the colleague sees.
    int failEveryCall(int slot, const std::function<Outcome()>& program) {
        const Snapshot before = snapshot();
        int call = 1;
        for (;; ++call) {
            const pid_t child = ::fork();
            if (child == 0) {
                const platform::WriteFault fault(call);
                const Outcome outcome = program();
                ::_exit((fault.struck() ? struckBit : 0) | (outcome.status == 0 || outcome.toldUser ? 0 : silentBit));
            }
            int status = 0;
            EXPECT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status)) << call;
            EXPECT_FALSE(WEXITSTATUS(status) & silentBit) << "a failure of call " << call << " was not told";
            if (!WIFEXITED(status) || !(WEXITSTATUS(status) & struckBit))
                break;
            SCOPED_TRACE(testing::Message() << "failed call " << call);
            expectColleagueSaves(slot);
            restore(before);
        }
        return call - 1;
    }

    /// One pass over a column and a beam; a long run, TESSORA_ROUNDS=5, passes over every position further.
    static std::vector<int> slotsOfRound(int round) {
        if (round == 0)
            return {S3, F1};
        return {S1, S2, S3, S4, F1, F2};
    }

    static constexpr int struckBit = 1;
    static constexpr int silentBit = 2;
};

TEST_F(LeftPosition, AColleagueSavesAfterAnyKillOfAnInputOrACalculation) {
    int kills = 0;
    for (int round = 0; round < setting("TESSORA_ROUNDS", 1); ++round) {
        for (const int slot : slotsOfRound(round)) {
            const std::string name = planEntry(slot).name.trimmed();
            kills += killAtEveryPoint(slot, [&] { return run([&] { return inputOf(slot, name); }, saveAtOnce); });
            handOver(slot);
            kills += killAtEveryPoint(slot, [slot] { return run([slot] { return calculationOf(slot); }); });
        }
    }
    std::printf("%d kills\n", kills);
    EXPECT_GT(kills, 20);
}

TEST_F(LeftPosition, AColleagueSavesAfterASaveOrACalculationFailedOnAnyCall) {
    int failures = 0;
    for (int round = 0; round < setting("TESSORA_ROUNDS", 1); ++round) {
        for (const int slot : slotsOfRound(round)) {
            const std::string name = planEntry(slot).name.trimmed();
            failures += failEveryCall(slot, [&] { return run([&] { return inputOf(slot, name); }, saveAtOnce); });
            handOver(slot);
            failures += failEveryCall(slot, [slot] { return run([slot] { return calculationOf(slot); }); });
        }
    }
    std::printf("%d failed calls\n", failures);
    EXPECT_GT(failures, 10);
}

}
