// mivo1 [POSITION]: the input of foundation beams.

#include "beam/input/program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
    const auto body = [](project::Session& session, const programs::Arguments& arguments) -> int {
        // Only a single argument is passed on; with two or more, as with none, the call below gets
        // just the session.
        if (arguments.size() == 1)
            beam::Mivomw(session, arguments.front());
        beam::Mivomw(session);
    };
    return programs::runProgram(argc, argv, {.attendance = programs::Attendance::Required}, body);
}
