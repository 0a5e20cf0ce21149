// The beam calculation program.

#include "beam/results/program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
    return programs::runProgram(argc, argv, {}, [](const programs::Arguments&) -> int { beam::Mivo2mw(); });
}
