#pragma once

#include "programs/program_main.h"

namespace programs {

/// The batch program, which the calculation programs and the manager can host.
extern const Program batchProgram;

}
