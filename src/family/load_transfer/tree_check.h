#pragma once

// Whether the positions from which a position takes loads, directly or through others, are ready for its calculation.

#include <string>
#include <string_view>

namespace family {

enum class TreeStatus {
    Ready = 0,
    SourceMissing = -4,
    Cycle = -10,
    CalculateSourceFirst = -11, ///< The first path is the source's bind file.
    SourceUnavailable = -12,    ///< Another user holds the source, or its input is unfinished.
    RefreshValues = -13,        ///< The first path is the source's reaction file.
};

struct TreeFinding {
    TreeStatus status = TreeStatus::Ready;
    /// The source that the finding is about. A missing one has a name but no path.
    std::string firstName;
    std::string firstPath;
    /// The position that takes a load from it, and its bind file.
    std::string secondName;
    std::string secondPath;
};

/// The most urgent finding, in this order: a missing source or a cycle anywhere above the position; an unavailable
/// source; a source that is not calculated or whose own sources have changed; a reaction that differs from the value
/// stored with its binding. The last two concern the position's own sources only, so a chain climbs one step at a
/// time. A damaged file and a reaction that no longer exists are no findings: fetching the value reports them.
[[nodiscard]] TreeFinding CheckTree(std::string_view bindFile);

}
