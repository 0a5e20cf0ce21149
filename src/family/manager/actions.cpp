/*
 * Carries out the manager's commands by starting programs through a ChainRunner and showing what
 * came of them in dialogs and messages. An action goes ahead only if its runner is ready, and it
 * gives up quietly otherwise. Input programs learn what to do from the chain state, which
 * startInput() writes before the start, while calculations return reports that decide between a
 * list, a message and a summary table. Creating a project ends in the same step as choosing one.
 */
#include "family/manager/actions.h"

#include "family/manager/calculation.h"
#include "family/manager/current_project.h"
#include "family/services/messages.h"
#include "files/chain.h"
#include "files/path_table.h"
#include "platform/drives.h"
#include "platform/host.h"
#include "project/chain/batch_list.h"
#include "project/chain/chain_state.h"
#include "project/chain/registers.h"
#include "project/installation/set_up.h"

#include <algorithm>
#include <functional>

namespace family::manager {
namespace {

using namespace project;
using platform::FieldKind;

// The code must belong to a known pair, because the result of the search is dereferenced as it is.
const ProgramPair& pairOf(const PlanEntry& position) {
    return *findProgramPair(position.code);
}

/// The request is written before every start, since the last program has left its own menu state there.
void startInput(const ProgramPair& pair, MenuState request, std::vector<std::string> arguments) {
    // Comes before the state is touched, so that a refused start leaves it as it was.
    const ChainRunner runner;
    if (!runner.isReady())
        return;
    // The state is read, changed in two places and written back whole, so the rest of it carries
    // over to the program.
    ChainState state = Lstapcom();
    state.menuState = request;
    state.print.chooseOutput(files::OutputMode::Screen);
    Sstapcom(state);
    runner.run({std::string(pair.input), std::move(arguments)});
}

/// Has the list output show the position's list on the screen.
void startListOutput(const ChainRunner& runner, const PlanEntry& position) {
    runner.run(files::listOutputCall("AUSG", {.registerField = Pronl(position.code).shortName.trimmed(),
                                              .positionName = position.name.trimmed(),
                                              .outputMode = files::OutputMode::Screen}));
}

void showReports(const std::vector<CalculationReport>& reports) {
    // Only for the summary line, such as 3 of 5; the table lists the failed positions as well,
    // with their text.
    const auto succeeded = std::ranges::count_if(reports, &CalculationReport::succeeded);
    platform::Dialog dialog{.title = "Berechnung",
                            .text = base::concat(std::to_string(succeeded), " von ", std::to_string(reports.size()),
                                                 " Positionen sind berechnet und als PDF abgelegt."),
                            .table = platform::DialogTable{.headings = {"Position", "Ergebnis", "PDF"}},
                            .buttons = {{"OK"}}};
    for (const CalculationReport& report : reports)
        dialog.table->rows.push_back({report.name, report.text, base::fromUtf8(report.pdfPath)});
    platform::host().runDialog(dialog);
}

// The name must stay the first field and the drive the last, since enterNewProject() picks them by
// that position.
platform::Dialog newProjectDialog() {
    platform::DialogField drives{.kind = FieldKind::Choice, .label = "Laufwerk", .selected = 0};
    for (const char drive : platform::presentDrives()) {
        // Compared before the drive is added, when the size is still the index it will get. With
        // C, D and F present and F current, two items are there already and 2 is selected.
        if (drive == currentProject().drive)
            drives.selected = static_cast<int>(drives.items.size());
        // Drives A and B are not offered.
        if (drive >= 'C')
            drives.items.push_back({drive, ':'});
    }
    return {.title = "Neues Projekt",
            .fields = {{.kind = FieldKind::Edit, .label = "Name", .maximumLength = longestProjectName}, drives},
            .buttons = {{"Anlegen"}, {"Abbrechen"}}};
}

/// None after a message.
std::optional<Project> createNamedProject(char drive, const std::string& name) {
    // Checked before anything is created on the drive.
    if (!isProjectName(name)) {
        Error_Message("Das Projekt braucht einen Namen ohne die Zeichen \\ / : * ? \" < > |");
        return std::nullopt;
    }
    const CreatedProject created = createProject(drive, name);
    if (!created.error)
        return Project{drive, created.number, name};
    // Causes that the user can act on get their own words. The rest are reported with a path: the
    // project's data directory if a number had been assigned, otherwise the directory above the
    // projects.
    if (created.error == project::noProjectNumberFree)
        Error_Message("Das Laufwerk fasst keine weiteren Projekte.");
    else if (created.error == std::errc::no_space_on_device)
        Error_Message(
            base::concat("Auf dem Laufwerk ", drive, ": ist kein Platz mehr frei.\nDas Projekt wurde nicht angelegt."));
    else if (created.error == std::errc::file_exists)
        Error_Message("Auf dem Laufwerk gibt es schon ein Projekt dieses Namens.");
    else
        Error_Message_Openan(created.number > 0 ? files::projectDataDirectory(drive, created.number)
                                                : base::concat(drive, ":\\TESSORA\\"),
                             created.error);
    return std::nullopt;
}

}

void openProgram(const ProgramPair& pair) {
    startInput(pair, MenuState::Modify, {});
}

// Passes the name of the free slot, in capitals, where modifyPosition() passes that of the
// position.
void enterNewPosition(const ProgramPair& pair) {
    startInput(pair, MenuState::NewInput, {base::toUpper(freeSlotName)});
}

void modifyPosition(const PlanEntry& position) {
    startInput(pairOf(position), MenuState::Modify, {position.name.trimmed()});
}

// Without a calculation there is no list to show, so the input program is started to print its
// input instead. startInput() makes its own runner, so the one here is created only for the list
// output.
void showList(const PlanEntry& position) {
    if (!position.isCalculated())
        startInput(pairOf(position), MenuState::PrintInput, {position.name.trimmed()});
    else if (const ChainRunner runner; runner.isReady())
        startListOutput(runner, position);
}

void calculatePosition(const PlanEntry& position) {
    const ChainRunner runner;
    if (!runner.isReady())
        return;
    // One name goes in, so the first report is the one for this position. The same runner then
    // serves the list output.
    const CalculationReport report = calculate(runner, {position.name.trimmed()}).front();
    if (report.succeeded)
        startListOutput(runner, position);
    else
        Error_Message(report.name + ": " + report.text);
}

/// Stands while a batch runs, also between the windows of its programs, and names the position in hand.
class BatchProgress {
public:
    void show() {
        const std::vector<BatchEntry> entries = readBatchList();
        // Searches from the end: the last entry that no longer waits is the one in hand, as those
        // before it have had their turn. If all are still waiting, no name is shown.
        const auto inHand = std::ranges::find_if(entries.rbegin(), entries.rend(), std::not_fn(&BatchEntry::isWaiting));
        std::string text = "Die Positionen werden berechnet.";
        if (inHand != entries.rend())
            text += base::concat("\nIn Arbeit: ", inHand->name.trimmed());
        // The notice is shown again only when its text has changed, while the progress display is
        // renewed on each call.
        if (text != shown_)
            platform::host().showNotice({platform::MessageKind::Information, "Alle berechnen", text});
        platform::host().showProgress();
        shown_ = std::move(text);
    }

private:
    std::string shown_;
};

void calculateAll(const std::vector<ListedPosition>& positions) {
    std::vector<std::string> names;
    for (const ListedPosition& position : positions)
        names.push_back(position.entry.name.trimmed());
    ChainRunner runner;
    if (!runner.isReady())
        return;
    BatchProgress progress;
    // Shown once before the start, so that the notice does not depend on the first wait.
    progress.show();
    // The callback holds a reference, so progress must live until calculate() has returned.
    runner.whileWaiting([&progress] { progress.show(); });
    showReports(calculate(runner, names));
}

void chooseProject(const Project& project) {
    // A running chain finds its project in the same files.
    const ChainRunner runner;
    // The order matters: the project files are written only if the runner is ready. projwrite() is
    // tested just for success, so the message names a general cause.
    if (runner.isReady() && !projwrite(project.drive, project.number))
        Error_Message_Openan(files::standardPathFile, std::make_error_code(std::errc::permission_denied));
}

void enterNewProject() {
    platform::Dialog dialog = newProjectDialog();
    // Both references lead into the dialog's fields and show what was entered last, as long as
    // that vector is not changed.
    const platform::DialogField& name = dialog.fields.front();
    const platform::DialogField& drive = dialog.fields.back();
    // After a failed attempt the same dialog opens again with its entries, so the user can correct
    // them. Any other button ends the loop without a new project.
    while (platform::host().runDialog(dialog) == dialog.defaultButton) {
        // The items read like "D:", so the first character is the drive letter.
        const char letter = drive.items.at(drive.selected).front();
        if (const std::optional<Project> created = createNamedProject(letter, std::string(base::trim(name.text))))
            return chooseProject(*created);
    }
}

}
