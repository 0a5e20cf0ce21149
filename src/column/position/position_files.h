#pragma once

// The loader and the saver that both column programs hand to `Inialr`. They move the data set and the polygons
// between the current position's files and the work files.

namespace column {

/// Loads the current position into ARB1 and ARB2. False, after a message, when one of its files is damaged;
/// no work file of another position is left then. The binding table is not touched.
[[nodiscard]] bool ralkl();

/// Saves ARB1 and ARB2 as the current position's files and notes in `compos()` and `arbi` whether it has polygons.
/// Both work files stay. False, after a message, when one of them is damaged or a write has failed.
[[nodiscard]] bool ralks();

}
