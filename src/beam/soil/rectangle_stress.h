#pragma once

// The vertical stress that a uniformly loaded rectangle causes in an elastic half-space.

#include "beam/soil/sublayers.h"

namespace beam {

/// A loaded rectangle on the soil, centred on the beam's axis; m.
struct Footing {
    float start = 0;
    float length = 0;
    float width = 0;
};

/// A point in plan: x along the beam, y across it from its axis.
struct PlanPoint {
    float x = 0;
    float y = 0;
};

/// Steinbrenner's formula: stress / pressure at `depth` below a corner of a rectangle with the sides `a` and `b`.
float Stein0(float a, float b, float depth);

/// The stresses below `point` per unit of pressure on `footing`, put together from four rectangles that each have a
/// corner at the point. Throws `Stop` for a point that lies beside the footing's long edge.
Stresses Steinb(const Footing& footing, PlanPoint point, const std::vector<Sublayer>& sublayers);

}
