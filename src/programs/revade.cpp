// The batch program: starts the calculation of the next position in the batch list.

#include "programs/batch_program.h"

int main(int argc, char** argv) {
    return programs::runProgram(argc, argv, programs::batchProgram);
}
