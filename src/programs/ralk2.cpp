// The column calculation program. The input program or the batch program starts it to continue a chain.

#include "column/results/program.h"
#include "programs/batch_program.h"

int main(int argc, char** argv) {
    return programs::runProgram(
        argc, argv, {}, [](project::Session& session, const programs::Arguments&) -> int { column::Ralk2(session); },
        {&programs::batchProgram, 1});
}
