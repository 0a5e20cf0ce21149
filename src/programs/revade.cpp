// The batch program: starts the calculation of the next position in the batch list.

#include "family/batch/batch_program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
    return programs::runProgram(argc, argv, {}, [](const programs::Arguments&) {
        family::batch::Revade();
        return 0;
    });
}
