#pragma once

#include "platform/process.h"
#include "project/plan/plan_entry.h"

#include <string_view>

namespace column {

/// Gives up the run after the user has been told why. The position stays locked until `Ralk2` has tidied up.
[[noreturn]] inline void stopRun() {
    platform::endProgram(platform::failureStatus);
}

/// Says that the position is not calculated and why, and gives up the run.
[[noreturn]] void stopRun(const project::PlanEntry& position, std::string_view reason,
                          int status = platform::failureStatus);

}
