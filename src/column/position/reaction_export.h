#pragma once

// The reactions at the column's foot, as other positions can take them as loads.

#include "column/model/model.h"

#include <optional>
#include <span>

namespace column {

/// The load factor that all loads of the case share; 0 when two differ or there is no load.
float loadCaseFactor(const LoadCase& loadCase);

/// The internal forces at the foot in one load case, kN and kNm. An order that found no valid solution has none.
struct FootForces {
    struct FirstOrder {
        float n = 0;
        float qy = 0;
        float qz = 0;
        float my = 0;
        float mz = 0;
    };
    /// Under the factored loads.
    struct SecondOrder {
        float my = 0;
        float mz = 0;
    };

    std::optional<FirstOrder> firstOrder;
    std::optional<SecondOrder> secondOrder;
};

/// Exports the names of the reactions, without values, to the work file "Arb17". False after a message.
bool PONDO(const ColumnModel& model);

/// Exports the reactions with their values, given for each load case, to the current position's own reaction file.
/// False after a message.
[[nodiscard]] bool PONDO(const ColumnModel& model, std::span<const FootForces> forces);

}
