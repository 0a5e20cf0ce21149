#pragma once

#include "beam/input/masks.h"

namespace beam {

/// The sketch window of the tables of parts and haunches.
inline constexpr forms::WindowPlace partsSketchPlace{.rows = 12, .column = 24};

/// The table with the sections at both ends of every haunch. Without haunches it is not shown.
[[nodiscard]] Outcome editHaunches(Model& model);

}
