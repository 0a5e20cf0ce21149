/*
 * Gives each test the installed example project with its positions already calculated, and runs
 * the column and beam programs on it within the test's own process. A test prepares a position
 * with handOver, then passes the program's call to run, which plays the user's script and turns
 * the way the program ended into an Outcome. snapshot and restore keep the bytes of the files, so
 * one calculated project can serve again after a program has changed it. The session is shared by
 * these steps, and run makes it anew before and after the program.
 */
#include "system/example_project.h"

#include "beam/input/program.h"
#include "beam/results/program.h"
#include "column/input/program.h"
#include "column/results/program.h"
#include "files/path_table.h"
#include "platform/real_file.h"
#include "project/chain/batch_list.h"
#include "project/chain/chain_state.h"
#include "support/child_process.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A fatal assertion needs a function that returns void, so the constructor cannot make it itself.
// It ends this helper alone, and the constructor goes on.
void rzman(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), support::programPath("rzman"));
    const support::ProcessResult result = support::ChildProcess(arguments).finish();
    ASSERT_EQ(result.status, 0) << result.output;
}

}

ExampleProjectTest::ExampleProjectTest() {
    fs::remove_all(installation.folder() + "/C");
    rzman({"--init", "--examples"});
    rzman({"--calculate", "S1", "S2", "S3", "S4", "F1", "F2"});
    startNewProcess();
}

ExampleProjectTest::Snapshot ExampleProjectTest::snapshot() const {
    Snapshot files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(installation.folder() + "/C")) {
        if (entry.is_regular_file())
            files[entry.path()] = platform::readRealFile(entry.path()).value();
    }
    return files;
}

void ExampleProjectTest::restore(const Snapshot& files) const {
    Snapshot present = snapshot();
    for (const auto& [path, bytes] : files) {
        // Each wanted file is taken out of present, so what is left there at the end was added
        // after the snapshot and is removed. Files with unchanged bytes are not written again.
        const auto found = present.extract(path);
        if (!found || found.mapped() != bytes) {
            ASSERT_FALSE(platform::replaceRealFile(path, bytes, platform::Durability::Scratch));
        }
    }
    for (const auto& [added, bytes] : present)
        fs::remove(added);
    startNewProcess();
}

void ExampleProjectTest::handOver(int slot) {
    project::ChainState state;
    state.print.chooseOutput(files::OutputMode::None);
    project::Sstapcom(state);
    const project::PlanEntry entry = planEntry(slot);
    project::writeBatchList(std::vector<project::BatchEntry>{{entry.name, entry.code, slot}});
    ASSERT_TRUE(project::prepareCalculation(*session, {slot, entry}, *project::findProgramPair(entry.code)));
}

int ExampleProjectTest::calculationOf(int slot) {
    if (isColumn(slot))
        column::Ralk2(*session);
    beam::Mivo2mw(*session);
}

int ExampleProjectTest::inputOf(int slot, std::optional<std::string> name) {
    if (isColumn(slot))
        column::input::Ralk1(*session, name ? std::vector{*name} : std::vector<std::string>());
    beam::Mivomw(*session, name);
}

ExampleProjectTest::Outcome ExampleProjectTest::run(const std::function<int()>& program, std::string_view script) {
    platform::HeadlessHost user;
    user.beQuiet();
    user.setClock({2026, 12, 21, 14, 5, 9});
    user.affirmQuestions(affirmations);
    user.play(script);
    const platform::HostScope scope(user);
    session.emplace();

    Outcome outcome;
    try {
        outcome.status = program();
    } catch (const platform::ProgramEnd& end) {
        outcome.status = end.status;
    } catch (const platform::ScriptEnded&) {
        // The script ran out while the program still wanted input, so there is no exit status to
        // take over.
        outcome.waitsForInput = true;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "uncaught: " << base::toUtf8(error.what()) << '\n' << user.screen().toUtf8();
    }
    // Nothing that the program left in the session may reach the next step; the project directory
    // is then set again.
    session.emplace();
    files::Pfadset(files::Directory::Project, projectDirectory);
    outcome.toldUser = !user.messages().empty() || !user.dialogs().empty();
    for (const platform::Message& message : user.messages())
        outcome.messages += base::toUtf8(message.text) + '\n';
    outcome.stepsLeft = user.stepsLeft();
    return outcome;
}

// A variable whose text gives no integer yields the standard.
int ExampleProjectTest::setting(const char* variable, int standard) {
    return base::parseInteger(platform::environmentValue(variable).value_or("")).value_or(standard);
}
