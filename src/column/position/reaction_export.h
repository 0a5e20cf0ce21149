#pragma once

// The reactions at the column's foot, as other positions can take them as loads.

#include "column/model/model.h"
#include "project/position/current_position.h"

#include <optional>
#include <span>

namespace column {

/// The load factor that all loads of the case share; 0 when two differ or there is no load.
float loadCaseFactor(const LoadCase& loadCase);

/// The internal forces at the foot in one load case, kN and kNm. An order that found no valid solution has none.
struct FootForces {
    struct FirstOrder {
        float n = 0; ///< compression is positive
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

/// The second-order moments, brought back to the level of the first order by the load-case factor.
struct ServiceMoments {
    float my = 0;
    float mz = 0;
    float addedMy = 0; ///< beyond the first-order moment
    float addedMz = 0;
};

/// Nothing when an order has no forces or the loads share no factor.
std::optional<ServiceMoments> serviceMoments(const FootForces& forces, const LoadCase& loadCase);

/// Exports the names of the reactions, without values, to the work file "Arb17". False after a message.
bool PONDO(const ColumnModel& model);

/// Exports the reactions with their values, given for each load case, to the position's own reaction file. False
/// after a message.
[[nodiscard]] bool PONDO(const project::CurrentPosition& position, const ColumnModel& model,
                         std::span<const FootForces> forces);

/// Leaves only the names in the position's own reaction file, as before a calculation. False after a message.
[[nodiscard]] bool withdrawReactionValues(const project::CurrentPosition& position);

}
