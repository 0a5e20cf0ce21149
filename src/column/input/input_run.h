#pragma once

#include "column/input/draft.h"
#include "project/chain/chain_state.h"

namespace project {
class Session;
struct BindingTable;
}

namespace column::input {

/// One input of the open position: a new one, the draft as it stands, or the stored one. True when it has ended with
/// the data set, the bindings and the names of the reactions in the work files; false when it was given up.
[[nodiscard]] bool Kvtein(project::Session& session, project::MenuState mode, Draft& draft);

/// Writes the data set and the bindings to their work files, unchecked. False after a message.
[[nodiscard]] bool writeDraft(const Draft& draft, project::BindingTable& bindings);

}
