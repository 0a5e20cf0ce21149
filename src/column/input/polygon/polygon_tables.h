#pragma once

// The two tables of a polygon: its corners, the last of which repeats the first, and its steel inserts.

#include "column/input/table/layout.h"
#include "column/input/table/typed_row.h"
#include "column/input/table/verdict.h"
#include "column/model/polygon.h"

namespace column::input {

struct PointColumn {
    enum : int { Y = 1, Z, Area };
};

/// A row of the corner table is a corner, one of the insert table a bar; in the order of `PointColumn`.
[[nodiscard]] const ColumnMap<Corner>& cornerColumns();
[[nodiscard]] const ColumnMap<Bar>& barColumns();

/// The layouts of the corner and the insert table.
[[nodiscard]] TableLayout Inims7();
[[nodiscard]] TableLayout Inims8();

/// Fill the corner and the insert table.
[[nodiscard]] Table Kvtld7(const PolygonRecord& polygon);
[[nodiscard]] Table Kvtld8(const PolygonRecord& polygon);

void storeCorners(const Table& table, PolygonRecord& polygon);
void storeInserts(const Table& table, PolygonRecord& polygon);

/// Checks the corners. It closes an outline that is nearly closed, and reverses one that does not run
/// counter-clockwise.
[[nodiscard]] Verdict Kvtpk7(Table& table);

/// Checks the inserts.
[[nodiscard]] Verdict Kvtpk8(const Table& table);

}
