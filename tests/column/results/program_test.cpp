/*
 * Checks what one start of the calculation program does to the files of a position and which
 * program it names as next. A good run may change the results and nothing of the input; a run that
 * fails must end with a status other than zero, name no successor and leave no results of an
 * earlier run. The last test lets one write after another fail, to check this at each point where
 * the program writes.
 */
#include "calculation_fixture.h"
#include "column/model/data_set.h"
#include "platform/real_file.h"

namespace {

using namespace support::columns;
using testing::HasSubstr;
namespace kind = project::kind;

class CalculationProgram : public CalculationTest {
protected:
    std::string stored(int fileKind) const { return readFile(positionFile(number, fileKind)); }

    // The tables and pictures are all switched on, so a run writes every kind of output the tests
    // look for.
    int number = addColumn("S 1", hallColumn(), support::allColumnTables | support::allColumnPictures);
};

TEST_F(CalculationProgram, ChangesOnlyTheResultsInTheDataSetAndChainsByTheOutputMode) {
    const ColumnModel before = Kvtrd(stored(kind::data)).value();
    const std::string polygons = stored(kind::companion);
    EXPECT_EQ(calculate(number).next.value().name, "REVADE");

    ColumnModel after = Kvtrd(stored(kind::data)).value();
    // Each exchange checks that a result was written and resets it to zero in one step. What is
    // left of the model can then be compared as a whole with the input.
    EXPECT_GT(std::exchange(after.resultPointCount, 0), 0);
    for (Section& section : after.sections)
        EXPECT_GT(std::exchange(section.sectionArea, 0), 0);
    EXPECT_EQ(after, before);
    EXPECT_EQ(stored(kind::companion), polygons);
    const project::PlanEntry entry = planEntry(number);
    EXPECT_TRUE(entry.isCalculated() && entry.hasFile(kind::reactionText) && entry.authorship.owner.isBlank());
    EXPECT_EQ(project::readArbi().value().programName, "REVADE.EXE");
    EXPECT_FALSE(platform::fileExists("$RALK2.TMP"));

    const std::string firstRun = stored(kind::data) + stored(kind::list);
    // A second run on a position that already has results must give the same bytes; just the
    // successor changes, as the output now goes to the screen.
    handOver(number, files::OutputMode::Screen);
    EXPECT_EQ(runOnce().next.value().name, "Zurn32.exe");
    EXPECT_EQ(stored(kind::data) + stored(kind::list), firstRun);
}

TEST_F(CalculationProgram, LeavesAPositionThatAnotherUserHoldsAlone) {
    calculate(number);
    project::PlanEntry entry = planEntry(number);
    // The earlier run has left results and a free position, so the name entered here is the one
    // thing that stops the next run. The chain still goes on to REVADE, with entry and list
    // untouched.
    entry.authorship.owner = "bert";
    setPlanEntry(number, entry);
    const std::string list = stored(kind::list);

    EXPECT_EQ(calculate(number).next.value().name, "REVADE");
    EXPECT_EQ(planEntry(number), entry);
    EXPECT_EQ(stored(kind::list), list);
}

TEST_F(CalculationProgram, GivesUpWithoutLeavingOldResults) {
    const auto withDefect = [](const std::string& data) {
        ColumnModel model = Kvtrd(data).value();
        // The data set remains readable and fails later, in the check of its contents, because the
        // column has no section 12.
        model.segments[0].sectionNo = 12;
        return Kvtwr(model);
    };
    const struct {
        std::string file;
        std::string bytes;
        const char* message;
    } faults[] = {
        {positionFile(number, kind::data), stored(kind::data).substr(0, 100), "KVTRD: FEHLER LESEN"},
        {positionFile(number, kind::data), withDefect(stored(kind::data)), "Abschnitt 1"},
        {positionFile(number, kind::companion), "?", "RALKL: FEHLER LESEN"},
        {positionFile(number, kind::bindings), "no bindings", "Lastübernahme ist beschädigt"},
        {"STKOPF.TXT", "", "sind unvollständig"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.message);
        // A good run first, so that there are list, reactions and pictures which the failing run
        // has to remove.
        ASSERT_EQ(calculate(number).status, 0);
        // Empty if the file does not exist, which decides below between writing it back and
        // removing it.
        const std::optional<std::string> sound = platform::readFile(fault.file);
        writeFile(fault.file, fault.bytes);
        // Read after the damage was done: the program must leave even a damaged data set byte for
        // byte as it found it.
        const std::string data = stored(kind::data);

        const platform::ProgramEnd end = calculate(number);
        EXPECT_NE(end.status, 0);
        EXPECT_FALSE(end.next);
        EXPECT_THAT(messageTexts(), HasSubstr(fault.message));
        EXPECT_EQ(stored(kind::data), data);
        expectGivenUp(number);
        // A position without bindings has no bind file, and an empty one would be a damaged one.
        if (sound)
            writeFile(fault.file, *sound);
        else
            platform::removeFiles(fault.file);
    }
}

TEST_F(CalculationProgram, AFailedWriteLeavesWholeResultsOrNone) {
    ColumnPosition column = cantileverColumn();
    changeColumn(number, column, support::allColumnTables | support::allColumnPictures);
    // The results of this undisturbed run are the measure for all the disturbed ones.
    calculate(number);
    const std::string data = stored(kind::data);
    const std::string list = stored(kind::list);

    for (int call = 1;; ++call) {
        SCOPED_TRACE(call);
        // Puts the column back to its state before a calculation, since the previous round may
        // have left it calculated.
        changeColumn(number, column, support::allColumnTables | support::allColumnPictures);
        const std::string input = stored(kind::data);
        handOver(number);
        // Set up after the hand-over, so that the count starts with the writes of the program
        // itself. In round n the nth write fails.
        const platform::WriteFault fault(call);
        runOnce();
        // The fault was not reached, so the program makes fewer writes than this and each of them
        // has been tried.
        if (!fault.struck())
            break;
        // A write may fail after the results are complete. The position may then count as
        // calculated, but data set and list must equal those of the undisturbed run.
        if (planEntry(number).isCalculated()) {
            EXPECT_EQ(stored(kind::data) + stored(kind::list), data + list);
            EXPECT_TRUE(exported(number, family::ReactionKind::AxialForce));
        } else {
            // The data set may have been written with its results before the failure. Both whole
            // versions are accepted, a mixture of them is not.
            EXPECT_THAT(stored(kind::data), testing::AnyOf(input, data));
            expectGivenUp(number);
        }
    }
}

}
