/*
 * The tests fill the batch list, run Revade on the fixture's session and check the state of the
 * entries, the plan list and the files laid out for the next program. The list is stored between
 * runs, so a test runs Revade again to reach the next entry. A run marks entries it cannot
 * calculate with the reason and goes on until it can start one. The last test uses no batch list
 * and checks what Revade clears away from a broken chain.
 */
#include "family/batch/batch_program.h"

#include "family/batch/entry_state.h"
#include "family/load_transfer/bind_file.h"
#include "family/services/position_lock.h"
#include "platform/drives.h"
#include "project/chain/chain_state.h"
#include "project/position/current_position.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace family::batch {
namespace {

using namespace project;
using enum EntryState;
using testing::ElementsAre;

class BatchProgramTest : public support::ProjectTest {
protected:
    // Every entry gets the code of the column program, even when it names a beam. F1 must still
    // lead to the beam's calculation, so the program follows from the position and not from the
    // code in the list.
    static void enqueue(std::initializer_list<std::string_view> names) {
        std::vector<BatchEntry> entries;
        for (const std::string_view name : names)
            entries.push_back({name, columnPair.code, 1});
        writeBatchList(entries);
    }

    // Reads the stored list again on each call, so that it shows what Revade has written and not
    // what the test put in.
    static std::vector<EntryState> states() {
        std::vector<EntryState> result;
        for (const BatchEntry& entry : readBatchList())
            result.push_back(stateOf(entry));
        return result;
    }

    // The list flag makes the plan entry count as calculated, though no list file is written. The
    // change comes after it and can therefore take the flag back.
    static int addColumn(std::string_view name, const std::function<void(PlanEntry&)>& change = {}) {
        const int number = addPosition(name, columnPair.code, base::concat("data of ", name));
        PlanEntry entry = planEntry(number);
        entry.setFile(kind::list, true);
        if (change)
            change(entry);
        setPlanEntry(number, entry);
        return number;
    }

    // If Revade ends without naming a next program, the default call stands in, so a test fails on
    // the comparison and not on an empty optional.
    static std::string nextProgram() {
        return endOf([] { Revade(*session); }).next.value_or(platform::ProgramCall{}).name;
    }
};

TEST_F(BatchProgramTest, HandsEachPositionOnceToItsOwnProgram) {
    const int column = addColumn("S1");
    const int beam = addPosition("F1", beamPair.code, "beam");
    // Only the column has bindings. They must appear as arb16 in the first run and be gone in the
    // second.
    writeFile(positionFile(column, kind::bindings), "bindings");
    enqueue({"S1", "F1"});

    EXPECT_EQ(nextProgram(), columnPair.calculation);
    EXPECT_THAT(states(), ElementsAre(Started, Waiting));
    EXPECT_EQ(readFile("arb1"), "data of S1");
    EXPECT_EQ(readFile("arb16"), "bindings");
    // addColumn marked the column as calculated. Starting it withdraws this in the plan entry and
    // in the arbi alike, because the old results no longer count.
    EXPECT_FALSE(planEntry(column).isCalculated());
    EXPECT_FALSE(readArbi()->isCalculated());
    EXPECT_EQ(Lstapcom().menuState, MenuState::Calculate);

    EXPECT_EQ(nextProgram(), beamPair.calculation);
    EXPECT_EQ(readArbi()->number, beam);
    EXPECT_FALSE(platform::fileExists("arb16")) << "the beam would take the column's bindings";

    // No entry is waiting any more, so a third run must leave both as they are.
    Revade(*session);
    EXPECT_THAT(states(), ElementsAre(Started, Started));
}

TEST_F(BatchProgramTest, AWithdrawnListLocksThePositionForTheCalculationThatReplacesTheProgram) {
    const int column = addColumn("S1");
    enqueue({"S1"});

    EXPECT_EQ(nextProgram(), columnPair.calculation);
    EXPECT_FALSE(planEntry(column).isCalculated());
    // The owner is a field of fixed width, so the expected name is filled up to 50 characters.
    EXPECT_EQ(planEntry(column).authorship.owner.view(), base::padded(family::lockOwner(), 50));
    // The fault would strike at the first write. That it does not shows that LockPosition finds
    // the lock already entered and writes nothing.
    const platform::WriteFault fault(1);
    EXPECT_TRUE(family::LockPosition(column, projectDirectory));
    EXPECT_FALSE(fault.struck()) << "the calculation program would write the plan list again to lock it";
}

TEST_F(BatchProgramTest, PassesOverWhatCannotBeCalculatedAndLeavesItAsItIs) {
    // Each of these positions has one obstacle, so that each state can have only one cause. All
    // but GOOD are marked as calculated, and a list wrongly withdrawn would change the plan list.
    addColumn("FOREIGN", [](PlanEntry& entry) { entry.code = "K.999"; });
    addColumn("LOCKED", [](PlanEntry& entry) { entry.authorship.owner = "bert"; });
    addColumn("UNFINISHED", [](PlanEntry& entry) { entry.control(Control::Interrupted) = 1; });
    addColumn("EMPTY", [](PlanEntry& entry) { entry.setFile(kind::data, false); });
    // Here the plan entry still promises the data and the file is gone, which gives Inaccessible.
    // EMPTY is the reverse: the entry denies the data, which gives WithoutData.
    platform::removeFiles(positionFile(addColumn("LOST"), kind::data));
    addPosition("GOOD", columnPair.code, "good");
    const std::string planList = plannh().bytes();
    enqueue({"NONE", "FOREIGN", "LOCKED", "UNFINISHED", "EMPTY", "LOST", "GOOD"});

    EXPECT_EQ(nextProgram(), columnPair.calculation);
    EXPECT_THAT(states(), ElementsAre(Unknown, OtherProgram, Locked, Unfinished, WithoutData, Inaccessible, Started));
    EXPECT_EQ(readFile("arb1"), "good");
    // GOOD is started too, but had no list to withdraw, so even its start leaves the plan list the
    // same byte for byte.
    EXPECT_EQ(plannh().bytes(), planList);
}

TEST_F(BatchProgramTest, KeepsTheListOfAPositionWhoseSourceIsOnlySavedTemporarily) {
    // The source is interrupted and has no list, so the beam bound to it cannot get its reactions.
    addColumn("S1", [](PlanEntry& entry) {
        entry.control(Control::Interrupted) = 1;
        entry.setFile(kind::list, false);
    });
    const int beam = addPosition("F1", beamPair.code, "beam");
    // addColumn would give the beam the column's code, so its list flag is set by hand. Without it
    // the test could not see whether the list is kept.
    PlanEntry listed = planEntry(beam);
    listed.setFile(kind::list, true);
    setPlanEntry(beam, listed);
    const family::LoadBinding load{.number = 1, .fieldKind = family::FieldKind::Force, .source = "S1"};
    ASSERT_EQ(family::LoadBindSerializeData(positionFile(beam, kind::bindings), {load}), family::TransferStatus::Ok);
    const std::string planList = plannh().bytes();
    enqueue({"F1"});

    Revade(*session);
    EXPECT_THAT(states(), ElementsAre(SourceUnfinished));
    EXPECT_EQ(plannh().bytes(), planList);
    EXPECT_TRUE(planEntry(beam).isCalculated());
}

TEST_F(BatchProgramTest, RemovesItsOwnBrokenChainButNotAnotherUsers) {
    const auto arbiOf = [](int number) { return encodeArbi(positionOf({number, planEntry(number)}, "")); };
    // Leaves beside the source what a waiting asker leaves there: its arbi and the name of its
    // program.
    const auto link = [&](int asker, int source) {
        writeFile(positionFile(source, kind::askingArbi), arbiOf(asker));
        writeFile(positionFile(source, kind::askingProgram), "asker");
    };
    // The order gives the positions the numbers 1 to 5, which the links below and the file names
    // at the end rely on.
    for (const std::string_view name : {"TOP", "MIDDLE", "BOTTOM", "THEIRS", "THEIR SOURCE"})
        addColumn(name);
    link(3, 2);
    link(2, 1);
    link(4, 5);
    // The current position is 1. Its files name 2 as the asker, and those of 2 name 3, which is
    // BOTTOM as in Arb_LW. The link from 4 to 5 cannot be reached this way and must stay.
    writeFile("arbi", arbiOf(1));
    writeFile("Arb_LW", "BOTTOM\n");

    Revade(*session);
    EXPECT_FALSE(platform::fileExists("Arb_LW"));
    EXPECT_THAT(platform::findFiles(base::concat(projectDirectory, "*.03?")),
                ElementsAre("dat0005.030", "dat0005.031"));
}

}
}
