#pragma once

#include "platform/dialog.h"
#include "project/plan/plan_list.h"

#include <vector>

namespace family::manager {

/// One row for each of these positions of the current project.
[[nodiscard]] platform::DialogTable positionTable(const std::vector<project::ListedPosition>& positions);

}
