/*
 * Leads an input program to its position, either through the main menu (Mask) or straight from a
 * given name (Modifi). Both close the position at hand, open another or hand over to another
 * program, and report the outcome through the program's menuState, which the dialogues and helpers
 * read and change on the way. In Mask, an entry that returns false brings the menu back, and one
 * that returns true ends the loop. Modifi has no menu to fall back on, so there a failure or a
 * refusal ends the program.
 */
#include "project/menu/main_menu.h"

#include "family/services/messages.h"
#include "family/services/position_lock.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "mask/tables/mask_file.h"
#include "mask/window/window.h"
#include "platform/drives.h"
#include "platform/process.h"
#include "project/chain/chain.h"
#include "project/chain/print_control.h"
#include "project/installation/projects.h"
#include "project/menu/batch_mask.h"
#include "project/menu/description_editor.h"
#include "project/menu/masks.h"
#include "project/menu/position_dialogues.h"
#include "project/menu/project_dialogs.h"
#include "project/position/opening.h"
#include "project/position/save.h"
#include "project/session/session.h"
#include "project/startup/start_up.h"

#include <tuple>
#include <utility>

namespace project {
namespace {

using mask::FieldExit;

// The order is that of the menu's choices 1 to 4. renameCalculateEntry also counts on the
// calculate entry being the third.
constexpr std::array menuEntries{MenuState::NewInput, MenuState::Modify, MenuState::Calculate, MenuState::Output};

std::string planListPath() {
    return base::concat(projectDirectory(), planListName);
}

bool takesInput(MenuState state) {
    return state == MenuState::NewInput || state == MenuState::Continue || state == MenuState::Modify;
}

/// Hands the state to the main program.
MenuState answer(ProgramState& program, MenuState state) {
    program.menuState = state;
    // Mask and Modifi switch this off when they begin. Here it comes on again if an input follows,
    // and stays off for the input listing and the choices beyond the menu.
    mask::menusave(takesInput(state));
    return state;
}

void drawMainMenu(const ProgramState& program) {
    mask::Eas();
    showMask(program, MenuMask::MainMenu);
    // Must follow showMask directly, since the place is read from the parameters of the mask that
    // is current.
    const mask::Cell projectLine = MainMenuMask::ofCurrentMask().projectLine;
    const std::optional<Project> project = projname(projectDirectory());
    mask::Fnw(projectLine.right(10), projectDirectory().substr(0, 1));
    mask::Fnw(projectLine.right(31), base::padded(project ? project->name : "", longestProjectName));
    mask::showStatus("");
    for (int row = 21; const auto& footer : program.footers)
        mask::Fnw({row++, 3}, footer.view().substr(0, footerWidth));
}

/// The series programs calculate series, and say so.
void renameCalculateEntry(const ProgramState& program, mask::SelectionList& list) {
    // The first allowed code stands for the whole program. The size is checked because the list
    // comes from the mask file and may be shorter.
    const ProgramCode& code = program.allowedCodes.at(0);
    if (isSeriesCode(code) && list.entries.size() >= 3) {
        const std::string_view text = code == sectionSeriesCode ? " Querschnittsreihen" : " Mattenreihen";
        list.entries[2].display = base::padded(text, 26) + " 3";
    }
}

/// The project may be changed only while this field waits.
FieldExit askChoice(Session& session, int& choice) {
    mask::FieldSetup setup = mask::rdpull(1);
    if (!setup.list)
        stopProgram(session, platform::failureStatus); // The mask file is damaged, as the user has been told.
    renameCalculateEntry(session.program, *setup.list);
    // Initialisers run in the order written, so the cell is read from the list before `setup` is
    // moved away in the last one.
    const mask::NumericField field{.cell = setup.list->cell,
                                   .format = mask::NumberFormat::I(2),
                                   .limits = {1, 99},
                                   .takeOver = 1,
                                   .setup = std::move(setup)};
    setprjlock(false);
    const FieldExit exit = mask::Numein(field, mask::FieldMode::Edit, choice);
    setprjlock(true);
    return exit;
}

/// None when the user ends the program.
std::optional<MenuState> chooseFromMenu(Session& session) {
    ProgramState& program = session.program;
    program.menuState = MenuState::NewInput;
    drawMainMenu(program);
    for (;;) {
        int choice = 1;
        mask::endFocusMove();
        const FieldExit exit = askChoice(session, choice);
        // A change of project outranks the exit: whatever was chosen belonged to the old project,
        // so the plan is reloaded, the menu is drawn afresh and the question is put again. The
        // exchange also resets the flag, or the loop would reload for ever.
        if (std::exchange(program.projectChanged, false)) {
            Plrelo(session);
            drawMainMenu(program);
        } else if (exit == FieldExit::Escape) {
            return std::nullopt;
        } else if (exit == FieldExit::Enter && !family::Is_Projekt_Schreibgeschuzt(planListPath())) {
            // Choices 1 to 4 are looked up, so 3 gives Calculate; later ones are shifted by 4, so
            // 5 gives state 9. With a write-protected plan list Enter has no effect and the menu
            // stays.
            return choice <= std::ssize(menuEntries) ? menuEntries.at(choice - 1) : MenuState{choice + 4};
        }
    }
}

/// Ends the program, and so leaves the field to the manager.
[[noreturn]] void endInput(Session& session) {
    // A failed save shows in the exit status even when the user ends the program in the ordinary
    // way.
    stopProgram(session, session.program.saveFailed ? platform::failureStatus : 0);
}

[[noreturn]] void leaveProgram(Session& session) {
    // The chain files are written only if the plan list can be. Their result is ignored, because
    // the program ends either way.
    if (!platform::writeObstacle(planListPath()))
        std::ignore = writeChainFiles(session, session.program.programs.at(0), session.position.text2);
    endInput(session);
}

/// A calculated position goes to the list output. True for any other, whose input the program is to list.
bool prepareOutput(Session& session) {
    if (!outputDialogue(session))
        return false;
    ProgramState& program = session.program;
    const bool calculated = session.position.isCalculated();
    // This replaces the Output state that runEntry has set, so that Mask answers with PrintInput
    // for a position without results.
    program.menuState = calculated ? MenuState::Output : MenuState::PrintInput;
    program.chainIntegers = {1, 1};
    chooseOutput(session, files::OutputMode::Screen);
    // The state, the integers and the output mode are set before this call, which gets the session
    // with them. If writing fails, the user is told and returns to the menu, and no other program
    // is started.
    if (!writeChainFiles(session, program.programs.at(0), session.position.text2)) {
        family::Error_Message("Die Datei LPOSN des Projekts ist schreibgeschützt."_cp);
        return false;
    }
    if (calculated)
        Chai30(session, toListOutput);
    return true;
}

/// True when the main program has to go on with the program's `menuState`.
bool runEntry(Session& session, MenuState state) {
    // Set before the dialogues run, because they get only the session, and because
    // resumeAtDescription later repeats the entry from this state.
    session.program.menuState = state;
    switch (state) {
    case MenuState::NewInput: return newPositionDialogue(session);
    case MenuState::Modify: return modifyDialogue(session);
    // False in any case: once the user leaves the calculate mask, the menu is shown again.
    case MenuState::Calculate: Stapeiqw(session); return false;
    case MenuState::Output: return prepareOutput(session);
    default: return true;
    }
}

/// Page up leads from the input back to the description, and from there to the dialogue before it.
bool resumeAtDescription(Session& session) {
    const FieldExit exit = describePosition(session.program, session.position);
    if (exit == FieldExit::Enter && session.program.menuState == MenuState::NewInput)
        removeLoadTransferWorkFiles();
    // Enter goes on to the input; Escape gives false, which takes Mask to the menu.
    if (exit != FieldExit::PageUp)
        return exit == FieldExit::Enter;
    // The position has to be closed first, as the repeated dialogue may open a different one.
    closePosition(session);
    return runEntry(session, session.program.menuState);
}

/// A position has one list file, and an input listing there must neither replace the results nor pass for them.
/// So the result list, which begins with the input, is shown in its place; if that is lost, the entry is to say so.
void protectResults(Session& session, const ListedPosition& calculated) {
    CurrentPosition& position = session.position;
    // The session takes over the position first, since the file path, the output and the plan
    // entry below all work from it.
    position = positionOf(calculated, session.program.title);
    if (platform::fileExists(position.filePath(kind::list)))
        Chai30(session, toListOutput);
    // Reached when the list file is gone. After this openNamedPosition goes on and opens the
    // position for listing like any other.
    position.setFile(kind::list, false);
    Plwr(session);
}

void openNamedPosition(Session& session, const PositionName& name) {
    const std::optional<ListedPosition> found = plannh().Possr(name, session.program.allowedCodes, Wanted::Any);
    if (!found)
        family::mesbox(name.trimmed() + " POSITION NICHT VORHANDEN");
    // Only a print request is diverted. A calculated position that is to be modified is opened
    // directly.
    if (found && session.program.menuState == MenuState::PrintInput && found->entry.isCalculated())
        protectResults(session, *found);
    // An unknown name ends here too, after its message, so nothing below runs without an open
    // position.
    if (!found || !openForInput(session, found->number))
        stopProgram(session, platform::failureStatus);
    showPositionName(name);
}

}

MenuState Mask(Session& session, FieldExit lastInput) {
    ProgramState& program = session.program;
    mask::menusave(false);
    // All three are needed: page up alone does not tell whether the last state was an input, or
    // whether a position is still there to return to.
    const bool resuming =
        lastInput == FieldExit::PageUp && takesInput(program.menuState) && session.position.number > 0;
    for (bool done = resuming && resumeAtDescription(session); !done;) {
        // Every round starts without a position, including one that a refused entry or an
        // abandoned description has left behind.
        closePosition(session);
        const std::optional<MenuState> choice = chooseFromMenu(session);
        if (!choice)
            leaveProgram(session);
        done = runEntry(session, *choice);
    }
    // Taken from the program and not from the choice, since prepareOutput may have changed it.
    return answer(program, program.menuState);
}

MenuState Modifi(Session& session, std::string_view name, FieldExit lastInput) {
    ProgramState& program = session.program;
    // False on the first call only. A second call after a new input therefore ends the program,
    // while one after a modification opens the named position again.
    const bool openedBefore = std::exchange(program.openedDirectly, true);
    const MenuState request = program.request;
    mask::menusave(false);
    // Comes before every way of ending below, so that the old position is given up properly even
    // if the program stops.
    closePosition(session);
    if (lastInput == FieldExit::Escape || (openedBefore && request == MenuState::NewInput))
        endInput(session);
    if (family::Is_Projekt_Schreibgeschuzt(planListPath()))
        stopProgram(session, platform::failureStatus);

    // Any request other than these two is treated as Modify.
    const bool isSpecial = request == MenuState::NewInput || request == MenuState::PrintInput;
    program.menuState = isSpecial ? request : MenuState::Modify;
    // For a new input, a name equal to the upper-case freeSlotName means that none was given, and
    // the dialogue starts empty. Leaving that dialogue ends the program without a failure status.
    if (request != MenuState::NewInput)
        openNamedPosition(session, name);
    else if (!newPositionDialogue(session, name == base::toUpper(freeSlotName) ? "" : name))
        stopProgram(session);
    return answer(program, program.menuState);
}

}
