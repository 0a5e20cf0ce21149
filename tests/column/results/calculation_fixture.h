/*
 * Gives the tests of the calculation program two ways to run it: within the test process, where
 * its end and its chosen successor can be examined, or as a real child process that follows the
 * whole chain. Both begin with handOver, which leaves the chain state and the prepared position
 * that the program expects to find. The remaining helpers read what a run left behind, and
 * expectGivenUp gathers the conditions after a failure.
 */
#pragma once

#include "column/results/program.h"
#include "family/load_transfer/reactions.h"
#include "platform/drives.h"
#include "project/chain/batch_list.h"
#include "project/chain/chain_state.h"
#include "project/position/current_position.h"
#include "support/child_process.h"
#include "support/column_project.h"

#include <gmock/gmock.h>

/// Runs the calculation program on the positions of a project.
class CalculationTest : public support::ColumnProjectTest {
protected:
    /// As the batch program leaves things for it.
    static void handOver(int number, files::OutputMode output = files::OutputMode::None) {
        startNewProcess();
        project::ChainState state;
        state.print.chooseOutput(output);
        project::Sstapcom(state);
        // Needs the chain state stored just above and takes the plan entry as it is now, so
        // changes to a position must be made before the hand-over.
        ASSERT_TRUE(project::prepareCalculation(*session, {number, planEntry(number)}, project::columnPair));
    }

    /// One start of the program, within this process.
    static platform::ProgramEnd runOnce() {
        startNewProcess();
        const platform::ProgramEnd end = endOf([] { column::Ralk2(*session); });
        // The second call is for the checks that follow: they start anew as well and must rely on
        // what the program left in files.
        startNewProcess();
        return end;
    }

    static platform::ProgramEnd calculate(int number) {
        handOver(number);
        return runOnce();
    }

    /// The real program with all that it chains to, without a display.
    support::ProcessResult calculateForReal(int number, std::string_view script = "") {
        handOver(number);
        // The variables are set through env, so they apply to the child and what it starts and not
        // to the test process.
        std::vector<std::string> command{"env", "TESSORA_HEADLESS=1"};
        if (!script.empty()) {
            writeFile("script.txt", script);
            // The path is resolved here, so it does not depend on the directory in which the child
            // looks for it.
            command.push_back("TESSORA_SCRIPT=" + platform::realPath("script.txt").value());
        }
        command.push_back(support::programPath("ralk2"));
        return support::ChildProcess(command).finish();
    }

    static bool hasFile(int number, int kind) { return platform::fileExists(positionFile(number, kind)); }

    static std::optional<double> exported(int number, family::ReactionKind kind, int loadCaseNo = 1) {
        const auto data = family::LoadSerializeData(positionFile(number, project::kind::reactions)).content;
        // Load cases are numbered from one but indexed from zero in the file. The result is empty
        // when the reaction has no value, which is different from a value of zero.
        return family::LoadGetReactionValue(data, {.load = loadCaseNo - 1, .kind = kind}).content;
    }

    static void expectNoChainLeft() {
        EXPECT_FALSE(platform::fileExists("Arb_LW"));
        // The pattern covers the dat files of any position whose kind is 030 to 039, so it finds
        // remnants on every link of a chain and not just on the last position.
        EXPECT_THAT(platform::findFiles(std::string(projectDirectory) + "dat????.03?"), testing::IsEmpty());
    }

    /// What every run that was given up must leave.
    static void expectGivenUp(int number) {
        // A run that gives up must also release the position, or its owner would keep it blocked.
        EXPECT_TRUE(planEntry(number).authorship.owner.isBlank());
        EXPECT_FALSE(planEntry(number).isCalculated());
        for (const int kind : {project::kind::list, project::kind::reactionText, 101})
            EXPECT_FALSE(hasFile(number, kind)) << kind;
        EXPECT_EQ(exported(number, family::ReactionKind::AxialForce), std::nullopt);
        EXPECT_FALSE(platform::fileExists("$RALK2.TMP"));
        expectNoChainLeft();
    }
};
