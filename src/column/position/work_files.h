#pragma once

// The open position in the work directory: its data set in ARB1, its polygons in ARB2.
// A file that cannot be opened or written is shown and ends the program, as everywhere.

#include "column/model/model.h"
#include "column/model/polygon.h"

#include <optional>
#include <system_error>

namespace column {

/// Nothing, after a message, when ARB1 is missing or damaged.
[[nodiscard]] std::optional<ColumnModel> readWorkModel();

void writeWorkModel(const ColumnModel& model);
/// For a save, which goes on after a failure: false, after the message, when ARB1 stays as it was.
[[nodiscard]] bool storeWorkModel(const ColumnModel& model);

/// No polygons when there is no ARB2; nothing, after a message, when it is damaged.
[[nodiscard]] std::optional<Polygons> readWorkPolygons();

/// Without polygons ARB2 is removed.
void writeWorkPolygons(const Polygons& polygons);

/// As `writeWorkPolygons`, but a failure is given back to the caller, which tells the user.
[[nodiscard]] std::error_code replaceWorkPolygons(const Polygons& polygons);

/// For an input, which must go on after a failure: false, without a message, when ARB2 stays as it was.
[[nodiscard]] bool tryWriteWorkPolygons(const Polygons& polygons);

void removeWorkFiles();

}
