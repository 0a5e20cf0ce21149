#pragma once

#include "column/model/polygon.h"
#include "mask/screen/cell.h"

namespace column::input {

enum class Numbered { Corners, Inserts };

/// Draws a polygon as far as it has been entered, with its axes, scaled to fill `area`.
void Drpoly(mask::CellArea area, const PolygonRecord& polygon, Numbered numbered);

}
