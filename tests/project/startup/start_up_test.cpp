/*
 * Checks program start through Inialr: office settings in tesorarz.ini, the chain from input to
 * calculation program, and project files that are garbled or missing. Each test prepares the files
 * first, then starts one or more programs and reads the outcome from the session, the window title
 * or the messages. Settings pass from one start to the next through the files.
 */
#include "project/startup/start_up.h"

#include "platform/drives.h"
#include "platform/ini.h"
#include "project/chain/print_control.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace project {
namespace {

using testing::HasSubstr;

class StartUpTest : public support::ProjectTest {
protected:
    static void setOffice(std::string_view key, std::string_view value) {
        platform::IniFile settings("tesorarz.ini");
        settings.set("Bueroname", key, value);
        EXPECT_FALSE(settings.save());
    }

    // Each start counts as a new process, while files written before it stay. `running` ends with
    // this method, so the checks see what the session keeps.
    static void start(const ProgramIdentity& identity) {
        startNewProcess();
        const RunningProgram running = Inialr(*session, identity);
    }
};

TEST_F(StartUpTest, CalculationProgramShowsTheVersionOfItsInputProgram) {
    // JA shows V6.22a with its letter, NEIN cuts it to V6.22.
    for (const auto& [letterWanted, version] : {std::pair{"JA", "  V6.22a"}, {"NEIN", "  V6.22"}}) {
        setOffice("PrintVersionsBuchstabe", letterWanted);
        start(inputProgram(beamPair));
        EXPECT_FALSE(session->program.continuesChain);
        start(calculationProgram(beamPair));
        EXPECT_TRUE(session->program.continuesChain);
        EXPECT_THAT(host.window()->title, testing::EndsWith(base::concat(beamPair.title, version)));
    }
}

TEST_F(StartUpTest, FootersAreCentred) {
    setOffice("Fuss1", std::string(79, 'a'));
    setOffice("Fuss2", "zehn Stück"_cp);
    setOffice("Fuss3", "drei");
    start(inputProgram(columnPair));
    EXPECT_EQ(session->program.footers[0].trimmed(), std::string(79, 'a'));
    EXPECT_EQ(session->program.footers[1].trimmed(), base::concat(base::blanks(33), "zehn Stück"_cp));

    // Fuss3 is still set from above, so the blank third footer shows that Fuss_N displaces it.
    setOffice("Fuss_N", "Kunde");
    start(inputProgram(columnPair));
    EXPECT_EQ(base::trim(session->program.footers[1]), "Kunde");
    EXPECT_TRUE(session->program.footers[2].isBlank());
}

TEST_F(StartUpTest, GarbledFilesGiveTheirDefaults) {
    for (const char* path :
         {"STAPCOM", "versv", "pronamew", "C:\\TESSORA\\W1\\D1\\steuern", "C:\\TESSORA\\W1\\D1\\LPOSN"})
        writeFile(path, "\xFF\x01 kaputt");
    start(inputProgram(beamPair));
    EXPECT_EQ(session->program.request, MenuState::Modify);
    EXPECT_EQ(Drupar().outputMode(), files::OutputMode::Screen);
    EXPECT_EQ(messageTexts(), "");
}

TEST_F(StartUpTest, MissingFileEndsTheProgramUnlessItIsNotNeeded) {
    platform::removeFiles(base::concat(projectDirectory, "steuern"));
    ProgramIdentity identity = inputProgram(columnPair);
    EXPECT_EQ(endOf([&] { start(identity); }).status, platform::failureStatus);
    EXPECT_THAT(messageTexts(), HasSubstr("steuern"));
    // The file is still missing; with ChainOnly the same start has to return normally.
    identity.handOver = HandOver::ChainOnly;
    start(identity);
}

}
}
