/*
 * Runs the manager's window as a loop: refresh what is shown, let the dialog run until a button
 * closes it, carry out that button, and start over. `refresh` reads projects and positions again
 * each time, so an action needs to report nothing back. Changes that leave the dialog open, such
 * as another row or another project, come through `react` instead. `shownProject_` and
 * `positions_` hold what the user sees, and `perform` refuses to act once the current project is a
 * different one. `runWindow` first makes sure that there is an installation.
 */
#include "family/manager/window.h"

#include "family/list_output/list_output.h"
#include "family/manager/actions.h"
#include "family/manager/current_project.h"
#include "family/manager/initialisation.h"
#include "family/manager/position_table.h"
#include "family/services/messages.h"
#include "files/path_table.h"
#include "platform/host.h"
#include "platform/installation.h"
#include "platform/process.h"

#include <algorithm>
#include <utility>

namespace family::manager {
namespace {

using namespace project;
using platform::Dialog;
using platform::DialogChange;
using Place = platform::DialogButton::Place;

/// In the order of `buttons()`.
enum Button { NewColumn, NewBeam, Modify, Calculate, List, CalculateAll, NewProject, ColumnMenu, BeamMenu, Quit };

// The index of a button is its value in `Button`: `runDialog` returns it and `enableButtons` uses
// it, so both lists must change together. "Neues Projekt" does not close the dialog and is handled
// in `react`.
std::vector<platform::DialogButton> buttons() {
    return {{.label = std::string("Neue Stütze"_cp), .place = Place::BesideTable},
            {.label = "Neuer Balken", .place = Place::BesideTable},
            {.label = std::string("Ändern"_cp), .place = Place::BesideTable, .beginsGroup = true},
            {.label = "Berechnen", .place = Place::BesideTable},
            {.label = "Liste anzeigen", .place = Place::BesideTable},
            {.label = "Alle berechnen", .place = Place::BesideTable, .beginsGroup = true},
            {.label = "Neues Projekt", .closes = false},
            {.label = std::string("Stützenprogramm"_cp), .beginsGroup = true},
            {.label = "Balkenprogramm"},
            {.label = "Beenden", .beginsGroup = true}};
}

class Window {
public:
    Window() {
        // Captures this window, so it must not be copied or moved while the dialog can call back.
        dialog_.onChange = [this](Dialog&, DialogChange change) { react(change); };
        // Asked over the table, which stays in sight.
        dialog_.confirmsClosing = confirmsQuitting;
    }

    void run() {
        while (true) {
            refresh();
            const std::optional<int> button = platform::host().runDialog(dialog_);
            if (button == Quit || !button)
                return;
            if (button)
                perform(static_cast<Button>(*button));
        }
    }

private:
    /// Escape and the close box may be meant for a window that has just closed, such as a preview.
    static bool confirmsQuitting() {
        return platform::host().showMessage(
            {platform::MessageKind::Question, "Tessora", "Die Projektverwaltung beenden?"});
    }

    void react(DialogChange change) {
        // Another row changes only which buttons fit; the other changes may switch the project and
        // need a full refresh.
        if (change.part == DialogChange::Part::Table)
            return enableButtons();
        // The only button that leaves the dialog open is the one for a new project, so no other is
        // expected here.
        if (change.part == DialogChange::Part::Button)
            enterNewProject();
        else
            chooseProject(projects_.at(projectField().selected));
        refresh();
    }

    void perform(Button button) const {
        // The position is meant as it is listed, so its project must still be the current one.
        files::Pfadx();
        if (currentProject() != shownProject_)
            return mesbox("Ein anderes Programm hat inzwischen das Projekt gewechselt.");
        // `selection()` is not null for the three that use it, because `enableButtons` turns them
        // off without a row.
        switch (button) {
        case NewColumn: return enterNewPosition(columnPair);
        case NewBeam: return enterNewPosition(beamPair);
        case Modify: return modifyPosition(*selection());
        case Calculate: return calculatePosition(*selection());
        case List: return showList(*selection());
        case CalculateAll: return calculateAll(positions_);
        case ColumnMenu: return openProgram(columnPair);
        case BeamMenu: return openProgram(beamPair);
        case NewProject:
        case Quit: return;
        }
    }

    void refresh() {
        files::Pfadx();
        const Project before = std::exchange(shownProject_, currentProject());
        // Position numbers of the old project mean nothing in the new one. With the list empty,
        // `rowToSelect` takes each position as added and so selects the first row.
        if (before != shownProject_)
            positions_.clear();
        showProjects();
        showPositions();
        enableButtons();
        renewPdfs();
    }

    /// A chain that has just ended may have calculated sources again or saved an input.
    void renewPdfs() const {
        for (const std::string& fault : list_output::renewOutdatedPdfs(shownProject_, positions_, RW_Page_dbs()))
            mesbox(fault);
    }

    void showProjects() {
        projects_.clear();
        for (const char drive : drivesWithProjects())
            std::ranges::move(projectsOn(drive), std::back_inserter(projects_));
        // The current project is listed even when no drive reports it, so the search below always
        // finds an index for the field.
        if (std::ranges::find(projects_, shownProject_) == projects_.end())
            projects_.push_back(shownProject_);

        platform::DialogField& field = projectField();
        field.items.clear();
        for (const Project& project : projects_)
            field.items.push_back(base::concat(project.name, " (", project.drive, ":)"));
        field.selected = static_cast<int>(std::ranges::find(projects_, shownProject_) - projects_.begin());
    }

    void showPositions() {
        const std::vector<ListedPosition> before = std::exchange(positions_, readPositions());
        // Must run before the table is replaced, because it reads the old table's selection.
        const int selected = rowToSelect(before);
        dialog_.table = positionTable(positions_);
        dialog_.table->selected = selected;
        dialog_.text = positions_.empty()
                           ? "Das Projekt ist noch leer. Beginnen Sie mit \"Neue Stütze\" oder \"Neuer Balken\"."_cp
                           : "Wählen Sie eine Position, um sie zu ändern, zu berechnen oder ihre Liste anzusehen."_cp;
    }

    /// A plan list that cannot be read must not keep the user from the other projects.
    static std::vector<ListedPosition> readPositions() {
        const std::string directory = projectDirectory();
        std::error_code error;
        const std::optional<PlanList> list = plannl(directory, &error);
        if (!list) {
            Error_Message_Openan(base::concat(directory, planListName), error);
            return {};
        }
        // A write-protected project keeps the index that it has.
        static_cast<void>(renewNameIndex(directory));
        return list->positions();
    }

    /// A position that has just been added, else the row that was selected.
    [[nodiscard]] int rowToSelect(const std::vector<ListedPosition>& before) const {
        // Numbers 1, 2 before and 1, 2, 7 now select the row of 7.
        const auto added = std::ranges::find_if(positions_, [&](const ListedPosition& position) {
            return std::ranges::find(before, position.number, &ListedPosition::number) == before.end();
        });
        if (added != positions_.end())
            return static_cast<int>(added - positions_.begin());
        // Keeps the row within a list that has shrunk: row 4 with 3 positions left becomes 2, and
        // an empty list gives -1.
        return std::min(dialog_.table->selected, static_cast<int>(positions_.size()) - 1);
    }

    void enableButtons() {
        const PlanEntry* position = selection();
        // False without a row too, so `position->isInterrupted()` below is never reached with
        // null. An interrupted position can be modified, but neither calculated nor listed.
        const bool isOurs = position && findProgramPair(position->code);
        dialog_.buttons[Modify].enabled = isOurs;
        dialog_.buttons[Calculate].enabled = dialog_.buttons[List].enabled = isOurs && !position->isInterrupted();
        dialog_.buttons[CalculateAll].enabled = !positions_.empty();
    }

    /// Null when no row is selected.
    [[nodiscard]] const PlanEntry* selection() const {
        const int row = dialog_.table->selected;
        // The pointer goes into `positions_` and is valid only until the next refresh replaces
        // them.
        return row == platform::noSelection ? nullptr : &positions_.at(row).entry;
    }

    platform::DialogField& projectField() { return dialog_.fields.front(); }

    Project shownProject_;
    std::vector<Project> projects_;
    std::vector<ListedPosition> positions_;
    // The table exists from the start, since `rowToSelect` reads its selection before the first
    // filled one is set.
    Dialog dialog_{.title = "Tessora - Projektverwaltung",
                   .fields = {{.kind = platform::FieldKind::Choice, .label = "Projekt"}},
                   .table = platform::DialogTable{},
                   .buttons = buttons(),
                   .defaultButton = Modify};
};

bool offerInitialisation() {
    const std::string question = base::concat("In ", base::fromUtf8(platform::installationFolder()),
                                              " ist Tessora noch nicht eingerichtet.\n"
                                              "Soll es jetzt mit dem Beispielprojekt eingerichtet werden?");
    if (!platform::host().showMessage({platform::MessageKind::Question, "Tessora", question}))
        return false;
    initialise(FirstProject::Examples);
    return true;
}

}

int runWindow() {
    // A refused setup counts as failure and opens no window; a failed one throws out of here.
    if (!isInitialised() && !offerInitialisation())
        return platform::failureStatus;
    Window().run();
    return 0;
}

}
