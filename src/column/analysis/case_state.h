#pragma once

// What the steps of the second-order iteration share while one load case is calculated.

#include "column/analysis/mesh.h"
#include "column/analysis/plane.h"
#include "column/analysis/results.h"
#include "column/section/forces.h"
#include "column/section/materials.h"

#include <vector>

namespace column {

/// A plane that is calculated.
struct PlaneState {
    const Plane& plane;
    std::vector<ElementState> elements;
    float imperfectionSense = 1; ///< -1 where the imperfection is turned against the first-order deflection
    bool wasUnstable = false;    ///< at any time since the last normal pass ended
};

/// What the levelling remembers of the reinforcement of a point, in percent.
struct ReinfHistory {
    float floor = 0;    ///< the envelope of the earlier load cases, or the value before a stability step
    float previous = 0; ///< of the pass before
    float best = 0;     ///< of the best pass, once there is one
};

/// The course of the iteration.
struct PassState {
    int number = 0;     ///< normal passes and stability steps both count
    int bestNumber = 0; ///< of the pass with the least steel that was safe to keep; 0: none yet
    bool afterStabilityStep = false;
    float divisor = 1.8f; ///< a pass goes this part of the way to new values: 1 / divisor
};

struct CaseState {
    const Mesh& mesh;
    std::vector<ResultPoint> points;
    std::vector<PlaneState> planes;
    std::vector<ReinfHistory> history; ///< for each point
    PassState pass;
};

/// A reinforcement this close to the section's maximum cannot be raised to any effect.
inline bool atMaximum(float reinf, const Section& section) {
    return reinf >= 0.99f * section.limits().most;
}

inline section::Materials materialsOf(const ColumnModel& model) {
    return {.concreteStrength = model.concreteStrength, .steelStrength = model.steelStrength};
}

/// The forces in the axes of the exchanged sections.
inline section::Forces sectionForces(const OrderResult& result) {
    return {.n = result.n, .my = result.mz, .mz = result.my};
}

}
