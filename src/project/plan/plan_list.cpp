/*
 * Reads, searches and changes the plan list of a project, a file of 400-byte records numbered from
 * 1. A PlanList is a private copy of the bytes; changes made by `Plwr` reach the file through
 * `plannw`, which locks, reads, calls the change and replaces the file. Searches go through the
 * stored entries and skip blank records first. The name index is a second, smaller file derived
 * from the list, which `renewNameIndex` rebuilds and `readNameIndex` reads.
 */
#include "project/plan/plan_list.h"

#include "base/records.h"
#include "family/services/file_services.h"
#include "family/services/messages.h"
#include "files/file.h"
#include "files/path_table.h"
#include "files/position_names.h"
#include "platform/drives.h"
#include "platform/locks.h"
#include "project/chain/project_files.h"

#include <algorithm>

namespace project {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view nameIndexName = "POSITN";
constexpr int nameIndexSlotLength = 30;

// Looks at the separators alone, the third and sixth characters, as in "01/02/".
bool isDate(const base::FixedText<25>& text) {
    return text[3] == '/' && text[6] == '/';
}

int pageCountOf(std::string_view directory) {
    return Lsteun(platform::readFile(base::concat(directory, projectControlName)).value_or("")).pageCount;
}

/// The number of slots that a plan file of this size offers.
int plannf(int fileSize, int pageCount) {
    // The smaller limit counts, and a partial record at the end is dropped: 1000 bytes give 2
    // slots, while 100 000 bytes with 10 pages give 200 and not 250.
    return std::min(fileSize / PlanEntry::recordLength, pageCount * slotsPerPage);
}

}

// `slotCount_` is computed from the member `bytes_`, as the parameter has been moved from by then.
// `bytes_` must therefore stay declared before it.
PlanList::PlanList(std::string directory, std::string bytes, int pageCount)
    : directory_(std::move(directory)), bytes_(std::move(bytes)), slotCount_(plannf(base::length(bytes_), pageCount)) {}

PlanEntry PlanList::stored(int number) const {
    return decodePlanEntry(base::directRecord(bytes_, number, PlanEntry::recordLength).value_or(""));
}

bool PlanList::isBlank(int number) const {
    return base::isBlank(base::directRecord(bytes_, number, PlanEntry::recordLength).value_or(""));
}

PlanEntry PlanList::Plrr(int number) const {
    PlanEntry entry = stored(number);
    // The repair is made in the returned entry; the list's bytes stay as they are.
    if (!entry.isFree() && !(isDate(entry.authorship.created) && isDate(entry.authorship.modified))) {
        const std::string date = family::modify_date(directory_ + files::Posnsr(number, kind::data));
        // The sv suffix keeps the NULs in these texts, where a plain literal would end at the
        // first.
        entry.authorship = {.owner = "\0"sv, .creator = "undefined\0"sv, .created = date, .modified = date};
    }
    return entry;
}

void PlanList::Plwr(int number, const PlanEntry& entry) {
    // The test asks for the record in the bytes and does not use `slotCount_`, which may be
    // smaller when the file holds more than its pages.
    if (!base::directRecord(bytes_, number, PlanEntry::recordLength))
        base::throwIndexOutOfRange(number, slotCount_);
    // A free entry is written as blanks, which clears leftover fields and lets `isBlank` pass over
    // the slot without decoding it.
    const std::string record = entry.isFree() ? base::blanks(PlanEntry::recordLength) : encode(entry);
    base::putDirectRecord(bytes_, number, PlanEntry::recordLength, record);
}

std::vector<ListedPosition> PlanList::Porr(int page) const {
    std::vector<ListedPosition> found;
    // Page 2 covers the slots 21 to 40, cut off at the last slot that exists.
    for (int number = (page - 1) * slotsPerPage + 1; number <= std::min(page * slotsPerPage, slotCount_); ++number) {
        if (isBlank(number))
            continue;
        if (const PlanEntry entry = Plrr(number); !entry.isFree())
            found.push_back({number, entry});
    }
    return found;
}

std::vector<ListedPosition> PlanList::positions() const {
    std::vector<ListedPosition> found;
    for (int page = 1; (page - 1) * slotsPerPage < slotCount_; ++page)
        std::ranges::copy(Porr(page), std::back_inserter(found));
    return found;
}

std::optional<ListedPosition> PlanList::first(const std::function<bool(const PlanEntry&)>& matches) const {
    // What `Plrr` adds is the authorship alone, which no search looks at, and which may cost a look at a file.
    for (int number = 1; number <= slotCount_; ++number) {
        if (isBlank(number))
            continue;
        if (const PlanEntry entry = stored(number); !entry.isFree() && matches(entry))
            return ListedPosition{number, Plrr(number)};
    }
    return std::nullopt;
}

std::optional<ListedPosition> PlanList::Possr(std::string_view name, std::span<const ProgramCode> codes,
                                              Wanted wanted) const {
    // An empty `codes` finds nothing. A position of the right name but another program, or an
    // interrupted one when finished ones are wanted, does not end the search.
    return first([&](const PlanEntry& entry) {
        const bool allowed = std::find(codes.begin(), codes.end(), entry.code.view()) != codes.end();
        return entry.name == name && allowed && (wanted == Wanted::Any || !entry.isInterrupted());
    });
}

std::optional<ListedPosition> PlanList::find(std::string_view name) const {
    return first([&](const PlanEntry& entry) { return entry.name == name; });
}

std::optional<int> PlanList::slotForNew(std::string_view name) const {
    // The name is looked for in the whole list before a slot is chosen, whatever program holds it.
    // The caller gets the same empty result for a taken name and for a full list.
    if (find(name))
        return std::nullopt;
    for (int number = 1; number <= slotCount_; ++number) {
        if (stored(number).isFree())
            return number;
    }
    return std::nullopt;
}

void plannr(std::string_view pathFile) {
    files::Pfadx(pathFile);
}

std::string projectDirectory() {
    return files::Pfadget(files::Directory::Project);
}

std::optional<PlanList> plannl(std::string_view directory, std::error_code* error) {
    std::optional<std::string> bytes = platform::readFile(base::concat(directory, planListName), error);
    if (!bytes)
        return std::nullopt;
    return PlanList(std::string(directory), std::move(*bytes), pageCountOf(directory));
}

PlanList plannh() {
    std::error_code error;
    std::optional<PlanList> list = plannl(projectDirectory(), &error);
    // `failOnFile` must not return, as the list is dereferenced right after it.
    if (!list)
        files::failOnFile(base::concat(projectDirectory(), planListName), error);
    return std::move(*list);
}

std::error_code plannw(std::string_view directory, const std::function<void(PlanList&)>& change) {
    const std::string path = base::concat(directory, planListName);
    // Taken before the list is read and held until the function returns. Reading first would let
    // another user's change in between be overwritten by the older copy.
    const platform::FileLock lock(path);
    if (!lock.held()) {
        // Tells a file that cannot be written from one that is merely in use: without an obstacle
        // the lock must be with somebody else, and the error is "busy".
        const std::error_code obstacle = platform::writeObstacle(path);
        return obstacle ? obstacle : std::make_error_code(std::errc::device_or_resource_busy);
    }
    std::error_code error;
    std::optional<PlanList> list = plannl(directory, &error);
    if (!list)
        return error;
    const std::string before = list->bytes();
    change(*list);
    // Comparing the bytes spares the file a replacement when `change` did nothing, which counts as
    // success.
    return list->bytes() == before ? std::error_code{} : platform::replaceFile(path, list->bytes());
}

bool changePlanList(const std::function<void(PlanList&)>& change) {
    const std::error_code error = plannw(projectDirectory(), change);
    if (error)
        family::Error_Message_Openan(base::concat(projectDirectory(), planListName), error);
    return !error;
}

std::error_code renewNameIndex(std::string_view directory) {
    std::error_code error;
    const std::optional<PlanList> list = plannl(directory, &error);
    if (!list)
        return error;
    // The index covers all pages of the control file, even when the plan file is shorter: 10 pages
    // give 200 slots of 30 characters, 6000 in all. Slots that the plan file lacks count as blank
    // and get the free slot's name.
    const int slotCount = pageCountOf(directory) * slotsPerPage;
    std::string index;
    for (int number = 1; number <= slotCount; ++number) {
        const std::optional<PlanEntry> entry =
            list->isBlank(number) ? std::nullopt : std::optional(list->stored(number));
        index += base::padded(!entry || entry->isFree() ? freeSlotName : entry->name.view(), nameIndexSlotLength);
    }
    const std::string path = base::concat(directory, nameIndexName);
    // A missing index differs from any text and is written. An equal one is left alone.
    if (platform::readFile(path) == index)
        return {};
    return platform::replaceFile(path, index, platform::Durability::Scratch);
}

void Aktualisieren_TessoraRZManager() {
    if (const std::error_code error = renewNameIndex(projectDirectory()))
        family::Error_Message_Openan(base::concat(projectDirectory(), nameIndexName), error);
}

std::optional<std::vector<ListedPosition>> readNameIndex(std::string_view directory) {
    const std::optional<std::string> index = platform::readFile(base::concat(directory, nameIndexName));
    if (!index)
        return std::nullopt;
    std::vector<ListedPosition> found;
    // The loop ends at the first record that the file lacks. Free slots are counted too, so that
    // `number` remains the slot's number in the plan list.
    for (int number = 1; const auto slot = base::directRecord(*index, number, nameIndexSlotLength); ++number) {
        if (const PositionName name = *slot; name != freeSlotName)
            found.push_back({number, {.name = name}});
    }
    return found;
}

}
