#pragma once

#include "platform/process.h"

#include <string_view>

namespace column {

/// Gives up the run after the user has been told why. The position stays locked until `Ralk2` has tidied up.
[[noreturn]] inline void stopRun() {
    platform::endProgram(platform::failureStatus);
}

/// Says that the current position is not calculated and why, and gives up the run.
[[noreturn]] void stopRun(std::string_view reason, int status = platform::failureStatus);

}
