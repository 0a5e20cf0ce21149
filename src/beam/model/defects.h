#pragma once

#include "beam/model/model.h"
#include "beam/model/stop.h"

#include <optional>

namespace beam {

/// The first thing that keeps a model from being calculated, if any. The input's checks can be skipped and an input
/// can be saved unfinished, so the calculation relies on this alone.
[[nodiscard]] std::optional<Stop> findDefect(const Model& model);

}
