#pragma once

#include "project/position/current_position.h"

namespace column {

/// Before the session's position is calculated: makes sure that the positions from which it takes loads are up to date.
/// Returns when they are. Otherwise it ends the program, either to have one of them calculated first or, after a
/// warning, with a failure.
void Projtest(project::Session& session);

}
