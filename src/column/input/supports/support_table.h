#pragma once

// The table of the supports: one row for each node, from the head down.

#include "column/input/table/layout.h"
#include "column/input/table/typed_row.h"
#include "column/input/table/verdict.h"
#include "column/model/model.h"

namespace column::input {

struct SupportColumn {
    enum : int { DisplacementY = 1, DisplacementZ, RotationY, RotationZ };
};

/// A row is a node's supports, in the order of `SupportColumn`.
[[nodiscard]] const ColumnMap<Supports>& supportColumns();

/// The table's layout, without the supports of a plane that is not calculated.
[[nodiscard]] TableLayout Inims4(const ColumnModel& model);

/// Fills the table.
[[nodiscard]] Table Kvtld4(const ColumnModel& model);

/// Stores the table as the model's supports.
void Zapis(const Table& table, ColumnModel& model);

/// Checks that the column is held twice in each plane that is calculated.
[[nodiscard]] Verdict Kvtpk4(const Table& table, PlaneCode planes);

/// The support value of a spring. It is moved off the values that mean free and rigid.
[[nodiscard]] float springValue(float stiffness);

}
