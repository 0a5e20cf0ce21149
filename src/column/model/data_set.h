#pragma once

// The column data set as it is stored in the position's data file and in the work file ARB1.

#include "column/model/model.h"

#include <optional>
#include <string>
#include <string_view>

namespace column {

/// Reads a data set from the bytes of its file. Gives nothing when the file is cut or damaged or a count is out of
/// range; only the impact flags at its end may be missing, as in older files.
///
/// An input may be saved half-finished, so what is read can be edited but not always calculated: see `findDefect`.
[[nodiscard]] std::optional<ColumnModel> Kvtrd(std::string_view bytes);

/// Writes a data set: the bytes of its file. Throws `base::DamagedFile` rather than write more items than the limits.
std::string Kvtwr(ColumnModel model);

}
