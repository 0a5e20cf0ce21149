#include "programs/batch_program.h"

#include "family/batch/batch_program.h"

namespace programs {

const Program batchProgram{.name = "revade", .traits = {}, .body = [](project::Session&, const Arguments&) {
                               family::batch::Revade();
                               return 0;
                           }};

}
