#pragma once

// The loader and the saver that both column programs hand to `Inialr`. They move the data set and the polygons
// between the current position's files and the work files.

#include "project/position/current_position.h"

namespace column {

/// Loads the position into ARB1 and ARB2. False, after a message, when one of its files is damaged;
/// no work file of another position is left then. The binding table is not touched.
[[nodiscard]] bool ralkl(const project::CurrentPosition& position);

/// Saves ARB1 and ARB2 as the position's files and notes in it and in `arbi` whether it has polygons.
/// Both work files stay. False, after a message, when one of them is damaged or a write has failed.
[[nodiscard]] bool ralks(project::CurrentPosition& position);

}
