#pragma once

#include "beam/analysis/results.h"
#include "beam/model/progress.h"
#include "beam/model/stop.h"

#include <variant>

namespace beam {

using Outcome = std::variant<Results, Stop>;

/// Calculates and designs every combination of a beam and their envelope, or says why it cannot.
[[nodiscard]] Outcome Mivork(const Model& model, const Progress& progress = ignoreProgress);

}
