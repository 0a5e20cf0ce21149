/*
 * Turns a batch entry's status text into a state and back; unless the entry waits, text without a
 * code from 1 to 8 reads as started.
 */
#include "family/batch/entry_state.h"

#include "base/format.h"

namespace family::batch {

EntryState stateOf(const project::BatchEntry& entry) {
    if (entry.isWaiting())
        return EntryState::Waiting;
    const int code = base::parseInteger(entry.status).value_or(0);
    // The last enumerator is the upper bound, so a state added behind it has to take its place
    // here.
    const bool known = code > 0 && code <= static_cast<int>(EntryState::SourceUnfinished);
    return known ? static_cast<EntryState>(code) : EntryState::Started;
}

void setState(project::BatchEntry& entry, EntryState state) {
    entry.status = state == EntryState::Waiting ? "" : base::format("(I4)", static_cast<int>(state));
}

}
