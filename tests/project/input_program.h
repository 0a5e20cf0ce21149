#pragma once

#include "platform/process.h"
#include "project/startup/start_up.h"
#include "support/project.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace project {

/// Runs the smallest program that the library can serve. Its model is one line of text, its input one field that is
/// labelled "Eingabe", and its main loop that of the real input programs.
class InputProgramTest : public support::ProjectTest {
protected:
    /// From the main menu through the description into the input of a new position, or of a stored one.
    static std::string create(std::string_view name);
    static std::string modify(std::string_view name);

    /// Starts the program as a new process, and plays the whole script, which must end it.
    platform::ProgramEnd run(std::string_view script, std::optional<std::string_view> argument = std::nullopt);

    void mainLoop(std::optional<std::string_view> argument);

    /// Makes the saved position look as a calculation leaves it.
    static void markCalculated(int number);

    static std::vector<std::string> positionNames();
    static std::string dataOf(int number);

    /// The program's own save in the middle of an input, and a saver that a test may give it.
    class Hooks : public ProgramHooks {
    public:
        bool Ippa(Session& session) override;
        bool Sdatena(Session& session) override;

        std::function<bool()> save;
        /// Empty: the library's.
        std::function<bool()> saver;
    };

    Hooks hooks;
    ProgramIdentity identity = inputProgram(columnPair, &hooks);
    /// Runs before the input's field.
    std::function<void()> firstChapter = [] {};
    /// What `Mask` or `Modifi` have answered.
    std::vector<MenuState> states;
};

}
