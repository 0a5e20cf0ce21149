/*
 * Checks how a program hands over to the next one. Chai30 turns a command word and its context
 * into a program call and ends the running program; nextAfter catches that end through endOf and
 * returns the call, or nothing if no program follows. Chaiprj is checked by itself for the project
 * name that it finds in the drive's catalogue.
 */
#include "files/chain.h"

#include "files/list_control.h"
#include "files/opener.h"
#include "files/session_files.h"
#include "support/installation.h"

namespace {

using namespace files;
using platform::ProgramCall;

class Chain : public support::InstallationTest {
protected:
    files::SessionFiles session;
    Chain() {
        Pfadset(Directory::Project, "C:\\TESSORA\\W1\\D1\\");
        // W12 stands before W1, so comparing just the beginning would give W1 the name LAGER. The
        // blanks after HALLE 2 have to be dropped.
        writeFile("C:\\TESSORA\\cpr00000.000", "$NAME:             LAGER\n$PFAD:             W12\\\n"
                                               "$NAME:             HALLE 2  \n$PFAD:             W1\\\n");
    }

    static std::optional<ProgramCall> nextAfter(std::string_view word, bool directPrint = false,
                                                OutputMode outputMode = OutputMode::Print) {
        const platform::ProgramEnd end = endOf([&] {
            Chai30(word, [&] { return ChainContext{"K517        ", "POS 1           ", directPrint, outputMode}; });
        });
        EXPECT_EQ(end.status, 0);
        return end.next;
    }
};

TEST_F(Chain, TheWordChoosesTheNextProgram) {
    for (const char* word : {"ENDE ", "START", " RALK2", ""})
        EXPECT_EQ(nextAfter(word), std::nullopt) << word;
    EXPECT_EQ(nextAfter("REVADE      "), (ProgramCall{"REVADE"}));
    EXPECT_EQ(nextAfter("BIBV"), (ProgramCall{"RZMAN.EXE", {"/s", "K517"}}));
}

TEST_F(Chain, TheListOutputGetsProjectAndPositionAsArgumentsOfTheirOwn) {
    // Here /p goes with OutputMode::Print, and /s with directPrint switched off. HALLE 2 has to
    // stay one argument in spite of its blank.
    EXPECT_EQ(nextAfter("AUSG"),
              (ProgramCall{"Zurn32.exe", {"/p", "/s", "K517", "/prj", "C:\\HALLE 2", "/pos", "POS 1"}}));
    EXPECT_EQ(nextAfter("AUSG", true, OutputMode::Screen),
              (ProgramCall{"Zurn32.exe", {"/prj", "C:\\HALLE 2", "/pos", "POS 1"}}));
    EXPECT_EQ(nextAfter("AUSGQW", false, OutputMode::Screen),
              (ProgramCall{"Zurn32.exe", {"/s", "K517", "/prj", "c:\\tessora", "/pos", "druck.lst"}}));
}

TEST_F(Chain, AProjectThatTheCatalogueLacksDoesNotGetAnothersName) {
    Pfadset(Directory::Project, "C:\\TESSORA\\W12\\D1\\");
    EXPECT_EQ(Chaiprj(), "C:\\LAGER\\");
    Pfadset(Directory::Project, "C:\\TESSORA\\W3\\D1\\");
    EXPECT_EQ(Chaiprj(), "C:\\W3\\");
    // W2 has no name to be found on D:, so its directory name stands in, as for W3 above.
    Pfadset(Directory::Project, "D:\\TESSORA\\W2\\D1\\");
    EXPECT_EQ(Chaiprj(), "D:\\W2\\") << "a drive without a catalogue";
}

TEST_F(Chain, AnOpenListIsCompleteForTheNextProgram) {
    beginList(Openan(Directory::Current, "list", Open::OrCreate));
    // The test does not close the list. Chai30 has to do so, or the line would be missing when the
    // next program reads the file.
    printList().writeLine("last line");
    nextAfter("AUSG");
    EXPECT_EQ(readFile("list"), "last line\n");
}

}
