#pragma once

#include "column/section/forces.h"
#include "column/section/shapes.h"

namespace column::section {

/// Each part has the sign of the moment about the same axis. The strain changes by aboutY·z − aboutZ·y.
struct Curvature {
    float aboutY = 0;
    float aboutZ = 0;
};

/// Area and second moments of the bars about their own centroid, in m² and m⁴.
[[nodiscard]] SectionValues barValues(const std::vector<Bar>& bars);

/// Skew bending of an elastic section whose second moments are weighted with their moduli. With plain second moments
/// the result is the gradient of the stress.
[[nodiscard]] Curvature elasticCurvature(const SectionValues& rigidities, const Forces& load);

}
