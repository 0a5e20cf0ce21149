/*
 * Runs the named positions through the batch program and turns the outcome into one report per
 * name. `calculate` lets `CalculationOrder` put sources before the positions that load from them,
 * then hands the entries in blocks to `runBatch`, which starts the chain again after a break until
 * no entry waits or a run makes no progress. Two lists carry the outcome back: the batch list
 * tells how far an entry came, and the plan list, read again after the last run, whether the
 * position now counts as calculated.
 */
#include "family/manager/calculation.h"

#include "family/batch/batch_program.h"
#include "family/batch/entry_state.h"
#include "family/list_output/list_output.h"
#include "family/load_transfer/bind_file.h"
#include "family/manager/current_project.h"
#include "family/services/messages.h"
#include "files/position_names.h"
#include "project/chain/chain.h"

#include <algorithm>
#include <map>
#include <set>

namespace family::manager {
namespace {

using namespace project;
using batch::EntryState;

std::string fileOf(const ListedPosition& position, int fileKind) {
    return projectDirectory() + files::Posnsr(position.number, fileKind);
}

/// Unlike `PlanList::find`, it does not take a name that is too long for one that begins like it.
std::optional<ListedPosition> findNamed(const PlanList& list, std::string_view name) {
    return base::trimmedLength(name) <= PositionName::size() ? list.find(name) : std::nullopt;
}

/// A beam takes its sources' reactions as it finds them, so those must have their turn first.
class CalculationOrder {
public:
    // Keeps a reference to the names, so they must outlive this object. The plan list is read
    // once, before the walk starts, and every lookup uses that state.
    explicit CalculationOrder(const std::vector<std::string>& names) : names_(names) {
        for (const std::string& name : names)
            add(name);
    }

    [[nodiscard]] const std::vector<BatchEntry>& entries() const { return entries_; }

    /// The source, only saved temporarily and without results, that keeps a position from being calculated.
    [[nodiscard]] std::optional<std::string> blockingSource(int number) const {
        const auto found = blocked_.find(number);
        return found == blocked_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    // Walks depth first and appends a position only after its sources. If B takes a reaction from
    // A and the names are B, A, the call for B first appends A, then B; the later call for A finds
    // it visited and does nothing.
    void add(const std::string& name) {
        const std::optional<ListedPosition> position = findNamed(list_, name);
        // Marking before the walk makes a ring of bindings end and a repeated name count once. A
        // name that the plan list lacks is dropped here and gets its report in `calculate`, as
        // Unknown.
        if (!position || !visited_.insert(position->number).second)
            return;
        std::optional<std::string> unfinished;
        for (const LoadBinding& binding : LoadBindSerializeData(fileOf(*position, kind::bindings)).content) {
            if (!binding.takesReaction())
                continue;
            // Sources that nobody asked for are walked too, since they may lead to one that was:
            // if C loads from B and B from A, asking for C and A still puts A before C.
            add(binding.source);
            if (!unfinished && isUnfinishedWithoutResults(binding.source))
                unfinished = base::trimRight(binding.source);
        }
        if (std::ranges::none_of(names_, [&](const std::string& wanted) { return base::equalPadded(wanted, name); }))
            return;
        // Its calculation would find no reaction, and it would lose the list that it has.
        if (unfinished)
            blocked_.emplace(position->number, *unfinished);
        else
            entries_.push_back({position->entry.name, position->entry.code, position->number});
    }

    [[nodiscard]] bool isUnfinishedWithoutResults(const std::string& name) const {
        const std::optional<ListedPosition> source = findNamed(list_, name);
        return source && source->entry.isInterrupted() && !source->entry.isCalculated();
    }

    const std::vector<std::string>& names_;
    const PlanList list_ = plannh();
    std::set<int> visited_;
    std::vector<BatchEntry> entries_;
    std::map<int, std::string> blocked_;
};

/// The batch program takes the entries in their order.
std::size_t countTaken(const std::vector<BatchEntry>& entries) {
    // Gives the index of the first waiting entry, or the size when none waits: Started, Locked,
    // Waiting gives 2.
    return std::ranges::find_if(entries, &BatchEntry::isWaiting) - entries.begin();
}

/// A calculation that fails ends the chain, so the batch program is started until it has taken every entry.
std::vector<BatchEntry> runBatch(const ChainRunner& runner, std::vector<BatchEntry> entries) {
    for (std::size_t taken = 0; taken < entries.size();) {
        writeBatchList(entries);
        const bool endedWell = runner.run({std::string(toBatchProgram)});
        std::vector<BatchEntry> after = readBatchList();
        // Each pass must take at least one more entry, or the loop could start the same batch
        // forever. On a break the entries keep the states of the pass before.
        if (after.size() != entries.size() || countTaken(after) <= taken)
            break;
        entries = std::move(after);
        taken = countTaken(entries);
        // More entries are taken than before, so `taken` is at least 1 and the index is valid. A
        // failed chain stopped at the last taken entry; left as Started, it could pass in
        // `calculate` for a success if the plan list still shows an earlier result.
        if (BatchEntry& last = entries[taken - 1]; !endedWell && batch::stateOf(last) == EntryState::Started) {
            batch::setState(last, EntryState::Aborted);
            batch::withdrawList(last.name);
        }
    }
    return entries;
}

std::vector<BatchEntry> runWithoutOutput(const ChainRunner& runner, const std::vector<BatchEntry>& entries) {
    const UnlistedChains unlisted;
    std::vector<BatchEntry> handled;
    for (auto first = entries.begin(); first != entries.end();) {
        // The bound cuts the last block short: with a capacity of 60, 130 entries run as 60, 60
        // and 10. The order set by `CalculationOrder` holds across the block boundaries.
        const auto last = std::ranges::next(first, batchCapacity, entries.end());
        std::ranges::move(runBatch(runner, {first, last}), std::back_inserter(handled));
        first = last;
    }
    // What a broken batch has left waiting must not be started by the next chain.
    writeBatchList({});
    return handled;
}

std::string_view reasonOf(EntryState state) {
    switch (state) {
    case EntryState::Waiting: return "der Stapel wurde vorher abgebrochen";
    case EntryState::Started: return "die Berechnung hat ohne Ergebnis angehalten";
    case EntryState::Unknown: return "die Position ist im Projekt nicht vorhanden";
    case EntryState::OtherProgram: return "ihr Programm ist nicht installiert";
    case EntryState::Locked: return "die Position ist von einem anderen Benutzer gesperrt";
    case EntryState::Unfinished: return "die Eingabe ist nur zwischengespeichert";
    case EntryState::WithoutData: return "die Position hat keine Eingabedaten";
    case EntryState::Inaccessible: return "ihre Dateien sind nicht lesbar oder schreibgeschützt"_cp;
    case EntryState::SourceUnfinished:
        return "eine Position, deren Last sie übernimmt, ist nur vorläufig gespeichert: Eingabe abschließen"_cp;
    case EntryState::Aborted: break;
    }
    return "die Berechnung wurde mit einem Fehler abgebrochen";
}

CalculationReport listed(const std::string& name, const ListedPosition& position) {
    const list_output::ListDocument list = list_output::writeListPdf(currentProject(), position, RW_Page_dbs());
    // A faulty list makes the report fail although the position is calculated; only the first
    // fault is named, and the path is still passed on.
    if (!list.isWhole())
        return {name, false, "berechnet, aber die Liste ist fehlerhaft: " + list.faults.front(), list.pdfPath};
    // Calculated and listed all the same, so the batch has done its part.
    return {name, true, position.entry.isUnproved() ? "berechnet, nicht nachgewiesen" : "berechnet", list.pdfPath};
}

CalculationReport failed(const std::string& name, const std::optional<ListedPosition>& position, EntryState state) {
    std::string text = base::concat("NICHT berechnet, ", reasonOf(state));
    // An earlier PDF would pass for this run's.
    const bool hasNoList = position && !position->entry.isCalculated();
    if (hasNoList && !list_output::removeListPdf(currentProject(), *position))
        text += "; ihre PDF-Datei ist veraltet";
    return {name, false, text};
}

}

std::vector<CalculationReport> calculate(const ChainRunner& runner, const std::vector<std::string>& names) {
    const CalculationOrder order(names);
    const std::vector<BatchEntry> handled = runWithoutOutput(runner, order.entries());

    const PlanList list = plannh();
    std::vector<CalculationReport> reports;
    for (const std::string& name : names) {
        const std::optional<ListedPosition> position = findNamed(list, name);
        // Blocked positions never entered the batch, so without this test they would be reported
        // as Unknown, that is, as not present.
        if (const auto source = position ? order.blockingSource(position->number) : std::nullopt) {
            reports.push_back(
                {name, false,
                 base::concat("NICHT berechnet, ", *source, " ist nur vorläufig gespeichert: Eingabe abschließen"_cp)});
            continue;
        }
        const auto entry = position ? std::ranges::find(handled, position->number, &BatchEntry::number) : handled.end();
        const EntryState state = entry == handled.end() ? EntryState::Unknown : batch::stateOf(*entry);
        // Started means that an entry was found, which needs a position, so the dereference holds.
        if (state == EntryState::Started && position->entry.isCalculated())
            reports.push_back(listed(name, *position));
        else
            reports.push_back(failed(name, position, state));
    }
    // The sources that the batch has calculated on the way have new lists too.
    for (const std::string& fault :
         list_output::renewOutdatedPdfs(currentProject(), plannh().positions(), RW_Page_dbs()))
        mesbox(fault);
    return reports;
}

}
