#pragma once

#include "column/input/screen/controls.h"

#include <string>

namespace column::input {

/// The explanatory sketches, by the number in their file names.
enum class Sketch { None = 0, Segments = 1, Supports = 2, Loads = 3, Deformations = 4, ImposedDeformations = 6 };

/// Such as "KVTKIZ03.MTF".
[[nodiscard]] std::string fileNameOf(Sketch sketch);

/// The sketch button's turn at the page end. When it is chosen it shows the sketch, which then stays on the screen,
/// clears `sketch` and returns true.
bool Ausga1(Sketch& sketch, FieldMode mode);

}
