#pragma once

#include "column/model/model.h"
#include "column/model/polygon.h"

namespace column::input {

/// The position as far as it has been entered. The chapters keep it up to date field by field, so that it can be
/// saved at any time.
struct Draft {
    ColumnModel model;
    PolygonMask polygons; ///< those that the work file holds
    /// A chapter of supports or loads has been visited, so a change of the direction has values to carry along.
    bool dependsOnDirection = false;
    /// A single plane has been chosen in place of both, and its values are dropped when the general data are left.
    /// Until then the draft still holds both planes, and is saved as such.
    bool planeDropIsPending = false;
};

}
