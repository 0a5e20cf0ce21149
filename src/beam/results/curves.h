#pragma once

// The curves of a diagram and their scale.

#include "beam/model/nodes.h"
#include "forms/plot/graphics.h"

#include <span>

namespace beam {

enum class DiagramKind { PressureAndDeflection = 1, Moment, Shear };

/// What a diagram shows.
struct DiagramData {
    const Course& course;
    /// The number of the combination, whose columns are its bedding sets; 0 for the envelope.
    int combination = 0;
    /// The largest factored line load, kN/m. It sets the scale of a curve that is all but zero.
    float referenceLoad = 0;

    bool isEnvelope() const { return combination == 0; }
};

/// The y at `x` of the straight line from (x1, y1) to (x2, y2).
constexpr float Fnwlin(float x, float y1, float y2, float x1, float x2) {
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

/// Draws the scale, the curves and the numbers at their peaks into the world window. Pressures, deflections and
/// moments are drawn downward when they are positive. The numbers keep clear of the `titles`.
void Ppverl(forms::Graphics& graphics, DiagramKind kind, const DiagramData& data, forms::Pen curvePen,
            forms::Pen scalePen, std::span<const forms::Window> titles = {});

}
