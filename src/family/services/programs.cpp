/*
 * Leaves the running program for good, either by chaining to the next one or by ending the
 * process.
 */
#include "family/services/programs.h"

#include "base/text.h"

namespace family {

void Run_Next_Program(std::string_view name) {
    platform::chainTo({.name = std::string(base::trim(name))});
}

void Run_Next_Windows_Program(platform::ProgramCall call) {
    platform::chainTo(std::move(call));
}

void SetForeground_TessoraRZManager() {
    platform::endProgram();
}

}
