#pragma once

// The load values that can be bound to reactions of other positions.

#include "column/model/model.h"
#include "family/load_transfer/bind_file.h"

#include <optional>

namespace column {

/// The bounds of a column's binding table: load case, load in stored order, slot.
inline constexpr family::FieldIndex lastLoadField = {.group = maxLoadCases, .row = maxLoads, .slot = 5};

/// The slot under which value 1 or 2 of a load is bound; none for a value that cannot be bound.
constexpr std::optional<int> bindingSlot(LoadType type, int valueNo) {
    if (type == LoadType::Vertical && valueNo == 2)
        return 1;
    if (type == LoadType::Horizontal)
        return 1 + valueNo;
    if (type == LoadType::Moment)
        return 3 + valueNo;
    return std::nullopt;
}

}
