/*
 * Reads a project's plan list and finds positions in it, and derives the drive, folder and project
 * name from a path. positionsOf decodes the entries and gives each position its file stem from its
 * slot number; the lookups by name and by file search that result through findPosition. The list
 * is read again for each lookup, so nothing is kept between calls.
 */
#include "family/load_transfer/positions.h"

#include "base/format.h"
#include "base/records.h"
#include "family/services/position_lock.h"
#include "platform/drives.h"

#include <algorithm>
#include <array>

namespace family {
namespace {

constexpr std::array<CalculationProgram, 2> calculationPrograms{{
    {"K.517", "STÜTZE TH. II. O."_cp, "RALK2.EXE"},
    {"K.603", "FUNDAMENTBALKEN WINKLER/KANY", "MIVO2.EXE"},
}};

PositionInfo decodePlanEntry(std::string_view entry) {
    const auto field = [entry](int first, int last) {
        // Columns count from 1 and include both ends. The text is cut at the first NUL before it
        // is trimmed, so that blanks in front of the NUL go too.
        return std::string(base::trimRight(base::beforeNul(base::columns(entry, first, last))));
    };
    return {
        .name = field(346, 361),
        .programCode = field(362, 366),
        .lockedByOther = isForeignOwner(base::columns(entry, 96, 145)),
        .savedTemporarily = base::parseInteger(field(91, 95)).value_or(0) != 0,
    };
}

template <typename Predicate>
std::optional<PositionInfo> findPosition(std::string_view directory, Predicate matches) {
    const std::vector<PositionInfo> positions = positionsOf(directory);
    // If several entries match, the lowest slot wins.
    const auto position = std::ranges::find_if(positions, matches);
    return position == positions.end() ? std::nullopt : std::optional(*position);
}

/// C:\TESSORA\W1\ for a path in C:\TESSORA\W1\D1\.
std::string_view projectFolder(std::string_view path) {
    const std::string_view dataDirectory = platform::directoryOf(path);
    // The closing backslash has to go first, or directoryOf would give the same folder again.
    return platform::directoryOf(dataDirectory.substr(0, dataDirectory.size() - 1));
}

}

std::vector<PositionInfo> positionsOf(std::string_view directory) {
    constexpr int entryLength = 400;
    constexpr std::string_view freeSlotName = "xxxxxxxxxxxxxxxx";
    const std::string planList = platform::readFile(base::concat(directory, "PLANN")).value_or("");
    std::vector<PositionInfo> positions;
    // Free slots are skipped but still counted: if slot 2 is free, the position in slot 3 still
    // gets the stem dat0003.
    for (int slot = 1; const auto entry = base::directRecord(planList, slot, entryLength); ++slot) {
        PositionInfo position = decodePlanEntry(*entry);
        if (position.name.empty() || position.name == freeSlotName)
            continue;
        position.stem = base::format("(A,'dat',I4.4)", directory, slot);
        positions.push_back(std::move(position));
    }
    return positions;
}

std::optional<PositionInfo> Get_Position_File(std::string_view directory, std::string_view name) {
    return findPosition(directory, [name](const auto& position) { return base::equalPadded(position.name, name); });
}

std::optional<PositionInfo> Get_Position_Name(std::string_view file) {
    // Without a dot rfind gives npos, and the whole path is taken as the stem.
    const std::string_view stem = file.substr(0, file.rfind('.'));
    return findPosition(platform::directoryOf(file),
                        [stem](const auto& position) { return base::equalIgnoringCase(position.stem, stem); });
}

std::string Get_Volume_Name(std::string_view path) {
    // Without a colon npos + 1 wraps to 0, and the result is empty.
    return std::string(path.substr(0, path.find(':') + 1));
}

std::string Get_Gruppe_Name(std::string_view path) {
    std::string_view folder = projectFolder(path);
    folder = folder.substr(0, folder.size() - 1);
    return std::string(folder.substr(platform::directoryOf(folder).size()));
}

std::string Get_Project_Name(std::string_view path) {
    // A file that cannot be read and an empty one both lead to an empty name.
    const std::string text = platform::readFile(base::concat(projectFolder(path), "$.NAM")).value_or("");
    const std::vector<std::string_view> lines = base::splitLines(text);
    return std::string(lines.empty() ? "" : base::trim(lines.front()));
}

std::optional<CalculationProgram> Get_Program_Name(std::string_view programCode) {
    // The code has to match exactly, while isCalculationProgram ignores case and trailing blanks
    // in a file name.
    const auto program = std::ranges::find(calculationPrograms, programCode, &CalculationProgram::code);
    return program == calculationPrograms.end() ? std::nullopt : std::optional(*program);
}

bool isCalculationProgram(std::string_view fileName) {
    return std::ranges::any_of(calculationPrograms, [fileName](const CalculationProgram& program) {
        return base::equalIgnoringCase(program.fileName, base::trimRight(fileName));
    });
}

}
