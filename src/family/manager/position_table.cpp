#include "family/manager/position_table.h"

#include "family/load_transfer/tree_check.h"
#include "family/services/position_lock.h"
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

/// Results that a source has overtaken since are no longer the position's: its next calculation takes new loads.
std::string stateOf(const ListedPosition& position) {
    const PlanEntry& entry = position.entry;
    if (entry.isInterrupted())
        return "zwischengespeichert";
    if (!entry.isCalculated())
        return "nicht berechnet";
    const TreeFinding sources = CheckTree(positionOf(position, {}).filePath(kind::bindings));
    const bool isOvertaken =
        sources.status == TreeStatus::CalculateSourceFirst || sources.status == TreeStatus::RefreshValues;
    return isOvertaken ? base::concat("veraltet (", sources.firstName, " nicht aktuell)") : "berechnet";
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
    return isFreeOwner(owner) ? "" : std::string(base::trim(base::beforeNul(owner)));
}

}

platform::DialogTable positionTable(const std::vector<ListedPosition>& positions) {
    platform::DialogTable table{
        .headings = {"Position", "Bauteil", "Beschreibung", "Stand", std::string("Geändert"_cp), "In Arbeit bei"}};
    for (const ListedPosition& position : positions) {
        const PlanEntry& entry = position.entry;
        table.rows.push_back({entry.name.trimmed(), memberOf(entry), firstLineOfDescription(position),
                              stateOf(position), shownDate(entry.authorship.modified), holderOf(entry)});
    }
    return table;
}

}
