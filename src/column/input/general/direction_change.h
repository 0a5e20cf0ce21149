#pragma once

#include "column/model/model.h"
#include "project/bindings/bindings.h"

namespace column::input {

enum class DirectionChange {
    Exchange, ///< from one single plane to the other
    Add,      ///< from a single plane to both
    Drop,     ///< from both planes to a single one
};

/// Rewrites the supports, the loads and their bindings for a change of the direction. `single` is the plane that is
/// calculated alone before an addition or after a drop.
void Tauyz(DirectionChange change, PlaneCode single, ColumnModel& model, project::BindingTable& bindings);

}
