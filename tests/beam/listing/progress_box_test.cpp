/*
 * Counts to 400 through Anzeig and checks how many updates reach the host, with the box watched
 * and unwatched.
 */
#include "beam/listing/progress_box.h"

#include "support/installation.h"

#include <gtest/gtest.h>

namespace beam {
namespace {

class ProgressBoxTest : public support::InstallationTest {
protected:
    /// Counts as a large beam does, far faster than anybody reads.
    void countTo(int last) {
        for (int counter = 1; counter <= last; ++counter)
            Anzeig(line, counter);
    }

    static constexpr ProgressLine line{3, 2};
    static constexpr int steps = 400;
};

TEST_F(ProgressBoxTest, WatchedCounterShowsEveryStep) {
    countTo(steps);
    EXPECT_EQ(host.progressUpdates(), steps);
    EXPECT_TRUE(host.screen().shows("  400"));
}

TEST_F(ProgressBoxTest, UnwatchedCounterSkipsSteps) {
    host.leaveUnwatched();
    countTo(steps);
    // Fewer than 100 updates may remain of the 400 steps; the bound leaves room because the exact
    // number is not fixed.
    EXPECT_LT(host.progressUpdates(), steps / 4);
}

}
}
