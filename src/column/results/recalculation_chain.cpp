/*
 * Carries a recalculation across program starts by means of files alone, since each link ends its
 * own process. `Prjket` leaves the way back with the next position, points `arbi` at it and starts
 * its program; `handBack` undoes that step once the position has been calculated. `abandonChain`
 * follows the same files from asker to asker and deletes them. The position paths that these steps
 * take from files count only after `placeOf` has recognised them.
 */
#include "column/results/recalculation_chain.h"

#include "column/results/stop.h"
#include "column/results/transfer_messages.h"
#include "family/load_transfer/positions.h"
#include "files/opener.h"
#include "files/position_names.h"
#include "platform/drives.h"
#include "project/chain/chain.h"
#include "project/chain/registers.h"
#include "project/installation/program_pairs.h"
#include "project/installation/projects.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

#include <algorithm>
#include <set>

namespace column {
namespace {

using family::TransferStatus;
using project::CurrentPosition;
namespace kind = project::kind;

constexpr std::string_view chainStartFile = "Arb_LW";
constexpr std::string_view ownProgram = "Ralk2.exe";
// Entries are filled with blanks to these widths; `readAsker` trims them off again.
constexpr int nameWidth = 17;
constexpr int pathWidth = 260;
constexpr int programWidth = 31;

[[noreturn]] void fail(std::string_view step, TransferStatus status = TransferStatus::CannotOpen) {
    Prjmsg(step, status);
    stopRun();
}

void writeOrFail(std::string_view step, std::string_view path, std::string_view bytes) {
    if (platform::replaceFile(path, bytes, platform::Durability::Scratch))
        fail(step);
}

/// A position as a path names it: C:\TESSORA\W1\D1\dat0003.016.
struct Place {
    project::Project project;
    int number = 0;

    std::string file(int fileKind) const { return project.dataDirectory() + files::Posnsr(number, fileKind); }
};

/// None for a path that is not that of a position's file in a project.
std::optional<Place> placeOf(std::string_view path) {
    // Takes the number and the kind from fixed columns and then rebuilds the name from them. For
    // dat0003.016, columns 4 to 7 give 3 and columns 9 to 11 give 16, and the rebuilt name
    // matches. With further characters behind it, the name would still give 3 and 16 but fail the
    // comparison.
    const std::string_view directory = platform::directoryOf(path);
    const std::string_view name = base::trimRight(path.substr(directory.size()));
    const std::optional<project::Project> project = project::projname(directory);
    const std::optional<int> number = base::parseInteger(base::columns(name, 4, 7));
    const std::optional<int> fileKind = base::parseInteger(base::columns(name, 9, 11));
    if (!project || !number || *number < 1 || !fileKind ||
        !base::equalIgnoringCase(name, files::Posnsr(*number, *fileKind)))
        return std::nullopt;
    return Place{*project, *number};
}

/// The contents of a file of kind 31.
struct Asker {
    std::string dataPath;
    std::string program;
};

// A file that cannot be read counts as empty, so it yields none just as one with fewer than two
// lines does.
std::optional<Asker> readAsker(std::string_view path) {
    const std::string text = platform::readFile(path).value_or("");
    const std::vector<std::string_view> lines = base::splitLines(text);
    if (lines.size() < 2)
        return std::nullopt;
    return Asker{std::string(base::trimRight(lines[0])), std::string(base::trimRight(lines[1]))};
}

std::string arbiPath() {
    return files::fullName(files::Directory::Work, project::arbiName);
}

// The start file also records the user's consent: while it exists, later links neither ask again
// nor replace the name of the position where the chain began. A refusal stops the run before the
// file is written.
void beginChainUnlessRunning(const CurrentPosition& position) {
    if (platform::fileExists(chainStartFile))
        return;
    if (!Prjask())
        stopRun();
    writeOrFail("11b", chainStartFile, base::padded(position.name, nameWidth) + '\n');
}

/// Only a program that exports reactions comes back from its run with any.
std::optional<family::CalculationProgram> exportingProgram(const project::ProgramCode& code) {
    const project::ProgramPair* pair = project::findProgramPair(code);
    if (!pair || std::ranges::count(pair->fileKinds, kind::reactions) == 0)
        return std::nullopt;
    return family::Get_Program_Name(pair->code);
}

void leaveWayBack(const CurrentPosition& asking, const Place& next) {
    // Must run before `moveTo` writes the new `arbi`, because this copy is what restores the
    // asking position later.
    const std::optional<std::string> arbi = platform::readFile(arbiPath());
    if (!arbi)
        fail("12");
    writeOrFail("12", next.file(kind::askingArbi), *arbi);
    // Two lines, as `readAsker` expects them: the asking position's data path and the program to
    // start again.
    writeOrFail("13", next.file(kind::askingProgram),
                base::concat(base::padded(asking.filePath(kind::data), pathWidth), '\n',
                             base::padded(ownProgram, programWidth), '\n'));
}

void removeWayBack(const Place& position) {
    platform::removeFiles(position.file(kind::askingArbi));
    platform::removeFiles(position.file(kind::askingProgram));
}

void moveTo(const CurrentPosition& asking, const Place& next, const project::PlanEntry& entry,
            std::string_view programTitle) {
    CurrentPosition position = project::positionOf({next.number, entry}, programTitle);
    position.directory = next.project.dataDirectory();
    position.version = project::readVersion(entry.code).version;
    // `fail` ends the program by an exception, so the handler below catches it too. Without the
    // removal, the next position would keep a way back from a link that never came about, and its
    // next run would follow it.
    try {
        leaveWayBack(asking, next);
        if (!project::projwrite(next.project.drive, next.project.number))
            fail("14", projectNotOpened);
        project::writeArbi(position);
    } catch (...) {
        removeWayBack(next);
        throw;
    }
}

/// The file lies in a project that others may write to, and `arbi` steers what the next program writes and deletes.
bool isArbiOf(std::string_view bytes, const Place& place) {
    const std::optional<project::CurrentPosition> position = project::decodeArbi(bytes);
    return position && position->number == place.number &&
           base::equalIgnoringCase(position->directory, place.project.dataDirectory());
}

}

// Ends in a program start or a failure. If a step fails after the chain has begun, the start file
// is still there; `abandonChain` removes it when `Ralk2` tidies up.
void Prjket(project::Session& session, std::string_view nextPath) {
    const CurrentPosition& position = session.position;
    beginChainUnlessRunning(position);
    const std::optional<Place> next = placeOf(nextPath);
    if (!next)
        fail("14", projectNotOpened);
    const std::optional<project::PlanList> plan = project::plannl(next->project.dataDirectory());
    if (!plan)
        fail("15");
    const project::PlanEntry entry = plan->Plrr(next->number);
    const std::optional<family::CalculationProgram> program = exportingProgram(entry.code);
    if (!program)
        fail("17");
    moveTo(position, *next, entry, program->title);
    project::Chai30(session, program->fileName);
}

// If A asks for B, the run of B finds A's name here and leaves the file alone. Only when A runs
// again with its sources up to date does the name match and the chain end.
void endChainIfBegunHere(const CurrentPosition& position) {
    const std::string text = platform::readFile(chainStartFile).value_or("");
    const std::vector<std::string_view> lines = base::splitLines(text);
    if (!lines.empty() && position.name == lines.front())
        platform::removeFiles(chainStartFile);
}

// Returns to the caller if no position asked, or if the asker's name was left without its `arbi`;
// in the second case the leftover file is removed.
void handBack(project::Session& session) {
    const CurrentPosition& position = session.position;
    const std::optional<Asker> asker = readAsker(position.filePath(kind::askingProgram));
    if (!asker)
        return;
    const std::optional<std::string> arbi = platform::readFile(position.filePath(kind::askingArbi));
    const std::optional<Place> place = placeOf(asker->dataPath);
    if (!place || !project::projwrite(place->project.drive, place->project.number))
        fail("10", projectNotOpened);
    if (arbi) {
        // Checked before anything is overwritten: the saved `arbi` must belong to the place named
        // beside it, and the program must be a known calculation program, because it is about to
        // be started.
        if (!isArbiOf(*arbi, *place) || !family::isCalculationProgram(asker->program))
            fail("11");
        writeOrFail("11", arbiPath(), *arbi);
    }
    // Removed only after `arbi` has been restored. If an earlier step fails, `abandonChain` still
    // needs these files to find the asking position.
    platform::removeFiles(position.filePath(kind::askingProgram));
    platform::removeFiles(position.filePath(kind::askingArbi));
    if (arbi)
        project::Chai30(session, asker->program);
}

// If A asked for B and B for C, a failure in C first reads C's file, which names B, and deletes
// C's pair; then it does the same for B, which names A. A has no asker, so the path becomes one
// that `placeOf` rejects, and the loop ends. `passed` stops it when the files lead round in a
// circle. Failed deletions are ignored, so that the remaining links are still tried.
void abandonChain(const CurrentPosition& position) {
    platform::removeFiles(chainStartFile);
    std::set<std::string> passed;
    for (std::string path = position.filePath(kind::data); passed.insert(path).second;) {
        const std::optional<Place> place = placeOf(path);
        if (!place)
            return;
        // Read before `removeWayBack` deletes the file that holds the next path.
        path = readAsker(place->file(kind::askingProgram)).value_or(Asker()).dataPath;
        removeWayBack(*place);
    }
}

void requireSuccess(std::string_view step, TransferStatus status) {
    if (status != TransferStatus::Ok)
        fail(step, status);
}

}
