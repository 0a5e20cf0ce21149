#pragma once

#include <functional>

namespace beam {

/// What the calculation counts, by the lines of the progress box.
enum class Counter {
    Combination = 1,
    SettlementCycle,
    SoilSegment,
    UpliftCycle,
    Equations,
    DesignNode,
    EnvelopeDesignNode,
};

/// Is told the new value of a counter. It is called often, so it should not wait for the screen each time.
using Progress = std::function<void(Counter counter, int value)>;

inline void ignoreProgress(Counter, int) {}

}
