/*
 * Runs a one-field input program on top of the library, so that tests can play keystrokes against
 * its menu, saving and chaining. `run` starts a fresh session and `mainLoop` alternates between
 * the menu and the input field. The loop has no exit of its own: it ends when a call inside it
 * ends the program, which `endOf` turns into a result. ARB1 carries the model between the menu,
 * the field and the save.
 */
#include "project/input_program.h"

#include "files/opener.h"
#include "mask/fields/text_field.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "project/chain/chain.h"
#include "project/menu/main_menu.h"
#include "project/position/save.h"

namespace project {
namespace {

using mask::FieldExit;

void writeModel(std::string_view model) {
    files::writeFile(files::Directory::Work, "ARB1", base::trimRight(model));
}

FieldExit input(ProgramState& program, MenuState state, std::string& model) {
    model = state == MenuState::NewInput ? "neu"
                                         : files::Openan(files::Directory::Work, "ARB1", files::Open::Existing).bytes();
    // A temporary save records this number in the plan entry, where a menu test looks for chapter
    // 4.
    program.chapter = 4;
    mask::Eas();
    mask::Fnw({3, 3}, "Eingabe");
    const FieldExit exit = mask::Alfein({.cell = {3, 12}, .width = 30}, mask::FieldMode::Edit, model);
    // Other exits leave ARB1 as it was; the edited text is then only in `model`, from where
    // `hooks.save` can still write it.
    if (exit == FieldExit::Enter)
        writeModel(model);
    return exit;
}

}

std::string InputProgramTest::create(std::string_view name) {
    return base::concat("1{Enter}", name, "{Enter}{Enter}{PgDn}{Enter}{Expect Eingabe}");
}

std::string InputProgramTest::modify(std::string_view name) {
    return base::concat("2{Enter}", name, "{Enter}{Enter}{Enter}{PgDn}{Enter}{Expect Eingabe}");
}

platform::ProgramEnd InputProgramTest::run(std::string_view script, std::optional<std::string_view> argument) {
    session.emplace();
    host.play(script);
    const platform::ProgramEnd end = endOf([&] { mainLoop(argument); });
    // Steps left over mean that the program ended before the script did; the messages help to see
    // why.
    EXPECT_EQ(host.stepsLeft(), 0u) << messageTexts();
    return end;
}

bool InputProgramTest::Hooks::Ippa(Session& session) {
    return save ? trySaving(session.program, save) : ProgramHooks::Ippa(session);
}

bool InputProgramTest::Hooks::Sdatena(Session& session) {
    return saver ? saver() : ProgramHooks::Sdatena(session);
}

void InputProgramTest::mainLoop(std::optional<std::string_view> argument) {
    std::string model;
    // As the programs' own: a file that cannot be written fails the save, which the user is told.
    hooks.save = [this, &model] {
        // ARB1 must be written first, since the temporary save is skipped when that fails.
        return files::storeFile(files::Directory::Work, "ARB1", base::trimRight(model)) &&
               Pabspr(*session, Save::Temporary);
    };
    const RunningProgram running = Inialr(*session, identity, argument);
    for (FieldExit exit = FieldExit::Enter;;) {
        const MenuState state =
            states.emplace_back(argument ? Modifi(*session, *argument, exit) : Mask(*session, exit));
        if (state != MenuState::NewInput && state != MenuState::Modify)
            Chai30(*session, toManager);
        firstChapter();
        exit = input(session->program, state, model);
        // With an argument, a successful save leaves the program; a failed one goes back to
        // `Modifi` with the input kept in ARB1.
        if (exit == FieldExit::Enter && Pabspr(*session) && argument)
            Chai30(*session, toManager);
    }
}

void InputProgramTest::markCalculated(int number) {
    PlanEntry entry = planEntry(number);
    entry.setFile(kind::list, true);
    setPlanEntry(number, entry);
    writeFile(positionFile(number, kind::list), "Ergebnisse");
}

std::vector<std::string> InputProgramTest::positionNames() {
    std::vector<std::string> names;
    for (const ListedPosition& position : plannh().positions())
        names.push_back(position.entry.name.trimmed());
    return names;
}

std::string InputProgramTest::dataOf(int number) {
    return readFile(positionFile(number, kind::data));
}

}
