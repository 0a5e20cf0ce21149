/*
 * Creates the files that a work directory and a project start with, and reports failures as error
 * codes. Both public ways to create a project lead to one internal function, which checks the
 * name, locks the drive's catalogue, asks for the number and then writes. The plan list marks a
 * number as taken, so its place at the end of the writing and the search for free numbers depend
 * on each other. When the writing fails, the parts that were not there before are removed and the
 * catalogue is made anew.
 */
#include "project/installation/set_up.h"

#include "base/records.h"
#include "files/path_table.h"
#include "platform/drives.h"
#include "platform/locks.h"
#include "project/chain/chain_state.h"
#include "project/chain/project_files.h"
#include "project/chain/registers.h"
#include "project/chain/value_lines.h"
#include "project/installation/program_pairs.h"
#include "project/installation/projects.h"
#include "project/plan/names.h"
#include "project/position/current_position.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace project {
namespace {

struct NewFile {
    std::string path;
    std::string bytes;
};

// Stops at the first error and keeps what it has created up to then. A second call passes over
// those files and goes on with the rest.
std::error_code createMissing(std::initializer_list<NewFile> newFiles) {
    for (const NewFile& file : newFiles) {
        if (platform::fileExists(file.path))
            continue;
        if (const std::error_code error = platform::replaceFile(file.path, file.bytes))
            return error;
    }
    return {};
}

/// Every other path is empty, which means the current directory.
std::string pathFile(std::string_view dataDirectory) {
    constexpr int recordCount = 14;
    constexpr int longestPath = 50;
    base::RecordWriter record;
    // The length takes 2 bytes and the path up to 50, together the 52 of one path record. The file
    // as a whole has 14 * 52 = 728 bytes.
    record.write(static_cast<std::int16_t>(dataDirectory.size())).writeText(dataDirectory, longestPath);
    std::string bytes(recordCount * pathRecordLength, '\0');
    base::putDirectRecord(bytes, projectPathRecord, pathRecordLength, record.bytes());
    return bytes;
}

/// A calculation program needs its record even when the pair's input program has never run.
std::string versionRegister() {
    std::string bytes;
    for (const ProgramPair& pair : programPairs) {
        // The version is cut to one character less than its field holds: in a field of five,
        // "4.50a" would become "4.50".
        const std::string_view withoutLetter = pair.version.substr(0, VersionText::size() - 1);
        putRecord(bytes, pair.code, VersionRecord{withoutLetter, pair.date});
    }
    return bytes;
}

std::string programRegister() {
    std::string bytes;
    for (const ProgramPair& pair : programPairs) {
        std::string shortName(pair.code);
        // The short name is the code without its point, as "K517" for "K.517".
        std::erase(shortName, '.');
        putRecord(bytes, pair.code, ProgramRecord{pair.calculation, shortName, pair.title});
    }
    return bytes;
}

std::string familyDirectory(char drive) {
    return base::concat(drive, ":\\TESSORA\\");
}

// This path is both the catalogue that is written and the file that createProject locks, so
// whoever creates a project on the drive must use the same one.
std::string cataloguePath(char drive) {
    return familyDirectory(drive) + "cpr00000.000";
}

/// Names the drive's projects and those added, so that no entry outlives its project.
std::string catalogue(char drive, std::initializer_list<Project> added) {
    constexpr int keyWidth = 19;
    std::vector<Project> projects = projectsOn(drive);
    // A project that is being created has no plan list yet, so projectsOn does not find it and the
    // caller has to add it.
    projects.insert(projects.end(), added);
    LineWriter lines;
    for (const Project& project : projects) {
        lines.text(base::padded("$NAME:", keyWidth) + project.name);
        // The value starts after 19 columns: for project 3 the line is "$PFAD:", 13 blanks and
        // "W3\".
        lines.text(base::padded("$PFAD:", keyWidth) + "W" + std::to_string(project.number) + "\\");
    }
    return lines.bytes();
}

bool isNumberTaken(char drive, int number) {
    // The plan list alone decides. A project whose name file is missing is not listed, but its
    // number is not given away.
    return platform::fileExists(base::concat(files::projectDataDirectory(drive, number), planListName));
}

bool isNameTaken(char drive, std::string_view name) {
    return std::ranges::any_of(projectsOn(drive),
                               [name](const Project& project) { return base::equalIgnoringCase(project.name, name); });
}

/// The plan list comes last: it is what makes the folder a project.
std::error_code writeProjectFiles(const Project& project) {
    const std::string directory = project.dataDirectory();
    const std::string nameLine = LineWriter().text(project.name).bytes();
    std::error_code error = platform::makeDirectory(directory);
    // A name file left over in a folder without a plan list is replaced, whereas createMissing
    // below keeps a control file that is already there.
    if (!error)
        error = platform::replaceFile(projectNameFile(project.drive, project.number), nameLine);
    if (!error)
        error = platform::replaceFile(cataloguePath(project.drive), catalogue(project.drive, {project}));
    if (!error)
        error = createMissing({{base::concat(directory, projectControlName), Ssteun({})},
                               {base::concat(directory, planListName),
                                base::blanks(standardPageCount * slotsPerPage * PlanEntry::recordLength)}});
    // The name index is made last, from a directory that is complete. Its failure counts as a
    // failure of the whole creation.
    return error ? error : renewNameIndex(directory);
}

/// What of a project is not there yet: its name file and its folders, from the inside out. A folder that is missing
/// now will hold only what this creation puts into it.
std::vector<std::string> missingPartsOf(const Project& project) {
    const std::string nameFile = projectNameFile(project.drive, project.number);
    // For project 1 on an empty drive the list is "$.NAM", then the folder "D1", then "W1" around
    // it. Parts that exist already are not in it and so are not removed later.
    std::vector<std::string> missing;
    for (const std::string& folder : {project.dataDirectory(), std::string(platform::directoryOf(nameFile))}) {
        if (!platform::directoryExists(folder))
            missing.push_back(folder);
    }
    if (!platform::fileExists(nameFile))
        missing.insert(missing.begin(), nameFile);
    return missing;
}

/// A project that cannot be completed, as on a full disk, leaves nothing of itself behind: not even an entry in the
/// catalogue, which would name it to the next user.
std::error_code writeProject(const Project& project) {
    // This must be asked before the writing, since afterwards nothing would be missing and a
    // failure would leave the new parts behind.
    const std::vector<std::string> missing = missingPartsOf(project);
    const std::error_code error = writeProjectFiles(project);
    if (!error)
        return error;
    for (const std::string& path : missing)
        std::ignore = platform::removeTree(path);
    // The catalogue is made after the removal because it searches the drive for projects. The
    // results of both steps are dropped, so the caller gets the error that stopped the creation.
    std::ignore = platform::replaceFile(cataloguePath(project.drive), catalogue(project.drive, {}));
    return error;
}

/// `numberToTake` is asked while the catalogue is held, and gives 0 when no number is free.
CreatedProject createProject(char drive, std::string_view name, const std::function<int()>& numberToTake) {
    if (!isProjectName(name))
        return {.error = std::make_error_code(std::errc::invalid_argument)};
    // The catalogue lies in this directory, so the directory has to exist before the lock is
    // taken.
    if (const std::error_code error = platform::makeDirectory(familyDirectory(drive)))
        return {.error = error};
    // The lock lasts until the function returns and so covers the choice of the number, the checks
    // and the writing. With a number chosen earlier, two users could settle on the same one.
    const platform::FileLock lock(cataloguePath(drive));
    if (!lock.held())
        return {.error = std::make_error_code(std::errc::permission_denied)};
    const int number = numberToTake();
    if (number == 0)
        return {.error = noProjectNumberFree};
    // The number check matters for a caller who brings a number of his own. Names are compared on
    // this drive only, so another drive may have a project of the same name.
    if (isNumberTaken(drive, number) || isNameTaken(drive, name))
        return {number, std::make_error_code(std::errc::file_exists)};
    return {number, writeProject({drive, number, std::string(name)})};
}

}

std::error_code createWorkFiles() {
    const std::string firstProject = files::projectDataDirectory('C', 1);
    std::error_code error = platform::makeDirectory(platform::currentDirectory);
    if (!error)
        error = createMissing({
            {std::string(files::standardPathFile), pathFile(firstProject)},
            {std::string(currentProjectFile), LineWriter().text(firstProject).text(" ").text(" ").bytes()},
            {std::string(chainStateName), encode(ChainState{})},
            {std::string(versionRegisterName), versionRegister()},
            {std::string(arbiName), encodeArbi({})},
        });
    // The program register is overwritten on each call, so changes in programPairs reach it. The
    // version register above is only created when missing, because writeVersion can have changed
    // its records.
    return error ? error : platform::replaceFile(programRegisterName, programRegister());
}

bool isProjectName(std::string_view name) {
    // No character other than a point is found in an empty name either, so this refuses "" along
    // with "." and "..".
    const bool onlyPoints = name.find_first_not_of('.') == std::string_view::npos;
    // Blanks at the ends are refused and not cut off: projnamn trims the right end, so such a name
    // would read back differently.
    return !onlyPoints && name == base::trim(name) && base::length(name) <= longestProjectName && Posuz(name) == 0 &&
           name.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

// Gaps are filled first: with 1, 2 and 4 in use the answer is 3.
std::optional<int> freeProjectNumber(char drive) {
    for (int number = 1; number <= files::highestProjectNumber; ++number) {
        if (!isNumberTaken(drive, number))
            return number;
    }
    return std::nullopt;
}

std::error_code createProject(char drive, int number, std::string_view name) {
    // A project outside this range would never be found by the searches, which run from 1 to the
    // highest number. A 0 would also be taken for "no number free" further on.
    if (number < 1 || number > files::highestProjectNumber)
        return std::make_error_code(std::errc::invalid_argument);
    return createProject(drive, name, [number] { return number; }).error;
}

CreatedProject createProject(char drive, std::string_view name) {
    return createProject(drive, name, [drive] { return freeProjectNumber(drive).value_or(0); });
}

}
