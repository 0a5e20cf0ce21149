// The beam calculation program.

#include "beam/results/program.h"
#include "programs/batch_program.h"

int main(int argc, char** argv) {
    return programs::runProgram(argc, argv, {}, [](const programs::Arguments&) -> int { beam::Mivo2mw(); },
                                {&programs::batchProgram, 1});
}
