#pragma once

#include "platform/process.h"

#include <string_view>

// A chain is one process, for which the manager waits. So starting the next program ends this one, no list viewer
// runs beside it (`Run_MDI_Window`), and the manager rereads the plan list when the chain has ended, without being
// told (`Aktualisieren_TessoraRZManager`).

namespace family {

/// Ends this program and starts the one of that name, given in any case, with or without ".EXE".
[[noreturn]] void Run_Next_Program(std::string_view name);

/// Ends this program and starts another with arguments.
[[noreturn]] void Run_Next_Windows_Program(platform::ProgramCall call);

/// Ends the chain, which brings the manager back to the front.
[[noreturn]] void SetForeground_TessoraRZManager();

}
