#pragma once

#include "column/model/load.h"

namespace column {

/// What a solution of the column is for. It decides with which factor each load acts.
enum class Cycle {
    FirstOrder,
    Creep,       ///< second order under the permanent share of the loads
    SecondOrder, ///< in a load case without creep
    AfterCreep,  ///< second order; the creep deflection already contains the given pre-deformations
};

inline float factorOf(const Load& load, Cycle cycle) {
    switch (cycle) {
    case Cycle::FirstOrder: return load.isPreDeformation() ? 0.0f : 1.0f;
    case Cycle::Creep: return load.permanentFactor;
    case Cycle::AfterCreep: return load.isPreDeformation() ? 0.0f : load.loadFactor;
    case Cycle::SecondOrder: break;
    }
    return load.loadFactor;
}

}
