/*
 * Sets up the installation and, when the first drive has no project yet, a first one, empty or
 * filled with the examples. `initialise` installs the program data on each call before it looks
 * for projects, so a repeated call serves as a renewal. The writes go through `require`, which
 * turns an error code into an exception and so ends the sequence at the first failure.
 */
#include "family/manager/initialisation.h"

#include "family/services/file_services.h"
#include "files/path_table.h"
#include "files/position_names.h"
#include "platform/drives.h"
#include "platform/installation.h"
#include "project/installation/projects.h"
#include "project/installation/set_up.h"
#include "project/plan/plan_list.h"

#include <stdexcept>

namespace family::manager {
namespace {

using namespace project;

constexpr char firstDrive = 'C';
constexpr int firstNumber = 1;

void require(std::error_code error) {
    if (error)
        throw std::runtime_error(base::concat("Tessora kann in ", base::fromUtf8(platform::installationFolder()),
                                              " nicht eingerichtet werden: ", base::fromUtf8(error.message())));
}

// The slash belongs to the test: "x/bconf" is refused, "x/abconf" is not.
bool isProgramsOwn(std::string_view relativePath) {
    return !relativePath.starts_with("ini/") && !relativePath.ends_with("/bconf") &&
           !relativePath.ends_with("/RALK1.DFT");
}

std::optional<std::string> exampleFile(std::string_view name) {
    return platform::readRealFile(base::concat(platform::exampleFolder(), '/', name));
}

std::vector<ListedPosition> examplePositions() {
    const std::optional<std::string> list = exampleFile(planListName);
    if (!list)
        throw std::runtime_error("Die Beispiele fehlen in " + base::fromUtf8(platform::exampleFolder()) + ".");
    return PlanList({}, *list).positions();
}

void copyExample(ListedPosition example, const std::string& directory) {
    // File kinds that the example lacks are skipped; a gap is no error.
    for (int fileKind = kind::description; fileKind <= kind::lastFlagged; ++fileKind) {
        const std::string name = files::Posnsr(example.number, fileKind);
        if (const std::optional<std::string> bytes = exampleFile(name))
            require(platform::replaceFile(directory + name, *bytes));
    }
    // The date comes from the data file just copied, so this must follow the loop. The plan entry
    // is written last, when its files are in place.
    Authorship& by = example.entry.authorship;
    by.created = by.modified = modify_date(directory + files::Posnsr(example.number, kind::data));
    require(plannw(directory, [&](PlanList& list) { list.Plwr(example.number, example.entry); }));
}

void createFirstProject(FirstProject contents, const std::string& directory) {
    const bool withExamples = contents == FirstProject::Examples;
    // Read before the project is created, so missing examples throw while nothing of it exists
    // yet.
    const std::vector<ListedPosition> examples = withExamples ? examplePositions() : std::vector<ListedPosition>{};
    require(createProject(firstDrive, firstNumber, withExamples ? "Beispiele" : "Projekt1"));
    for (const ListedPosition& example : examples)
        copyExample(example, directory);
    require(renewNameIndex(directory));
}

}

bool isInitialised() {
    return platform::fileExists(files::standardPathFile);
}

bool initialise(FirstProject contents) {
    require(platform::installProgramData(isProgramsOwn));
    require(createWorkFiles());
    const std::string directory = files::projectDataDirectory(firstDrive, firstNumber);
    // A plan list without a known project counts as well, so its positions are not overwritten.
    if (!projectsOn(firstDrive).empty() || platform::fileExists(base::concat(directory, planListName)))
        return false;
    createFirstProject(contents, directory);
    return true;
}

}
