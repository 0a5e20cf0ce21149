/*
 * Checks how projects are created, listed and selected, and that neither existing data nor a
 * failed creation does harm. The fixture supplies project 1, "HALLE", on drive C, and the tests
 * add others beside it.
 */
#include "project/installation/set_up.h"

#include "files/chain.h"
#include "platform/drives.h"
#include "project/chain/chain_state.h"
#include "project/installation/projects.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace project {
namespace {

using SetUpTest = support::ProjectTest;

// With 1 and 12 taken, the free number is 2, and the list comes back in order of number, not of
// creation.
TEST_F(SetUpTest, EachProjectIsFoundUnderItsOwnName) {
    ASSERT_FALSE(createProject('C', 12, "ZWOELF"));
    ASSERT_FALSE(createProject('C', freeProjectNumber('C').value(), "ZWEI"));
    EXPECT_THAT(projectsOn('C'),
                testing::ElementsAre(Project{'C', 1, "HALLE"}, Project{'C', 2, "ZWEI"}, Project{'C', 12, "ZWOELF"}));
    for (const Project& project : projectsOn('C')) {
        // `projwrite` stores the choice for later processes; the running one keeps its directory
        // until `startNewProcess`.
        const std::string running = project::projectDirectory();
        ASSERT_TRUE(projwrite(project.drive, project.number));
        EXPECT_EQ(project::projectDirectory(), running);
        startNewProcess();
        EXPECT_EQ(files::Chaiprj(), "C:\\" + project.name + "\\");
    }
}

TEST_F(SetUpTest, NothingThatExistsIsOverwritten) {
    addPosition("S 1", "K.517", "");
    Sstapcom({.positionNumber = 7});
    EXPECT_FALSE(createWorkFiles());
    EXPECT_EQ(createProject('C', 1, "NEU"), std::errc::file_exists);
    // Number 2 is free, so only the name can be refused: it is compared without regard to case.
    EXPECT_EQ(createProject('C', 2, "halle"), std::errc::file_exists);
    EXPECT_EQ(Lstapcom().positionNumber, 7);
    EXPECT_EQ(plannh().positions().size(), 1u);
    EXPECT_EQ(projread().value().name, "HALLE");
}

TEST_F(SetUpTest, AProjectThatCannotBeWrittenWholeLeavesNothing) {
    const std::string catalogue = readFile("C:\\TESSORA\\cpr00000.000");
    int call = 1;
    for (;; ++call) {
        // The fault hits write number `call`. Each round fails one write later, until a creation
        // finishes before its fault is reached.
        const platform::WriteFault fault(call);
        const std::error_code error = createProject('C', 2, "ZWEI");
        if (!fault.struck())
            break;
        SCOPED_TRACE(call);
        EXPECT_EQ(error, std::errc::no_space_on_device);
        EXPECT_FALSE(platform::directoryExists("C:\\TESSORA\\W2\\"));
        EXPECT_EQ(readFile("C:\\TESSORA\\cpr00000.000"), catalogue);
        EXPECT_THAT(projectsOn('C'), testing::ElementsAre(Project{'C', 1, "HALLE"}));
    }
    // Proves that the loop did not end early: at least ten different writes have failed.
    EXPECT_GT(call, 10);
    EXPECT_THAT(projectsOn('C'), testing::ElementsAre(Project{'C', 1, "HALLE"}, Project{'C', 2, "ZWEI"}));
}

TEST_F(SetUpTest, NameCannotLeadOutOfAFolder) {
    for (const char* name : {"", " ", "..", "A/B", "A\\B", "A\nB", "ein Name von mehr als siebenunddreissig Zeichen"})
        EXPECT_EQ(createProject('C', 2, name), std::errc::invalid_argument) << name;
}

}
}
