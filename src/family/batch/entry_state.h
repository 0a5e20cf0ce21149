#pragma once

// What the batch program notes in the status of a batch entry.

#include "project/chain/batch_list.h"

namespace family::batch {

enum class EntryState {
    Waiting = -1,
    Started = 0, ///< handed to its calculation program; the plan list tells whether that has made a list
    Unknown,
    OtherProgram,
    Locked,
    Unfinished, ///< saved temporarily
    WithoutData,
    Inaccessible,     ///< its files or the plan list cannot be read or written
    Aborted,          ///< its calculation program has failed or crashed
    SourceUnfinished, ///< a position whose reaction it takes is saved temporarily and has no results
};

/// A status that another program has written counts as `Started`.
[[nodiscard]] EntryState stateOf(const project::BatchEntry& entry);
void setState(project::BatchEntry& entry, EntryState state);

}
