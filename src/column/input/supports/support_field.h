#pragma once

// A support field shows the kind of the support as two letters and, behind them, the value of a spring or a coupling.

#include "column/input/table/table_editor.h"
#include "column/model/model.h"

namespace column::input {

/// The support against a displacement: free, rigid, a spring or a coupled column.
FieldResult Getdt2(const TableField& field, int nodeCount);

/// The support against a rotation: free, rigid or a spring. At the foot the spring has a window of its own.
FieldResult Getdt4(const TableField& field, int nodeCount, FootSpring& footing);

}
