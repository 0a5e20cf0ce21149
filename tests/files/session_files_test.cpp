#include "files/session_files.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A copy of a process starts a program's run while the run that it copies is still on its stack.
TEST(SessionFiles, ANestedRunHasItsOwnFilesAndTheOuterRunsAgainAfterIt) {
    EXPECT_THROW(files::runningSession(), std::logic_error);
    files::noteFailure(); // outside any run nobody reads it, and nothing breaks

    files::SessionFiles outer;
    {
        files::SessionFiles inner;
        EXPECT_EQ(&files::runningSession(), &inner);
        files::noteFailure();
        EXPECT_TRUE(inner.writeFailed);
    }
    EXPECT_EQ(&files::runningSession(), &outer);
    EXPECT_FALSE(outer.writeFailed);
}

}
