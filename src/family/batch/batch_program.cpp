#include "family/batch/batch_program.h"

#include "family/batch/entry_state.h"
#include "family/load_transfer/bind_file.h"
#include "family/services/position_lock.h"
#include "family/services/programs.h"
#include "files/opener.h"
#include "files/position_names.h"
#include "platform/drives.h"
#include "project/chain/chain_state.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

namespace family::batch {
namespace {

using namespace project;

/// Exists while a recalculation chain is running.
constexpr std::string_view chainStartName = "Arb_LW";

void removeWayBack(std::string_view directory, int positionNumber) {
    for (const int fileKind : {kind::askingArbi, kind::askingProgram})
        platform::removeFiles(base::concat(directory, files::Posnsr(positionNumber, fileKind)));
}

std::optional<EntryState> obstacle(const PlanEntry& entry) {
    if (!findProgramPair(entry.code))
        return EntryState::OtherProgram;
    if (isForeignOwner(entry.authorship.owner))
        return EntryState::Locked;
    if (entry.isInterrupted())
        return EntryState::Unfinished;
    if (!entry.hasFile(kind::data))
        return EntryState::WithoutData;
    return std::nullopt;
}

/// Withdraws the list. Where that writes the plan list, an `owner` is entered as the position's holder with it.
bool withdrawListFor(std::string_view positionName, const std::optional<std::string>& owner) {
    bool withdrawn = false;
    const bool written = changePlanList([&](PlanList& list) {
        std::optional<ListedPosition> position = list.find(positionName);
        withdrawn = position && !isForeignOwner(position->entry.authorship.owner);
        if (!withdrawn || !position->entry.isCalculated())
            return;
        position->entry.setFile(kind::list, false);
        if (owner)
            position->entry.authorship.owner = *owner;
        list.Plwr(position->number, position->entry);
    });
    return written && withdrawn;
}

void announce(const ListedPosition& position, const ProgramPair& pair) {
    ChainState state = Lstapcom();
    state.menuState = MenuState::Calculate;
    state.chainIntegers = {1, 1};
    state.positionNumber = position.number;
    state.positionName = position.entry.name;
    state.program = pair.calculation;
    state.text1 = position.entry.text1;
    state.text2 = pair.title;
    Sstapcom(state);
}

/// True when a reaction that the position takes comes from a position whose input is unfinished and that has no
/// results: its calculation would find no load, after its list had been withdrawn.
bool waitsForUnfinishedSource(const ListedPosition& position) {
    const PlanList list = plannh();
    const std::string bindings = projectDirectory() + files::Posnsr(position.number, kind::bindings);
    for (const LoadBinding& binding : LoadBindSerializeData(bindings).content) {
        const std::optional<ListedPosition> source = binding.takesReaction() ? list.find(binding.source) : std::nullopt;
        if (source && source->entry.isInterrupted() && !source->entry.isCalculated())
            return true;
    }
    return false;
}

/// Chains to the position's calculation program, or tells why it cannot. Nothing is withdrawn before every check.
EntryState start(project::Session& session, std::string_view name) {
    std::optional<ListedPosition> position = plannh().find(name);
    if (!position)
        return EntryState::Unknown;
    if (const std::optional<EntryState> refusal = obstacle(position->entry))
        return *refusal;
    if (waitsForUnfinishedSource(*position))
        return EntryState::SourceUnfinished;

    const ProgramPair& pair = *findProgramPair(position->entry.code);
    position->entry.setFile(kind::list, false);
    // The calculation program replaces this process, so it finds the position held by itself and need not write the
    // plan list again to lock it. Whoever finds the lock of a process that has ended takes it over.
    if (!prepareCalculation(session, *position, pair) || !withdrawListFor(name, lockOwner()))
        return EntryState::Inaccessible;
    removeWayBack(projectDirectory(), position->number);
    announce(*position, pair);
    Run_Next_Program(pair.calculation);
}

}

void Revade(project::Session& session) {
    files::Pfadx();
    clearBrokenChain();
    std::vector<BatchEntry> entries = readBatchList();
    for (BatchEntry& entry : entries) {
        if (!entry.isWaiting())
            continue;
        // Marked first, so that whatever ends its calculation cannot make the batch try it for ever.
        entry.takeInHand();
        writeBatchList(entries);
        setState(entry, start(session, entry.name));
        writeBatchList(entries);
    }
}

bool withdrawList(std::string_view positionName) {
    return withdrawListFor(positionName, std::nullopt);
}

void clearBrokenChain() {
    if (!files::exists(files::Directory::Current, chainStartName))
        return;
    // Only the links of this chain: another user's may be running in the same project.
    std::optional<CurrentPosition> link = readArbi();
    while (link && link->number > 0) {
        const std::string wayBack = link->filePath(kind::askingArbi);
        const std::optional<std::string> asker = platform::readFile(wayBack);
        removeWayBack(link->directory, link->number);
        link = asker && !platform::fileExists(wayBack) ? decodeArbi(*asker) : std::nullopt;
    }
    files::remove(files::Directory::Current, chainStartName);
}

}
