#include "platform/locks.h"

#include "platform/drives.h"
#include "support/installation.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Locks = support::InstallationTest;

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
    if (other == 0)
        ::_exit(countUp(300) ? 0 : 1);
    EXPECT_TRUE(countUp(300));
    int status = -1;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile("C:\\P\\count"), "600");
}

}
