#pragma once

// The bytes of the scratch file mivo.tmp: per combination its status, results and design, then the envelope and its
// design. The model, the load factors, the reactions, the sub-nodes and the envelope's nodes are not in it.

#include "beam/analysis/results.h"

#include <optional>
#include <string>

namespace beam {

std::string encodeScratchFile(const Results& results);

/// Gives `run`, the results of the calculation that wrote the file, with all that the file holds taken from `bytes`.
/// Gives nothing when the file is damaged or does not fit that calculation.
[[nodiscard]] std::optional<Results> decodeScratchFile(std::string bytes, Results run);

}
