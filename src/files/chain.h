#pragma once

#include "files/list_control.h"
#include "platform/process.h"

#include <functional>
#include <string>
#include <string_view>

namespace files {

/// What the list output program and the manager are told.
struct ChainContext {
    /// Field 2 of this program's record in the program register.
    std::string registerField;
    std::string positionName;
    /// The position was opened directly, with a print request.
    bool directPrint = false;
    /// What the list output is to do with the list: print it, or show it.
    OutputMode outputMode = OutputMode::Print;
};

/// The command line of the list output for the chain word "AUSG" or "AUSGQW", in the context's output mode.
[[nodiscard]] platform::ProgramCall listOutputCall(std::string_view word, const ChainContext& context);

/// Ends the program and starts the next: "ENDE", "START" or a blank word leave the field to the manager, "AUSG"
/// starts the list output, "BIBV" the manager, any other word the program of that name. `context` is asked for
/// "AUSG" and "BIBV" only. A print list that is still open is closed first.
[[noreturn]] void Chai30(std::string_view word, const std::function<ChainContext()>& context);

/// The end after a file error: "ENDE" ends with a failure status, any other word starts that program.
[[noreturn]] void Chaiet(std::string_view word);

/// The current project as the list output program knows it: `C:\HALLE\`. A project that the catalogue does not hold
/// goes by its folder: `C:\W3\`.
[[nodiscard]] std::string Chaiprj();

}
