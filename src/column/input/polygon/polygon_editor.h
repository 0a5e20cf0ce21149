#pragma once

#include "column/model/polygon.h"

namespace column::input {

/// Reads a polygon from the work file; nothing, after a message, when that fails.
[[nodiscard]] std::optional<PolygonRecord> readPolygon(int number);

/// The polygon editor. It edits polygon `number`, which is a new one unless it is among `stored`, and writes it to the
/// work file. Returns what it has written; nothing after Escape or a failure. Its window stays on the screen.
[[nodiscard]] std::optional<PolygonRecord> Wrpoly(int number, PolygonMask stored);

}
