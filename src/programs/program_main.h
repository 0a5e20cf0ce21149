#pragma once

#include "project/session/session.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every `main` does:
//
//     int main(int argc, char** argv) {
//         return programs::runProgram(argc, argv, {.attendance = programs::Attendance::Required},
//         column::input::Ralk1);
//     }
//
// There is a window when there is a display, unless TESSORA_HEADLESS=1. TESSORA_SCRIPT names a file that plays the
// user instead (see platform/script.h): the program that is started first gets the lines before the first heading,
// each further one the part under its own name. A program fails when steps of its part are left over.

namespace programs {

/// The command line without the program's name, in code page 437.
using Arguments = std::vector<std::string>;

enum class Attendance {
    Required, ///< without a display or a script the program says so and ends
    Optional, ///< it also runs without a window, and then answers every question with yes
    None,     ///< no window, not for the programs that it starts either
};

struct ProgramTraits {
    Attendance attendance = Attendance::Optional;
    /// The program needs an installation, and is refused while another chain uses its work directory.
    bool usesWorkDirectory = true;
};

/// A program's work on the session that its run has made.
using Body = std::function<int(project::Session&, const Arguments&)>;

/// An installed program whose work another program's image holds as well.
struct Program {
    std::string_view name; ///< as installed
    ProgramTraits traits;
    Body body;
};

/// Gives the host and a new session to `body` and runs it. It ends by returning its exit status or by
/// `platform::ProgramEnd`; any other exception is shown and is a failure. When the program chains, the next one
/// replaces the process.
///
/// Without a window, the work of a program in `hosted` is done by this image itself: where it would replace this
/// process, in this process, and where it would be started, in a copy of this process. Either begins as the
/// program's own image would, with its name, its arguments and no records of the one before, and ends as it would.
int runProgram(int argc, char** argv, ProgramTraits traits, const Body& body, std::span<const Program> hosted = {});

/// `runProgram` for the program itself.
int runProgram(int argc, char** argv, const Program& program, std::span<const Program> hosted = {});

}
