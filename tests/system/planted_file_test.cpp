// A colleague who can write the shared project folder plants a link to a file of the user's, or a FIFO, a device or a
// folder, in place of a file that a program reads or writes. Each round follows from its seed alone, so a long run is
//
//     TESSORA_FIRST_SEED=1000 TESSORA_ROUNDS=5000 build/tests/test_system --gtest_filter='*PlantedFile*'

#include "system/example_project.h"

#include "base/format.h"
#include "family/list_output/program.h"
#include "platform/drives.h"
#include "platform/real_file.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace kind = project::kind;

constexpr std::string_view saveAtOnce = "8{Enter}";
/// Far more than any of the programs needs here.
constexpr unsigned longestRun = 30;

class PlantedFile : public ExampleProjectTest {
protected:
    enum class Plant { LinkToFile, LinkToMissing, LinkToFolder, Fifo, Folder };
    enum class Program { Save, Calculation, ListOutput };

    PlantedFile() {
        // A save that cannot succeed asks again whether to try once more, as long as the user says yes.
        affirmations = 10;
        fs::create_directories(outside());
        EXPECT_FALSE(platform::replaceRealFile(outside() + "/.profile", profile));
    }

    ~PlantedFile() override { affirmations = std::numeric_limits<int>::max(); }

    std::string outside() const { return installation.folder() + "/home-of-anna"; }

    /// The files that a save, a calculation or the list output reads or writes, and those read at start-up.
    std::vector<std::string> pathsOf(int slot) const {
        std::vector<std::string> paths;
        for (const int fileKind : {kind::description, kind::data, kind::companion, kind::list, kind::reactionText,
                                   kind::bindings, kind::reactions, 101})
            paths.push_back(platform::realPath(positionFile(slot, fileKind)).value());
        for (const char* name : {"PLANN", "POSITN", "LPOSN", "steuern", "..\\$.NAM", "..\\..\\cpr00000.000"})
            paths.push_back(platform::realPath(base::concat(projectDirectory, name)).value());
        for (const char* name : {"STAPCOM", "STAP", "arbi", "versv", "RECHNEN", "bconf", "ARB1", "ARB2", "arb16",
                                 "arb17", "arb0", "..\\HORZ.MSK"})
            paths.push_back(platform::realPath(name).value());
        paths.push_back(installation.folder() + "/ini/tessora.ini");
        return paths;
    }

    void plant(Plant plant, const std::string& path) const {
        fs::remove_all(path);
        switch (plant) {
        case Plant::LinkToFile: fs::create_symlink(outside() + "/.profile", path); break;
        case Plant::LinkToMissing: fs::create_symlink(outside() + "/new", path); break;
        case Plant::LinkToFolder: fs::create_directory_symlink(outside(), path); break;
        case Plant::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); break;
        case Plant::Folder: fs::create_directory(path); break;
        }
    }

    /// Runs the program in a process of its own, which is killed when it hangs. Gives whether it ended by itself and
    /// either succeeded or told the user why not.
    static bool endsExplained(int slot, const std::string& name, Program program) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(longestRun);
            try {
                const Outcome outcome = runProgram(slot, name, program);
                ::_exit(outcome.status == 0 || outcome.toldUser ? 0 : 1);
            } catch (...) {
                ::_exit(2);
            }
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "hangs";
        EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) != SIGALRM) << "crashes";
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static Outcome runProgram(int slot, const std::string& name, Program program) {
        switch (program) {
        case Program::Save: return run([&] { return inputOf(slot, name); }, saveAtOnce);
        case Program::Calculation: return run([slot] { return calculationOf(slot); });
        case Program::ListOutput: {
            const std::vector<std::string> arguments{"/prj", "C:\\Beispiele", "/pos", name};
            return run([&] { return family::list_output::Zurn32(arguments); });
        }
        }
        return {};
    }

    void expectOutsideUntouched() const {
        EXPECT_EQ(platform::readRealFile(outside() + "/.profile"), profile);
        EXPECT_EQ(std::distance(fs::directory_iterator(outside()), {}), 1);
    }

    static constexpr std::string_view profile = "export PATH=$HOME/bin:$PATH\n";
};

TEST_F(PlantedFile, NeitherLeadsAProgramOutOfTheInstallationNorHoldsItUp) {
    const Snapshot original = snapshot();
    const int first = setting("TESSORA_FIRST_SEED", 1);
    const int rounds = setting("TESSORA_ROUNDS", 40);
    for (int seed = first; seed < first + rounds; ++seed) {
        std::mt19937 dice(seed);
        const int slot = S1 + static_cast<int>(dice() % F2);
        const auto program = static_cast<Program>(dice() % 3);
        const auto planted = static_cast<Plant>(dice() % 5);
        const std::vector<std::string> paths = pathsOf(slot);
        const std::string path = paths[dice() % paths.size()];
        const std::string name = planEntry(slot).name.trimmed();
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << path << ", plant " << static_cast<int>(planted)
                                        << ", program " << static_cast<int>(program));
        if (program != Program::Save)
            handOver(slot);
        plant(planted, path);

        EXPECT_TRUE(endsExplained(slot, name, program));
        expectOutsideUntouched();
        fs::remove_all(path);
        restore(original);
    }
    std::printf("%d planted files\n", rounds);
}

}
