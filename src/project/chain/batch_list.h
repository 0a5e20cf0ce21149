#pragma once

// The batch list STAP, and the hand-over of a position to its calculation program. Nothing here needs a screen.

#include "project/installation/program_pairs.h"
#include "project/plan/plan_list.h"

#include <span>
#include <vector>

namespace project {

class Session;

inline constexpr int batchCapacity = 60;

struct BatchEntry {
    PositionName name;
    ProgramCode code;
    int number = 0;
    /// Its first four characters are blank until the entry is taken in hand.
    base::FixedText<11> status;

    bool isWaiting() const { return base::isBlank(status.view().substr(0, 4)); }
    void takeInHand() { status = "   0"; }

    bool operator==(const BatchEntry&) const = default;
};

/// The occupied entries, in their order; none when there is no list.
std::vector<BatchEntry> readBatchList();

/// Writes up to `batchCapacity` entries and frees the rest. A failure is shown and ends the program.
void writeBatchList(std::span<const BatchEntry> entries);

/// For a caller other than the pair's input program: writes `arbi` and the work files for a position of the current
/// project, so that `pair.calculation` can be started on it. False after a message.
[[nodiscard]] bool prepareCalculation(Session& session, const ListedPosition& position, const ProgramPair& pair);

}
