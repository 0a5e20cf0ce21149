// A file changes for others only by a rename or an unlink. So a program that is killed before each of these calls in
// turn leaves every state that a kill at any moment can leave.

#include "system/example_project.h"

#include "family/load_transfer/reactions.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>

namespace {

/// 0 while nothing is to be killed.
int changesUntilKill = 0;

void countChange() {
    if (changesUntilKill > 0 && --changesUntilKill == 0)
        std::raise(SIGKILL);
}

}

// These two take the place of the C library's within this test program.

extern "C" int rename(const char* from, const char* to) noexcept {
    countChange();
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char* path) noexcept {
    countChange();
    return ::unlinkat(AT_FDCWD, path, 0);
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
