#pragma once

#include "project/bindings/bindings.h"
#include "project/position/current_position.h"

namespace column {

/// Writes the whole input listing of this position, the current one, from ARB1, ARB2 and the work bind file, which
/// it reads into `bindings`, to the print list that `files::beginList` has begun. No binding table is open
/// afterwards. False, after a message, when a work file is damaged or the listing's texts are missing: the list must
/// then not be shown.
[[nodiscard]] bool Stein(const project::CurrentPosition& position, project::BindingTable& bindings);

}
