/*
 * Fills the example project to its last slot with copies of S2's data, then lets one scripted
 * input run open P200 and ask for P201, which must be refused without ending the program in error.
 */
#include "system/example_project.h"

#include "project/installation/program_pairs.h"

namespace {

using FullProject = ExampleProjectTest;

TEST_F(FullProject, TheLastOfTwoHundredPositionsOpensAndOneMoreIsRefused) {
    const std::string data = readFile(positionFile(S2, project::kind::data));
    // F2 is 6, so P7 to P200 are added, and each must get the very next number.
    for (int slot = F2 + 1; slot <= 200; ++slot)
        ASSERT_EQ(addPosition("P" + std::to_string(slot), project::columnPair.code, data), slot);

    const Outcome outcome = run([] { return inputOf(S2, std::nullopt); }, R"(
        2{Enter}P20*{Enter}{Expect P200}P200{Enter}{Enter}{Enter}{PgDn}{Enter}{Expect Eingabe ändern}8{Enter}
        1{Enter}P201{Enter}{Esc}{Esc})");
    EXPECT_TRUE(outcome.status == 0 && !outcome.waitsForInput);
    EXPECT_THAT(outcome.messages, testing::HasSubstr("kein Platz mehr frei"));
    EXPECT_EQ(project::plannh().positions().size(), 200u);
    EXPECT_FALSE(project::plannh().find("P201"));
}

}
