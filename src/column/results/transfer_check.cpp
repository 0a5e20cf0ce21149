/*
 * Asks the tree check for one finding at a time and acts on it until the loads are up to date or
 * the run has to end. Outdated values are copied from the source's reactions into the bindings,
 * after which the tree is checked afresh. If another position has to be calculated first, `Prjket`
 * leaves the program, and this check starts from the beginning when the position runs again.
 */
#include "column/results/transfer_check.h"

#include "column/results/recalculation_chain.h"
#include "column/results/stop.h"
#include "column/results/transfer_messages.h"
#include "family/load_transfer/bind_file.h"
#include "family/load_transfer/positions.h"
#include "family/load_transfer/tree_check.h"
#include "platform/drives.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

#include <set>

namespace column {
namespace {

using family::TransferStatus;
using family::TreeStatus;

/// Whether two paths name the same file of a position. What follows its name, datNNNN.KKK, does not count.
bool Prjcmp(std::string_view first, std::string_view second) {
    // datNNNN.KKK has 3 + 4 + 1 + 3 = 11 characters. Blanks behind the name therefore do not
    // matter, but upper and lower case do.
    constexpr std::size_t nameLength = 11;
    const auto significant = [](std::string_view path) {
        return path.substr(0, platform::directoryOf(path).size() + nameLength);
    };
    return significant(first) == significant(second);
}

/// Stores the present reactions of one source with the bindings that take them.
void refreshBindings(const std::string& bindFile, const std::string& reactionFile) {
    // All changes are made in memory and written back at the end. `requireSuccess` ends the run on
    // a failed read, so the file then keeps its old values.
    auto [bindStatus, bindings] = family::LoadBindSerializeData(bindFile);
    requireSuccess("2", bindStatus);
    const auto [reactionStatus, reactions] = family::LoadSerializeData(reactionFile);
    requireSuccess("5", reactionStatus);

    for (family::LoadBinding& binding : bindings) {
        const auto source = family::Get_Position_File(platform::directoryOf(bindFile), binding.source);
        // Other bindings in the file keep their values: those that take no reaction, those whose
        // source is not found, and those fed by another position.
        if (!binding.takesReaction() || !source || !Prjcmp(source->reactionFile(), reactionFile))
            continue;
        const auto [status, value] = family::LoadGetReactionValue(reactions, binding.reaction);
        requireSuccess("6", status);
        // If the source offers no value for this reaction, the old one stays.
        binding.value = value.value_or(binding.value);
    }
    requireSuccess("8-1", family::LoadBindSerializeData(bindFile, bindings));
}

}

void Projtest(project::Session& session) {
    const project::CurrentPosition& position = session.position;
    const std::string ownBindFile = position.filePath(project::kind::bindings);
    std::set<std::string> refreshedSources;
    family::TreeFinding finding = family::CheckTree(ownBindFile);
    for (; finding.status == TreeStatus::RefreshValues; finding = family::CheckTree(ownBindFile)) {
        // `firstPath` is the source's reaction file. Reported a second time, it shows that the
        // refresh had no effect, and without this stop the loop would never end.
        if (!refreshedSources.insert(finding.firstPath).second)
            stopRun(position,
                    base::concat("Die Auflagerkräfte der Position "_cp, finding.firstName, " sind nicht lesbar."));
        refreshBindings(finding.secondPath, finding.firstPath);
        // The refreshed bindings belong to a position further up, whose own results are now out of
        // date. It must be calculated first, and `Prjket` does not return.
        if (!Prjcmp(finding.secondPath, ownBindFile))
            Prjket(session, finding.secondPath);
    }

    if (finding.status == TreeStatus::CalculateSourceFirst)
        Prjket(session, finding.firstPath);
    if (finding.status == TreeStatus::Ready) {
        endChainIfBegunHere(position);
        return;
    }
    // In a cycle the second name shown is that of the current position, not the one from the
    // finding.
    const bool inCycle = finding.status == TreeStatus::Cycle;
    Prjmsg(finding.status, finding.firstName, inCycle ? position.name.trimmed() : finding.secondName);
    stopRun();
}

}
