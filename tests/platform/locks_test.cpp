/*
 * Puts two locks to the test across processes. A forked child and its parent raise the same number
 * in one file, which comes out right if the file lock keeps the other out between reading and
 * writing. The chain lock is taken, a desktop program started under it and the lock let go; a new
 * one must then be had while that program still runs.
 */
#include "platform/locks.h"

#include "platform/drives.h"
#include "platform/process.h"
#include "support/installation.h"

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Locks = support::InstallationTest;

// The inner lock names the same file in other case and is let go at once. held() is asked after
// that, so the outer lock must have outlasted it.
bool countUp(int times) {
    for (int turn = 0; turn < times; ++turn) {
        const platform::FileLock lock("C:\\P\\count");
        { const platform::FileLock again("c:\\p\\COUNT"); }
        const int count = std::stoi(platform::readFile("C:\\P\\count").value());
        if (!lock.held() || platform::replaceFile("C:\\P\\count", std::to_string(count + 1)))
            return false;
    }
    return true;
}

TEST_F(Locks, TwoProcessesLoseNoUpdate) {
    writeFile("C:\\P\\count", "0");
    const pid_t other = ::fork();
    // The child leaves by _exit, which skips the exit handlers and the buffered output it has
    // copied from the test runner.
    if (other == 0)
        ::_exit(countUp(300) ? 0 : 1);
    EXPECT_TRUE(countUp(300));
    int status = -1;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile("C:\\P\\count"), "600");
}

TEST_F(Locks, ADesktopProgramOutlivesTheChainWithoutItsLock) {
    // A calculator that is still open when the chain has ended.
    const std::string folder = installation.folder() + "/desktop";
    std::filesystem::create_directory(folder);
    const std::string program = folder + "/calculator";
    std::FILE* script = std::fopen(program.c_str(), "w");
    ASSERT_TRUE(script);
    std::fputs("#!/bin/sh\nexec sleep 2\n", script);
    std::fclose(script);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::string path = platform::environmentValue("PATH").value_or("");
    ::setenv("PATH", (folder + ':' + path).c_str(), true);

    {
        const platform::ChainLock chain;
        ASSERT_EQ(chain.state(), platform::ChainLock::State::Held);
        EXPECT_TRUE(platform::startDesktopProgram("calculator"));
        EXPECT_FALSE(platform::startDesktopProgram("no-calculator-of-this-name"));
    }
    // The script sleeps for two seconds, so it should still be running here; had it inherited the
    // lock, this second one would not be Held.
    EXPECT_EQ(platform::ChainLock().state(), platform::ChainLock::State::Held);
    ::setenv("PATH", path.c_str(), true);
}

}
