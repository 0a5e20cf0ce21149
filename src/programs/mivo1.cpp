// mivo1 [POSITION]: the input of foundation beams.

#include "beam/input/program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
    const auto body = [](const programs::Arguments& arguments) -> int {
        if (arguments.size() == 1)
            beam::Mivomw(arguments.front());
        beam::Mivomw();
    };
    return programs::runProgram(argc, argv, {.attendance = programs::Attendance::Required}, body);
}
