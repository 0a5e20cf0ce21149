// The manager: projects, their positions, and the start of every chain.

#include "family/manager/command_line.h"
#include "programs/batch_program.h"

int main(int argc, char** argv) {
    using programs::Attendance;
    // Decided before `runProgram`, since no attendance also makes the programs started from here
    // headless.
    const bool window = family::manager::opensWindow({argv + 1, argv + argc});
    // Without the work directory no chain lock is taken, so the manager can run while a chain
    // holds it.
    const programs::ProgramTraits traits{.attendance = window ? Attendance::Required : Attendance::None,
                                         .usesWorkDirectory = false};
    const auto body = [](project::Session&, const programs::Arguments& arguments) {
        return family::manager::Rzman(arguments);
    };
    return programs::runProgram(argc, argv, traits, body, {&programs::batchProgram, 1});
}
