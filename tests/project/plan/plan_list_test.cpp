/*
 * Checks the plan list, a file of 400-character records with one slot for each position: its
 * record layout, name patterns, searches, and how it copes with damaged or foreign content. The
 * first two tests need no project; the others work on the PLANN file of the fixture's project.
 * `plannh` reads the list, while `plannw` changes it through a callback, which the last test runs
 * from several processes at once.
 */
#include "project/plan/plan_list.h"

#include "family/services/file_services.h"
#include "project/plan/names.h"
#include "support/project.h"

#include <sys/wait.h>
#include <unistd.h>

namespace project {
namespace {

using namespace std::string_literals;
using PlanListTest = support::ProjectTest;

TEST(PlanEntry, HasTheFamilysLayoutAndComesBackWhole) {
    PlanEntry entry{.version = "4.50a",
                    .authorship = {"owner", "creator", "01/02/2026", "03/04/2026"},
                    .text1 = "one",
                    .text2 = "two",
                    .name = "S 1",
                    .code = "K.517",
                    .text3 = "\r\0\3\0"s};
    entry.setFile(kind::list, true);
    entry.control(Control::PictureCount) = 12;
    entry.control(Control::Format) = 4;
    entry.control(Control::Chapter) = 6;

    const std::string record = encode(entry);
    ASSERT_EQ(record.size(), 400u);
    // Columns count from 1. Numbers take five characters, right-aligned: at 81 come the version
    // "4.50a", then "    6" for the chapter and "    0", so the owner starts at 96. The `s` suffix
    // keeps the NULs inside the last text, which a plain literal would cut off.
    const std::pair<int, std::string> fields[] = {{1, "00100000000000000000   12    0"},
                                                  {81, "4.50a    6    0owner"},
                                                  {146, "creator"},
                                                  {196, "01/02/2026"},
                                                  {221, "03/04/2026"},
                                                  {246, "one"},
                                                  {296, "two"},
                                                  {346, "S 1"},
                                                  {362, "K.517\r\0\3\0"s}};
    for (const auto& [column, text] : fields)
        EXPECT_EQ(record.substr(column - 1, text.size()), text) << column;
    EXPECT_EQ(decodePlanEntry(record), entry);
}

TEST(Wildcard, Matches) {
    // The table pins the rules of this matcher, which are narrower than usual globbing: "A" does
    // not match "A**", and "AXAB" does not match "*A?", although it ends in "AB".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"ABC", "*", true},    {"ABC", "A*", true},   {"BA", "A*", false},     {"A1B1", "*1", true},
        {"A1B", "*1", false},  {"ABC", "A?C", true},  {"ABCD", "A?C", false},  {"ABC", "*B*", true},
        {"B", "*B*", true},    {"A", "A**", false},   {"A", "*LONGER", false}, {"AB", "AB*B", false},
        {"S 10", "S*0", true}, {"AXAB", "*A?", false}};
    for (const auto& [name, pattern, matches] : cases)
        EXPECT_EQ(wildcard(PositionName(name), PositionName(pattern)), matches) << name << " against " << pattern;
}

TEST_F(PlanListTest, SearchesRespectProgramAndState) {
    addPosition("B 1", "K.603", "");
    const int unfinished = addPosition("S 1", "K.517", "");
    PlanEntry entry = planEntry(unfinished);
    entry.control(Control::Interrupted) = 1;
    setPlanEntry(unfinished, entry);

    const PlanList list = plannh();
    const ProgramCode columns[] = {"K.517"};
    EXPECT_EQ(list.slotCount(), 200);
    // "Any" finds the interrupted entry and "Finished" does not. "B 1" is hidden because its code
    // is not among the given ones, yet its name is taken for a new position, since names are
    // shared by all programs.
    EXPECT_EQ(list.Possr("S 1", columns, Wanted::Any).value().number, unfinished);
    EXPECT_FALSE(list.Possr("S 1", columns, Wanted::Finished));
    EXPECT_FALSE(list.Possr("B 1", columns, Wanted::Any));
    EXPECT_FALSE(list.slotForNew("B 1"));
    EXPECT_EQ(list.slotForNew("S 2"), 3);
}

TEST_F(PlanListTest, DamagedDatesComeFromTheDataFile) {
    const int number = addPosition("S 1", "K.517", "");
    PlanEntry entry = planEntry(number);
    // A blank date is enough to distrust the whole authorship: the creator becomes "undefined" and
    // the date is taken from the data file.
    entry.authorship.modified = "";
    setPlanEntry(number, entry);

    const Authorship by = plannh().Plrr(number).authorship;
    EXPECT_EQ(base::beforeNul(by.creator), "undefined");
    EXPECT_EQ(by.created.trimmed(), family::modify_date(positionFile(number, kind::data)));
}

TEST_F(PlanListTest, ShortOrGarbledListOffersOnlyItsWholeSlots) {
    // These 950 bytes make two whole records and 150 bytes of a third. The garbled first slot
    // counts as taken and interrupted, the blank second one is free, and the remainder is never
    // offered.
    writeFile(base::concat(projectDirectory, "PLANN"), std::string(400, '\xFE') + std::string(550, ' '));
    const PlanList list = plannh();
    ASSERT_EQ(list.positions().size(), 1u);
    EXPECT_TRUE(list.positions().front().entry.isInterrupted());
    EXPECT_EQ(list.slotForNew("S 1"), 2);
    addPosition("S 1", "K.517", "");
    EXPECT_FALSE(plannh().slotForNew("S 2"));
}

TEST_F(PlanListTest, AnotherProgramMayFillWithNulsAndMarkFreeSlots) {
    std::string bytes(3 * PlanEntry::recordLength, '\0');
    base::putAt(bytes, 346, "S 1");
    base::putAt(bytes, 362, "K.517");
    // Adding one record length to the column addresses the name in the second record. That slot
    // counts as free, as does the third, which is all NUL.
    base::putAt(bytes, PlanEntry::recordLength + 346, freeSlotName);
    writeFile(base::concat(projectDirectory, "PLANN"), bytes);

    const ProgramCode columns[] = {"K.517"};
    EXPECT_TRUE(plannh().Possr("S 1", columns, Wanted::Finished));
    EXPECT_EQ(plannh().positions().size(), 1u);
    EXPECT_EQ(plannh().slotForNew("S 2"), 2);
}

TEST_F(PlanListTest, WritersInSeveralProcessesLoseNothing) {
    constexpr int writers = 3;
    constexpr int entriesEach = 15;
    for (int writer = 0; writer < writers; ++writer) {
        if (fork() != 0)
            continue;
        for (int index = 0; index < entriesEach; ++index) {
            const std::string name = std::to_string(writer) + "-" + std::to_string(index);
            // The slot must be looked up inside the callback, in the same access that fills it;
            // one found beforehand could be taken by another process.
            if (plannw(projectDirectory, [&](PlanList& list) { list.Plwr(*list.slotForNew(name), {.name = name}); }))
                _exit(1);
        }
        // `_exit` keeps the child from running the rest of the tests and the fixture's clean-up,
        // which belong to the parent.
        _exit(0);
    }
    // `wait` returns -1 when no child is left, which ends the loop.
    for (int status = 0; wait(&status) > 0;)
        EXPECT_EQ(status, 0);
    EXPECT_EQ(std::ssize(plannh().positions()), writers * entriesEach);
}

}
}
