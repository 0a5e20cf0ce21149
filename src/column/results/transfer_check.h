#pragma once

namespace column {

/// Before the current position is calculated: makes sure that the positions from which it takes loads are up to date.
/// Returns when they are. Otherwise it ends the program, either to have one of them calculated first or, after a
/// warning, with a failure.
void Projtest();

}
