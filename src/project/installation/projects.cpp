/*
 * Finds the projects of a drive by trying each possible number, and reads or changes which project
 * is the current one. Drive and number identify a project and give its data directory; the way
 * back from a directory to its number is a comparison with all of them. The current project is
 * read from a record of the path file.
 */
#include "project/installation/projects.h"

#include "base/text.h"
#include "files/path_table.h"
#include "platform/drives.h"
#include "project/plan/plan_list.h"

namespace project {
namespace {

constexpr std::string_view dataFolder = "D1\\";

bool hasPlanList(char drive, int number) {
    return platform::fileExists(base::concat(files::projectDataDirectory(drive, number), planListName));
}

}

std::string Project::dataDirectory() const {
    return files::projectDataDirectory(drive, number);
}

std::string projectNameFile(char drive, int number) {
    const std::string directory = files::projectDataDirectory(drive, number);
    // "C:\TESSORA\W1\D1\" loses its last three characters and becomes "C:\TESSORA\W1\$.NAM", so
    // the name file lies beside the data folder and not in it.
    return directory.substr(0, directory.size() - dataFolder.size()) + "$.NAM";
}

std::optional<Project> projread() {
    // Record 6 ends at byte 6 * 52 = 312. A shorter or missing path file does not hold it whole
    // and is not read.
    if (platform::fileSize(files::standardPathFile).value_or(0) < projectPathRecord * pathRecordLength)
        return std::nullopt;
    return projname(files::Pfadrd(projectPathRecord));
}

std::optional<Project> projname(std::string_view dataDirectory) {
    // The directory itself names the drive, so only the numbers have to be tried.
    const char drive = base::toUpper(base::characterAt(dataDirectory, 1));
    for (int number = 1; number <= files::highestProjectNumber; ++number) {
        if (base::equalIgnoringCase(dataDirectory, files::projectDataDirectory(drive, number))) {
            const std::optional<std::string> name = projnamn(drive, number);
            return name ? std::optional(Project{drive, number, *name}) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> projnamn(char drive, int number) {
    const std::optional<std::string> bytes = platform::readFile(projectNameFile(drive, number));
    if (!bytes)
        return std::nullopt;
    const std::vector<std::string_view> lines = base::splitLines(*bytes);
    // An empty file gives an empty name, which still counts as a name.
    return std::string(lines.empty() ? "" : base::trimRight(lines.front().substr(0, longestProjectName)));
}

bool projwrite(char drive, int number) {
    // These checks come before any writing, so a refusal leaves the current project as it was.
    if (!platform::fileExists(files::standardPathFile) || platform::writeObstacle(files::standardPathFile) ||
        platform::writeObstacle(currentProjectFile))
        return false;
    // The running program goes on with the files of the project that it is in.
    const std::string running = projectDirectory();
    files::recordProject(files::projectDataDirectory(drive, number));
    files::Pfadset(files::Directory::Project, running);
    return true;
}

bool drvready(char drive) {
    return platform::directoryExists(base::concat(drive, ":\\"));
}

std::string drivesWithProjects() {
    std::string drives;
    for (char drive = 'C'; drive <= 'Z'; ++drive) {
        // The drive is tested first, so the numbers are not searched on one that is not ready.
        if (drvready(drive) && !projectsOn(drive).empty())
            drives += drive;
    }
    return drives;
}

std::vector<Project> projectsOn(char drive) {
    std::vector<Project> projects;
    for (int number = 1; number <= files::highestProjectNumber; ++number) {
        const std::optional<std::string> name = projnamn(drive, number);
        // Both files are needed. A new project gets its plan list last, so one that is half
        // written is not listed.
        if (name && hasPlanList(drive, number))
            projects.push_back({drive, number, *name});
    }
    return projects;
}

}
