/*
 * Loads the path table from a path file of fixed-length records, changes it, and finds the project
 * directory when the recorded one lacks its plan file. `Pfadx` and `Pfadpd` load the paths first,
 * because the search starts on the drive of the recorded project, and then write the directory
 * found back to the file and the table. The table belongs to the running session, so a
 * `SessionFiles` must exist before it is used. Path files are opened through the opener, which
 * asks this table for directories in turn; `Directory::Current` needs no entry and so works before
 * anything is loaded.
 */
#include "files/path_table.h"

#include "base/text.h"
#include "files/opener.h"
#include "files/session_files.h"
#include "platform/drives.h"
#include "platform/host.h"
#include "platform/process.h"

#include <algorithm>
#include <functional>

namespace files {

namespace {

// Two bytes of length and 50 of text. A record of short entries fills 7 * (2 + 5) = 49 of them.
constexpr int recordLength = 52;
constexpr int pathWidth = 50;
constexpr int firstShortEntryRecord = 2;
constexpr int shortEntriesPerRecord = 7;
constexpr int shortEntryWidth = 5;
// The path of directory n is in record 4 + n, that of the project (2) in record 6.
constexpr int recordsBeforePaths = 4;

// Without a drive letter this is a directory on the current drive.
constexpr std::string_view sharedDirectory = "\\tessora\\x9r\\";
constexpr int projectNoteLines = 3;

DirectFile openPathFile(std::string_view name) {
    return {Openan(Directory::Current, name, Open::Existing), recordLength};
}

base::RecordReader recordOf(const DirectFile& file, int number) {
    std::optional<std::string> record = file.readRecord(number);
    // The record is dereferenced below, so `failOnDamagedFile` must not return.
    if (!record)
        failOnDamagedFile(file);
    return base::RecordReader(std::move(*record));
}

/// A length followed by a text field.
std::string nextEntry(base::RecordReader& record, int width) {
    // A damaged length is brought into range: -1 gives an empty text, 300 the full width. The
    // whole width is read whatever the length says, so that the reader then stands at the next
    // entry.
    const int length = std::clamp<int>(record.next<std::int16_t>(), 0, width);
    return record.nextText(width).substr(0, length);
}

std::string pathInRecord(const DirectFile& file, int number) {
    base::RecordReader record = recordOf(file, number);
    return nextEntry(record, pathWidth);
}

void loadPaths(std::string_view pathFile) {
    const DirectFile file = openPathFile(pathFile);
    int number = recordsBeforePaths;
    // The number goes up before the read, so the ten paths come from records 5 to 14. If one of
    // them cannot be read, the file counts as damaged.
    for (std::string& path : allgpf().paths)
        path = base::trimRight(pathInRecord(file, ++number));
}

[[noreturn]] void stopWithoutProject() {
    platform::host().showMessage({platform::MessageKind::Error, "Bemerkung", "Kein Projekt vorhanden - Programmstop"});
    platform::endProgram(platform::failureStatus);
}

/// The first project directory with this plan file: on the configured drive, else on the others from C on.
std::string searchProject(std::string_view planFile, const std::function<std::vector<std::string>(char)>& candidates) {
    std::string drives = platform::presentDrives();
    std::erase_if(drives, [](char drive) { return drive < 'C'; });
    // The configured drive is put in front but not taken out further on. With A, C and D present
    // and the project on D, the order is D, C, D.
    drives.insert(0, Pfadget(Directory::Project).substr(0, 1));
    for (const char drive : drives) {
        for (const std::string& directory : candidates(drive)) {
            if (platform::fileExists(base::concat(directory, planFile)))
                return directory;
        }
    }
    stopWithoutProject();
}

std::vector<std::string> numberedProjects(char drive) {
    std::vector<std::string> directories;
    for (int project = 1; project <= highestProjectNumber; ++project)
        directories.push_back(projectDataDirectory(drive, project));
    return directories;
}

/// The lines after the first belong to other programs.
void noteProject(std::string_view dataDirectory) {
    TextFile note(Openan(Directory::Current, base::concat(sharedDirectory, "nampr.txt"), Open::OrCreate));
    std::vector<std::string> lines = note.readLines();
    // Brings the file to exactly three lines: a new or short one is filled up with empty lines,
    // and anything after the third is dropped. This also makes sure that there is a first line to
    // replace.
    lines.resize(projectNoteLines);
    lines.front() = dataDirectory;
    note.rewind();
    for (const std::string& line : lines)
        note.writeLine(base::trimRight(line));
    note.close();
}

}

PathTable& allgpf() {
    return runningSession().paths;
}

void Pfadx(std::string_view pathFile) {
    loadPaths(pathFile);
    // Replaces the shared path just loaded, in the table only; the path file keeps its own.
    Pfadset(Directory::Shared, sharedDirectory);
    if (!exists(Directory::Project, "PLANN"))
        recordProject(searchProject("PLANN", numberedProjects), pathFile);
}

void Pfadpd(std::string_view pathFile) {
    loadPaths(pathFile);
    if (exists(Directory::Project, "PLAN.DAT"))
        return;
    const std::string directory =
        searchProject("PLAN.DAT", [](char drive) { return std::vector{base::concat(drive, ":\\TESSORA\\WW\\D1\\")}; });
    // Unlike `recordProject`, this leaves nampr.txt alone. The shared directory then moves to the
    // drive where the project was found; if the recorded project was in order, the loaded one
    // stays.
    Pfadwr(Directory::Project, directory, PathUpdate::FileAndTable, pathFile);
    Pfadset(Directory::Shared, base::concat(directory.front(), ":\\TESSORA\\k4d\\"));
}

std::string Pfadget(Directory directory) {
    return directory == Directory::Current ? "" : allgpf().paths.at(static_cast<int>(directory) - 1);
}

void Pfadset(Directory directory, std::string_view path) {
    // `Current` has no entry: its index would be -1, and `at` throws `std::out_of_range`, as it
    // does for a number above 10.
    allgpf().paths.at(static_cast<int>(directory) - 1) = base::trimRight(path);
}

void Pfadwr(Directory directory, std::string_view path, PathUpdate update, std::string_view pathFile) {
    if (update == PathUpdate::FileAndTable)
        Pfadset(directory, path);
    // `Current` is written to record 5, like `Chain`. That works with `FileOnly` alone, since
    // `Pfadset` throws for it.
    Pfadrec(recordsBeforePaths + std::max(static_cast<int>(directory), 1), path, pathFile);
}

void Pfadrec(int record, std::string_view text, std::string_view pathFile) {
    const auto length = static_cast<std::int16_t>(std::min(base::length(text), pathWidth));
    DirectFile file = openPathFile(pathFile);
    file.writeRecord(record, base::RecordWriter().write(length).writeText(text, pathWidth).bytes());
    file.close();
}

std::string Pfadrd(int record, std::string_view pathFile) {
    return pathInRecord(openPathFile(pathFile), record);
}

void Pfadkr(std::string_view pathFile) {
    const DirectFile file = openPathFile(pathFile);
    // The iterator is not checked against the end: two records of seven entries must match the 14
    // places of the table.
    auto entry = allgpf().shortEntries.begin();
    for (const int number : {firstShortEntryRecord, firstShortEntryRecord + 1}) {
        base::RecordReader record = recordOf(file, number);
        for (int count = 0; count < shortEntriesPerRecord; ++count)
            *entry++ = nextEntry(record, shortEntryWidth);
    }
}

std::string Pfadkz(int index) {
    // Entries count from 1; an index outside 1 to 14 throws. Until `Pfadkr` has run they are
    // empty.
    return allgpf().shortEntries.at(index - 1);
}

std::string projectDataDirectory(char drive, int project) {
    return base::concat(drive, ":\\TESSORA\\W", std::to_string(project), "\\D1\\");
}

void recordProject(std::string_view dataDirectory, std::string_view pathFile) {
    // The project is recorded before the note is opened, so it stays recorded if that ends the
    // program.
    Pfadwr(Directory::Project, dataDirectory, PathUpdate::FileAndTable, pathFile);
    noteProject(dataDirectory);
}

}
