/*
 * Fixes the layout of the small files by which the programs of a chain pass on their state, and
 * what reading makes of damaged ones. Some tests encode and decode in memory; those on
 * HandOverTest go through files and also cover the preparing of a position's work files. Damage is
 * met in different ways: the chain state keeps what came before it, Arbi is refused when cut
 * short, and the last position falls back to its defaults and is written anew.
 */
#include "platform/drives.h"
#include "project/chain/batch_list.h"
#include "project/chain/chain_state.h"
#include "project/chain/project_files.h"
#include "project/chain/registers.h"
#include "project/position/description.h"
#include "project/position/work_files.h"
#include "support/project.h"

namespace project {
namespace {

using namespace std::string_literals;
using HandOverTest = support::ProjectTest;

// Fills values of several types and leaves the others at their defaults, so a value that lands on
// a wrong line shows up in the comparison.
ChainState sampleState() {
    ChainState state{.menuState = MenuState::PrintInput, .positionNumber = 12, .positionName = "S 1"};
    state.print.chainInteger = 123456;
    state.print.controls[1] = -1;
    state.print.reals = {1.5f, 0, -2.25f};
    state.print.singles[8] = 7;
    state.print.chooseOutput(files::OutputMode::None);
    return state;
}

TEST(ChainState, HasItsValuesOnTheFamilysLines) {
    ChainState state = sampleState();
    state.print.controls[8] = 9;
    const std::string bytes = encode(state);
    const std::vector<std::string_view> lines = base::splitLines(bytes);
    ASSERT_EQ(lines.size(), 43u);
    const std::pair<int, const char*> expected[] = {
        {1, "    123456    "},    {2, "-1            "},  {4, "2             "},  {9, "0             "},
        {22, "5             "},   {25, "12            "}, {27, "0             "}, {33, " -2.250       "},
        {34, "S 1             "}, {43, "7             "}};
    for (const auto& [line, text] : expected)
        EXPECT_EQ(lines[line - 1], text) << line;
    EXPECT_EQ(decodeChainState(bytes), sampleState());
}

TEST(ChainState, KeepsTheDefaultsFromTheFirstBadLineOn) {
    const std::string first25Lines = encode(sampleState()).substr(0, 25 * 15);
    for (const std::string& bytes : {first25Lines, first25Lines + "kaputt\r\n0\r\n"}) {
        const ChainState state = decodeChainState(bytes);
        EXPECT_EQ(state.positionNumber, 12);
        EXPECT_EQ(state.print.switches, ChainState{}.print.switches);
        EXPECT_TRUE(state.positionName.isBlank());
    }
    EXPECT_EQ(decodeChainState(""), ChainState{});
}

TEST(Arbi, CarriesControlBytesAndIsRefusedWhenShort) {
    // The suffix s keeps the text whole; without it the string would end at the first \0.
    CurrentPosition position{{.name = "S 1", .code = "K.517", .text3 = "\r\0\3\0"s}};
    position.number = 12;
    position.directory = "D:\\TESSORA\\W12\\D1\\";
    position.control(Control::Interrupted) = 1;
    position.text1 = "bis\tda";
    const std::string bytes = encodeArbi(position);
    EXPECT_EQ(base::splitLines(bytes).at(9), "dat0012.001   ");
    EXPECT_EQ(base::splitLines(bytes).at(16), "dat0012.      ");

    const CurrentPosition read = decodeArbi(bytes).value();
    EXPECT_EQ(read.text3.view(), position.text3.view());
    // The two texts are treated differently: text3 comes back with its control bytes, while text1
    // ends at the tab and is filled with blanks to 49 characters and a closing full stop.
    EXPECT_EQ(read.text1.view(), base::padded("bis", 49) + ".");
    EXPECT_EQ(read.filePath(kind::list), "D:\\TESSORA\\W12\\D1\\dat0012.003");
    EXPECT_TRUE(read.isInterrupted());
    // Tries each length from nothing up to the start of "D1\", so no cut within that stretch may
    // pass for a complete position.
    for (std::size_t size = 0; size <= bytes.find("D1\\"); ++size)
        EXPECT_FALSE(decodeArbi(bytes.substr(0, size))) << size;
}

TEST(ProjectControl, IsWrittenLeftAlignedAndSurvivesDamage) {
    const ProjectControl control{12, {0, 5, 300}, 7};
    // Each number stands left-aligned in five columns on a line of its own, the three of the group
    // between the first and the last.
    EXPECT_EQ(Ssteun(control), "12   \n0    \n5    \n300  \n7    \n");
    EXPECT_EQ(Lsteun(Ssteun(control)), control);
    // A page count that is missing, unreadable, negative or zero is replaced by 10.
    for (const char* damaged : {"", "x", "-3", "0"})
        EXPECT_EQ(Lsteun(damaged).pageCount, 10) << damaged;
}

TEST_F(HandOverTest, DamagedLastPositionIsReplaced) {
    const LastPosition last{7, "S 7", "a", "b", "K.517"};
    ASSERT_TRUE(Slposn(last));
    EXPECT_EQ(Llposn(), last);
    const std::string path = base::concat(projectDirectory, "LPOSN");
    // Holds two of the five lines. Reading it gives the defaults and also writes the file again,
    // as the five lines counted below show.
    writeFile(path, "7\r\nS 7\r\n");
    EXPECT_EQ(Llposn(), LastPosition{});
    EXPECT_EQ(base::splitLines(readFile(path)).size(), 5u);
}

TEST_F(HandOverTest, RegistersAreAddressedByTheProgramNumber) {
    writeVersion("K.517", {"9.99z", "01.01.2030"});
    // The record is found by the number of the program less 65: 517 gives record 452 and 603 gives
    // 538. A version record has 15 bytes, five for the version and ten for the date; a name record
    // has 58, with the text beginning at byte 12.
    EXPECT_EQ(readFile("versv").substr(452 * 15, 15), "9.99z01.01.2030");
    EXPECT_EQ(readFile("pronamew").substr(538 * 58 + 12, 27), "K603        FUNDAMENTBALKEN");
    for (const char* unknown : {"K.abc", "K.001", "K.300", "K.999"})
        EXPECT_EQ(Pronsl(unknown), "") << unknown;
}

TEST_F(HandOverTest, DescriptionIsFilledUpAndCleaned) {
    // The nul inside the second line becomes a blank, and the closing \x1A must not turn into a
    // line of its own. Lines that the file lacks stay blank.
    writeFile("arb0", "eins\r\nzw\0ei\r\n\x1A"s);
    Description expected;
    expected[1] = "eins";
    expected[2] = "zw ei";
    EXPECT_EQ(Dat0rd(), expected);
}

TEST_F(HandOverTest, UnlistedChainsKeepTheirStateApartAndListNothing) {
    ChainState printed = sampleState();
    printed.print.chooseOutput(files::OutputMode::Print);
    Sstapcom(printed);
    const std::string stored = readFile("STAPCOM");
    ChainState announced = sampleState();
    // A name with a nul and a byte above 127 in it, to show that it comes back unchanged.
    announced.positionName = "S \x81\0 2"s;
    {
        // While this object lives, the state is written to and read from another place. It begins
        // as a copy of the stored state with the output set to none; STAPCOM keeps its bytes, and
        // its state is back once the object is gone.
        const UnlistedChains unlisted;
        EXPECT_EQ(Lstapcom(), sampleState()) << "as if the output had been chosen as none";
        Sstapcom(announced);
        EXPECT_EQ(Lstapcom(), announced);
        EXPECT_EQ(readFile("STAPCOM"), stored);
    }
    EXPECT_EQ(Lstapcom(), printed);
}

TEST_F(HandOverTest, BatchProgramPreparesAPositionWithoutAScreen) {
    const int number = addPosition("B 1", "K.603", "Balken");
    // A work file left by another position has to disappear, or the new position would take it for
    // its own.
    writeFile("arb16", "des Vorgaengers");
    ASSERT_TRUE(prepareCalculation(*session, {number, planEntry(number)}, beamPair));
    EXPECT_EQ(readFile("arb1"), "Balken");
    EXPECT_FALSE(platform::fileExists("arb16"));
    EXPECT_EQ(readArbi().value().filePath(kind::data), positionFile(number, kind::data));
}

TEST_F(HandOverTest, AWorkFileThatHoldsThePositionsBytesAlreadyIsNotWrittenAgain) {
    const int number = addPosition("B 1", "K.603", "Balken");
    const CurrentPosition position = positionOf({number, planEntry(number)}, "");
    writeFile("arb1", "Balken");
    {
        // Makes the first write fail. As the work file already has the right bytes, no write may
        // be tried, so the fault must not have struck.
        const platform::WriteFault fault(1);
        EXPECT_FALSE(Datu(position, kind::data, Copy::ToWorkFile));
        EXPECT_FALSE(fault.struck());
    }
    writeFile("arb1", "ein anderer Balken");
    // A false result means success, as the changed content of arb1 shows: with other bytes in the
    // work file the copy is really made.
    EXPECT_FALSE(Datu(position, kind::data, Copy::ToWorkFile));
    EXPECT_EQ(readFile("arb1"), "Balken");
}

}
}
