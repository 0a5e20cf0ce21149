/*
 * Wraps `Revade` as a `Program` with default traits, whose status is 0 once the call returns.
 */
#include "programs/batch_program.h"

#include "family/batch/batch_program.h"

namespace programs {

const Program batchProgram{.name = "revade", .traits = {}, .body = [](project::Session& session, const Arguments&) {
                               family::batch::Revade(session);
                               return 0;
                           }};

}
