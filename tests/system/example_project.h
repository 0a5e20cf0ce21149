#pragma once

#include "platform/headless_host.h"
#include "support/project.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <string>

/// The example project with every position calculated, and the programs run on it within this process.
class ExampleProjectTest : public support::ProjectTest {
protected:
    enum Slot { S1 = 1, S2, S3, S4, F1, F2 };

    /// The bytes of every file on drive C, by real path.
    using Snapshot = std::map<std::string, std::string>;

    struct Outcome {
        int status = 0;
        bool toldUser = false;
        std::string messages; ///< in UTF-8, one per line
        bool waitsForInput = false;
        std::size_t stepsLeft = 0; ///< of the script
    };

    ExampleProjectTest();

    Snapshot snapshot() const;
    void restore(const Snapshot& files) const;

    static bool isColumn(int slot) { return slot < F1; }

    /// Leaves the chain files as the batch program does for the position's calculation.
    static void handOver(int slot);
    static int calculationOf(int slot);
    /// With a name the position is opened at once; without one the program begins in its main menu.
    static int inputOf(int slot, std::optional<std::string> name);

    /// Runs a program as a new process would, with a user of its own who answers every question with yes.
    /// An exception other than the program's end or its script's fails the test.
    static Outcome run(const std::function<int()>& program, std::string_view script = {});

    /// How often the user of `run` answers yes before saying no; without a limit by default.
    static inline int affirmations = std::numeric_limits<int>::max();

    /// A whole number from the environment, with which a long run is asked for.
    static int setting(const char* variable, int standard);
};
