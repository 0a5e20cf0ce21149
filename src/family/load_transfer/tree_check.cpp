/*
 * Walks from a position up through the sources of its bindings and returns the most urgent
 * finding. The two check() overloads call each other: one goes through a position's bindings, the
 * other judges a single binding after its source has been checked. They share visited_, which
 * spares repeated visits and reveals cycles.
 */
#include "family/load_transfer/tree_check.h"

#include "family/load_transfer/bind_file.h"
#include "family/load_transfer/positions.h"
#include "platform/drives.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace family {
namespace {

/// Whether two forces are the same for the engineer, in kN or kNm.
bool Reqtol(double left, double right) {
    constexpr double tolerance = 0.0001;
    return std::abs(left - right) < tolerance;
}

// Findings that are passed down unchanged from any height, because calculating a nearer source
// would not remove them.
bool isObstacle(TreeStatus status) {
    return status == TreeStatus::SourceMissing || status == TreeStatus::Cycle ||
           status == TreeStatus::SourceUnavailable;
}

// Ranks the findings, since the numbers of the enum do not follow their urgency.
int urgency(TreeStatus status) {
    switch (status) {
    case TreeStatus::SourceMissing: return 5;
    case TreeStatus::Cycle: return 4;
    case TreeStatus::SourceUnavailable: return 3;
    case TreeStatus::CalculateSourceFirst: return 2;
    case TreeStatus::RefreshValues: return 1;
    case TreeStatus::Ready: break;
    }
    return 0;
}

/// Walks up the bindings depth first, and visits each position once.
class TreeWalk {
public:
    explicit TreeWalk(std::string_view directory) : positions_(positionsOf(directory)) {}

    TreeFinding check(const PositionInfo& position) {
        // Creates the entry without a result, which marks the position as being visited. The
        // reference survives the recursion because inserting into a std::map does not move its
        // elements.
        std::optional<TreeFinding>& result = visited_[position.name];
        TreeFinding worst;
        for (const LoadBinding& binding : LoadBindSerializeData(position.bindFile()).content) {
            if (!binding.takesReaction())
                continue;
            // Of equally urgent findings the first one stays.
            if (TreeFinding finding = check(position, binding); urgency(finding.status) > urgency(worst.status))
                worst = std::move(finding);
        }
        result = worst;
        return worst;
    }

private:
    TreeFinding check(const PositionInfo& position, const LoadBinding& binding) {
        const auto finding = [&](TreeStatus status, std::string sourcePath) {
            return TreeFinding{status, binding.source, std::move(sourcePath), position.name, position.bindFile()};
        };
        const auto source = std::ranges::find(positions_, binding.source, &PositionInfo::name);
        if (source == positions_.end())
            return finding(TreeStatus::SourceMissing, {});

        // An entry without a result is still open further down the walk. If A takes from B and B
        // from A, checking B's binding finds A open.
        const auto visit = visited_.find(source->name);
        if (visit != visited_.end() && !visit->second)
            return finding(TreeStatus::Cycle, source->bindFile());
        const TreeFinding above = visit != visited_.end() ? *visit->second : check(*source);
        if (isObstacle(above.status))
            return above;
        if (source->lockedByOther || source->savedTemporarily)
            return finding(TreeStatus::SourceUnavailable, source->bindFile());

        const ReactionData reactions = LoadSerializeData(source->reactionFile()).content;
        // A lesser finding above the source is reported as the source's own: if B must refresh a
        // value from C, then A is told to calculate B first.
        if (!reactions.calculated || above.status != TreeStatus::Ready)
            return finding(TreeStatus::CalculateSourceFirst, source->bindFile());
        // Compares without the factor, as the dialog stores it. 12.5 and 12.50005 count as equal,
        // 12.5 and 12.501 do not.
        const std::optional<double> reaction = LoadGetReactionValue(reactions, binding.reaction).content;
        if (reaction && !Reqtol(*reaction, binding.value))
            return finding(TreeStatus::RefreshValues, source->reactionFile());
        return {};
    }

    std::vector<PositionInfo> positions_;
    /// A position has no result yet while its sources are being visited.
    std::map<std::string, std::optional<TreeFinding>> visited_;
};

}

TreeFinding CheckTree(std::string_view bindFile) {
    // A path that yields no position gives the default finding, which is Ready.
    const std::optional<PositionInfo> position = Get_Position_Name(bindFile);
    return position ? TreeWalk(platform::directoryOf(bindFile)).check(*position) : TreeFinding{};
}

}
