/*
 * Shows the current project and lets the user switch to another. The window command
 * `changeProject` opens `projdlg`, whose change button opens `projchoose` on top of it; the choice
 * travels back as a Project value, and nothing is written until the outer dialog is confirmed. The
 * lock in the mask state is read twice, for the button and again before writing. After a
 * successful write the program state carries a flag for the main menu.
 */
#include "project/menu/project_dialogs.h"

#include "family/services/messages.h"
#include "mask/window/window.h"
#include "platform/host.h"
#include "project/plan/plan_list.h"
#include "project/startup/program_state.h"
#include "project/startup/text_columns.h"

namespace project {
namespace {

using platform::Dialog;
using platform::DialogChange;
using platform::FieldKind;

// Both dialogs have the same rows, and begin with the same buttons.
constexpr int driveRow = 0;
// The rows index the fields of both dialogs, so the order of the fields in `projdlg` and
// `projchoose` must follow them.
constexpr int projectRow = 1;
constexpr int okButton = 0;

// Drive C becomes "[-C-]".
std::string driveEntry(char drive) {
    return base::concat("[-", drive, "-]");
}

void showProject(Dialog& dialog, const Project& project) {
    dialog.fields[driveRow].text = base::concat(project.drive, ':');
    dialog.fields[projectRow].text = project.name;
}

/// Selects the project of number `wanted`, else the first.
void listProjects(Dialog& dialog, const std::vector<Project>& projects, int wanted) {
    platform::DialogField& field = dialog.fields[projectRow];
    field.items.clear();
    field.selected = projects.empty() ? platform::noSelection : 0;
    for (const Project& project : projects) {
        if (project.number == wanted)
            field.selected = static_cast<int>(field.items.size());
        field.items.push_back(project.name);
    }
    dialog.buttons[okButton].enabled = !projects.empty();
}

// Name differences do not count: drive and number identify a project.
bool isSameProject(const Project& left, const Project& right) {
    return left.drive == right.drive && left.number == right.number;
}

}

// `current` is a copy that the change button overwrites while the dialog is open. It is returned
// on OK and dropped on any other button, so cancelling undoes the choice made in the inner dialog.
std::optional<Project> projdlg(Project current) {
    Dialog dialog{.title = "Aktuelles Projekt",
                  .fields = {{.label = "Laufwerk"}, {.label = "Projekt"}},
                  .buttons = {{"OK"},
                              {"Abbrechen"},
                              {.label = "Wechseln", .enabled = !mask::tes_mqw().projectChangeLocked, .closes = false}}};
    showProject(dialog, current);
    dialog.onChange = [&current](Dialog& open, DialogChange) {
        // Cancelling the inner dialog yields none, and the project shown before stays.
        current = projchoose(current).value_or(current);
        showProject(open, current);
    };
    return platform::host().runDialog(dialog) == okButton ? std::optional(current) : std::nullopt;
}

std::optional<Project> projchoose(const Project& current) {
    Dialog dialog{.title = std::string("Projekt wählen"_cp),
                  .fields = {{FieldKind::Choice, "Laufwerk"}, {FieldKind::Choice, "Projekt"}},
                  .buttons = {{"OK"}, {"Abbrechen"}}};
    const std::string drives = drivesWithProjects();
    for (const char drive : drives)
        dialog.fields[driveRow].items.push_back(driveEntry(drive));
    // `Chrind` counts from 1 and the list from 0: for drives "CD" and current drive D the place is
    // 2 and row 1 is selected.
    if (const int place = Chrind(drives, current.drive); place > 0)
        dialog.fields[driveRow].selected = place - 1;

    std::vector<Project> projects = projectsOn(current.drive);
    listProjects(dialog, projects, current.number);
    // Another drive replaces the vector and the list together, which keeps their indices equal.
    // The 0 asks for no particular project, so the first is selected unless one has that number.
    dialog.onChange = [&](Dialog& open, DialogChange change) {
        if (change.part == DialogChange::Part::Field && change.index == driveRow) {
            projects = projectsOn(drives.at(open.fields[driveRow].selected));
            listProjects(open, projects, 0);
        }
    };
    // The test for an empty vector protects the access below, where there would be no selection to
    // use as an index.
    if (platform::host().runDialog(dialog) != okButton || projects.empty())
        return std::nullopt;
    return projects.at(dialog.fields[projectRow].selected);
}

bool changeProject(ProgramState& program) {
    const std::string directory = projectDirectory();
    // When the directory gives no project, the dialog still gets its drive letter, the first
    // character of the directory.
    const Project current = projname(directory).value_or(Project{.drive = base::toUpper(directory.at(0))});
    const std::optional<Project> chosen = projdlg(current);
    // While the lock is set the dialog can be looked at, but its OK changes nothing. Confirming
    // the project that is already current writes nothing either.
    if (!chosen || mask::tes_mqw().projectChangeLocked || isSameProject(*chosen, current))
        return false;
    if (!projwrite(chosen->drive, chosen->number)) {
        family::Error_Message("Das Projekt lässt sich nicht wechseln: RECHNEN oder nampr.txt ist schreibgeschützt."_cp);
        return false;
    }
    // Set after the write has succeeded, so a failed change leaves the main menu unaware of it.
    program.projectChanged = true;
    return true;
}

void setprjlock(bool locked) {
    mask::tes_mqw().projectChangeLocked = locked;
}

bool tempsavedlg() {
    return family::TemporarySpeichernDlg();
}

}
