#pragma once

// What the tests of the calculation ask of its results.

#include "beam/analysis/calculation.h"
#include "support/beam_models.h"

#include <functional>
#include <optional>

namespace beam::checks {

using support::BeamBuilder;
using support::rectangle;
using support::tee;

/// EI of the builder's usual part, 100 x 60 cm of B 25; kNm2.
inline constexpr double usualStiffness = 30.0e6 * 0.6 * 0.6 * 0.6 / 12;

/// Throws, and so fails the test, when the calculation stops.
Results calculated(const Model& model);
Course courseOf(const BeamBuilder& builder);
std::optional<Stop> stopOf(const Model& model);

/// The values at the node nearest to `x` that has results.
Values valuesAt(const Course& course, float x, Side side = Side::Right, int column = 0);

double peakOf(const Course& course, Quantity quantity, int column = 0);

/// The greatest deviation of a quantity from `expected` over all sides, as a part of the expected peak.
double deviation(const Course& course, Quantity quantity, const std::function<double(float x, Side side)>& expected,
                 int column = 0);

/// The same against the finite elements, for one bedding set of the first combination.
Values deviationFromFiniteElements(const Model& model, int set = 0);

/// What the soil and the supports fail to carry of the first combination's loads, as a part of all forces involved.
/// The soil's force is taken segment by segment, since the results average the pressure where the modulus jumps.
double imbalance(const Model& model);

/// The same from the results as they are listed, by the trapezoid rule over the nodes that have results.
double listedImbalance(const Model& model);

}
