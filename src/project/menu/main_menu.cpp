#include "project/menu/main_menu.h"

#include "family/services/messages.h"
#include "family/services/position_lock.h"
#include "mask/fields/next_field.h"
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

constexpr std::array menuEntries{MenuState::NewInput, MenuState::Modify, MenuState::Calculate, MenuState::Output};

std::string planListPath() {
    return base::concat(projectDirectory(), planListName);
}

bool takesInput(MenuState state) {
    return state == MenuState::NewInput || state == MenuState::Continue || state == MenuState::Modify;
}

/// Hands the state to the main program.
MenuState answer(MenuState state) {
    commal().menuState = state;
    mask::menusave(takesInput(state));
    return state;
}

void drawMainMenu() {
    mask::Eas();
    showMask(MenuMask::MainMenu);
    const mask::Cell projectLine = MainMenuMask::ofCurrentMask().projectLine;
    const std::optional<Project> project = projname(projectDirectory());
    mask::Fnw(projectLine.right(10), projectDirectory().substr(0, 1));
    mask::Fnw(projectLine.right(31), base::padded(project ? project->name : "", longestProjectName));
    mask::showStatus("");
    for (int row = 21; const auto& footer : commal().footers)
        mask::Fnw({row++, 3}, footer.view().substr(0, footerWidth));
}

/// The series programs calculate series, and say so.
void renameCalculateEntry(mask::SelectionList& list) {
    const ProgramCode& code = commal().allowedCodes.at(0);
    if (isSeriesCode(code) && list.entries.size() >= 3) {
        const std::string_view text = code == sectionSeriesCode ? " Querschnittsreihen" : " Mattenreihen";
        list.entries[2].display = base::padded(text, 26) + " 3";
    }
}

/// The project may be changed only while this field waits.
FieldExit askChoice(int& choice) {
    mask::rdpull(1);
    std::optional<mask::SelectionList>& list = mask::nextField().list;
    if (!list)
        stopProgram(platform::failureStatus); // The mask file is damaged, as the user has been told.
    renameCalculateEntry(*list);
    setprjlock(false);
    const FieldExit exit =
        mask::Numein({list->cell, mask::NumberFormat::I(2), {1, 99}, 1}, mask::FieldMode::Edit, choice);
    setprjlock(true);
    return exit;
}

/// None when the user ends the program.
std::optional<MenuState> chooseFromMenu() {
    commal().menuState = MenuState::NewInput;
    drawMainMenu();
    for (;;) {
        int choice = 1;
        mask::endFocusMove();
        const FieldExit exit = askChoice(choice);
        if (std::exchange(commal().projectChanged, false)) {
            Plrelo(session());
            drawMainMenu();
        } else if (exit == FieldExit::Escape) {
            return std::nullopt;
        } else if (exit == FieldExit::Enter && !family::Is_Projekt_Schreibgeschuzt(planListPath())) {
            return choice <= std::ssize(menuEntries) ? menuEntries.at(choice - 1) : MenuState{choice + 4};
        }
    }
}

/// Ends the program, and so leaves the field to the manager.
[[noreturn]] void endInput() {
    stopProgram(commal().saveFailed ? platform::failureStatus : 0);
}

[[noreturn]] void leaveProgram() {
    if (!platform::writeObstacle(planListPath()))
        std::ignore = writeChainFiles(commal().programs.at(0), compos().text2);
    endInput();
}

/// A calculated position goes to the list output. True for any other, whose input the program is to list.
bool prepareOutput() {
    if (!outputDialogue())
        return false;
    const bool calculated = compos().isCalculated();
    commal().menuState = calculated ? MenuState::Output : MenuState::PrintInput;
    commal().chainIntegers = {1, 1};
    chooseOutput(files::OutputMode::Screen);
    if (!writeChainFiles(commal().programs.at(0), compos().text2)) {
        family::Error_Message("Die Datei LPOSN des Projekts ist schreibgeschützt."_cp);
        return false;
    }
    if (calculated)
        Chai30(toListOutput);
    return true;
}

/// True when the main program has to go on with `commal().menuState`.
bool runEntry(MenuState state) {
    commal().menuState = state;
    switch (state) {
    case MenuState::NewInput: return newPositionDialogue();
    case MenuState::Modify: return modifyDialogue();
    case MenuState::Calculate: Stapeiqw(); return false;
    case MenuState::Output: return prepareOutput();
    default: return true;
    }
}

/// Page up leads from the input back to the description, and from there to the dialogue before it.
bool resumeAtDescription() {
    const FieldExit exit = describePosition();
    if (exit == FieldExit::Enter && commal().menuState == MenuState::NewInput)
        removeLoadTransferWorkFiles();
    if (exit != FieldExit::PageUp)
        return exit == FieldExit::Enter;
    closePosition();
    return runEntry(commal().menuState);
}

/// A position has one list file, and an input listing there must neither replace the results nor pass for them.
/// So the result list, which begins with the input, is shown in its place; if that is lost, the entry is to say so.
void protectResults(const ListedPosition& calculated) {
    compos() = positionOf(calculated, commal().title);
    if (platform::fileExists(compos().filePath(kind::list)))
        Chai30(toListOutput);
    compos().setFile(kind::list, false);
    Plwr();
}

void openNamedPosition(const PositionName& name) {
    const std::optional<ListedPosition> found = plannh().Possr(name, commal().allowedCodes, Wanted::Any);
    if (!found)
        family::mesbox(name.trimmed() + " POSITION NICHT VORHANDEN");
    if (found && commal().menuState == MenuState::PrintInput && found->entry.isCalculated())
        protectResults(*found);
    if (!found || !openForInput(found->number))
        stopProgram(platform::failureStatus);
    showPositionName(name);
}

}

MenuState Mask(FieldExit lastInput) {
    mask::menusave(false);
    const bool resuming = lastInput == FieldExit::PageUp && takesInput(commal().menuState) && compos().number > 0;
    for (bool done = resuming && resumeAtDescription(); !done;) {
        closePosition();
        const std::optional<MenuState> choice = chooseFromMenu();
        if (!choice)
            leaveProgram();
        done = runEntry(*choice);
    }
    return answer(commal().menuState);
}

MenuState Modifi(std::string_view name, FieldExit lastInput) {
    const bool openedBefore = std::exchange(commal().openedDirectly, true);
    const MenuState request = commal().request;
    mask::menusave(false);
    closePosition();
    if (lastInput == FieldExit::Escape || (openedBefore && request == MenuState::NewInput))
        endInput();
    if (family::Is_Projekt_Schreibgeschuzt(planListPath()))
        stopProgram(platform::failureStatus);

    const bool isSpecial = request == MenuState::NewInput || request == MenuState::PrintInput;
    commal().menuState = isSpecial ? request : MenuState::Modify;
    if (request != MenuState::NewInput)
        openNamedPosition(name);
    else if (!newPositionDialogue(name == base::toUpper(freeSlotName) ? "" : name))
        stopProgram();
    return answer(commal().menuState);
}

}
