#pragma once

#include "beam/input/chapters.h"
#include "support/project.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

namespace beam {

/// Runs the whole input program on the headless host.
class BeamProgramTest : public support::ProjectTest {
protected:
    /// From the main menu to the chapter menu of a new position, or of a stored one.
    static std::string create(std::string_view name);
    static std::string modify(std::string_view name);

    /// Starts the program as a new process and plays the script, which must end it.
    platform::ProgramEnd run(std::string_view script = {}, std::optional<std::string_view> argument = std::nullopt);

    /// Scripts `keys` over and over until the screen shows `goal`, and then `rest`. Nothing may be scripted after it.
    void repeatUntil(std::string keys, std::string goal, std::string rest);

    static int store(std::string_view name, const Model& model);
    static std::string dataOf(int position);
    static Model modelOf(int position);

    /// Writes a bind file that gives these loads the fixed value 100 times their number.
    static void bindLoads(std::string_view file, std::initializer_list<int> loadNumbers);

    /// Called at each repetition of `repeatUntil`.
    std::function<void()> atEachRepetition = [] {};

private:
    int repetitions_ = 0;
};

/// Runs single chapters on a model of the test's own.
class BeamChapterTest : public BeamProgramTest {
protected:
    BeamChapterTest();

    /// Plays the script, which must be used up when the routine returns.
    InputEnd edit(const std::function<InputEnd(Model&)>& routine, std::string_view script);
    /// The same for a routine that notes in the session's program which chapter it runs.
    InputEnd edit(InputEnd (*routine)(project::Session&, Model&), std::string_view script);

    /// The loads chapter, with the bindings of the test's session.
    static InputEnd editLoads(Model& model) { return Lasten(model, *session); }

    Model model;
};

/// One value of each entry.
template <typename Entry, typename Value>
std::vector<Value> column(const std::vector<Entry>& entries, Value Entry::*member) {
    std::vector<Value> values;
    for (const Entry& entry : entries)
        values.push_back(entry.*member);
    return values;
}

/// `keys`, `count` times.
std::string times(int count, std::string_view keys);

}
