#pragma once

#include "column/input/table/table_editor.h"
#include "column/model/polygon.h"

namespace column::input {

/// Edits the polygon number of a section's row. Its list chooses one of the `stored` polygons, edits the row's polygon
/// or adds one; a new row proposes to add. The row gets the number and the offset of the polygon's first corner.
FieldResult Getdt5(const TableField& field, PolygonMask& stored, bool isNewRow);

/// Mends the offsets in the section table where a row has come by its polygon, or the polygon by its corners,
/// without that row's field being confirmed. The calculation sets the segments on each other by them.
void renewCornerOffsets(Table& sections);

}
