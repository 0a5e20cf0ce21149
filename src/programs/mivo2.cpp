// The beam calculation program.

#include "beam/results/program.h"
#include "programs/batch_program.h"

int main(int argc, char** argv) {
    // Hosting the batch program lets this image do its work when there is no window.
    return programs::runProgram(
        argc, argv, {}, [](project::Session& session, const programs::Arguments&) -> int { beam::Mivo2mw(session); },
        {&programs::batchProgram, 1});
}
