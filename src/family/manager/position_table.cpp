#include "family/manager/position_table.h"

#include "family/load_transfer/bind_file.h"
#include "family/load_transfer/tree_check.h"
#include "family/services/position_lock.h"
#include "platform/drives.h"
#include "project/installation/program_pairs.h"
#include "project/position/description.h"

#include <algorithm>

namespace family::manager {
namespace {

using namespace project;

std::string memberOf(const PlanEntry& entry) {
    const ProgramPair* pair = findProgramPair(entry.code);
    return pair ? std::string(pair->member) : entry.code.trimmed();
}

std::string firstLineOfDescription(const ListedPosition& position) {
    for (const auto& line : Dat0(positionOf(position, {}))) {
        if (!line.isBlank())
            return std::string(base::trim(line));
    }
    return {};
}

/// The source whose results have changed since the position was calculated, if there is one. A source that waits
/// for its own calculation is one. A beam keeps the value that it once found, so a stored value that differs from the
/// reaction says nothing; a reaction file that is newer than the position's list does.
std::optional<std::string> overtakingSource(const ListedPosition& position,
                                            const std::vector<ListedPosition>& positions) {
    const CurrentPosition files = positionOf(position, {});
    const TreeFinding tree = CheckTree(files.filePath(kind::bindings));
    if (tree.status == TreeStatus::CalculateSourceFirst)
        return tree.firstName;
    const std::optional<std::chrono::nanoseconds> listed = platform::changedAt(files.filePath(kind::list));
    for (const LoadBinding& binding : LoadBindSerializeData(files.filePath(kind::bindings)).content) {
        const auto source = std::ranges::find_if(positions, [&](const ListedPosition& candidate) {
            return binding.takesReaction() && base::equalPadded(candidate.entry.name.view(), binding.source);
        });
        if (source == positions.end())
            continue;
        const auto reacted = platform::changedAt(positionOf(*source, {}).filePath(kind::reactions));
        if (listed && reacted && *reacted > *listed)
            return binding.source;
    }
    return std::nullopt;
}

std::string stateOf(const ListedPosition& position, const std::vector<ListedPosition>& positions) {
    const PlanEntry& entry = position.entry;
    if (entry.isInterrupted())
        return "zwischengespeichert";
    if (!entry.isCalculated())
        return "nicht berechnet";
    const std::optional<std::string> source = overtakingSource(position, positions);
    if (source)
        return base::concat("veraltet (", *source, " nicht aktuell)");
    // The control integer that says so may mean something else to the family's other programs.
    const bool unproved = entry.isUnproved() && findProgramPair(entry.code);
    return unproved ? "berechnet, nicht nachgewiesen" : "berechnet";
}

/// "26/12/2026 14:05:09" becomes "26.12.2026 14:05".
std::string shownDate(std::string_view stored) {
    constexpr int lengthToMinutes = 16;
    std::string date(base::trim(base::beforeNul(stored)).substr(0, lengthToMinutes));
    std::ranges::replace(date, '/', '.');
    return date;
}

std::string holderOf(const PlanEntry& entry) {
    const auto& owner = entry.authorship.owner;
    if (isFreeOwner(owner))
        return "";
    // Whoever opens the position next takes such a lock over; until then nobody works on it.
    const std::string name(base::trim(base::beforeNul(owner)));
    return isEndedOwner(owner) ? name + " (beendet)" : name;
}

}

platform::DialogTable positionTable(const std::vector<ListedPosition>& positions) {
    platform::DialogTable table{
        .headings = {"Position", "Bauteil", "Beschreibung", "Stand", std::string("Geändert"_cp), "In Arbeit bei"}};
    for (const ListedPosition& position : positions) {
        const PlanEntry& entry = position.entry;
        table.rows.push_back({entry.name.trimmed(), memberOf(entry), firstLineOfDescription(position),
                              stateOf(position, positions), shownDate(entry.authorship.modified), holderOf(entry)});
    }
    return table;
}

}
