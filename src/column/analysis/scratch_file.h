#pragma once

// The result scratch file $RALK2.TMP, from which the list and the drawings take the load cases. Each case has two
// sequential records: its creep flag and result code, followed by the foot moments that the foundation takes where
// they are not the listed ones (two reals); then 68 bytes for each point of first and of second order.

#include "column/analysis/results.h"
#include "column/model/model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace column {

std::string encodeScratchFile(const std::vector<CaseResults>& cases);

/// Nothing when the file is damaged or does not belong to `model`.
[[nodiscard]] std::optional<std::vector<CaseResults>> decodeScratchFile(std::string_view bytes,
                                                                        const ColumnModel& model);

}
