#pragma once

// From the solutions of a combination to its results, and from those of all combinations to their envelope.

#include "beam/analysis/results.h"
#include "beam/analysis/solution.h"

#include <span>

namespace beam {

/// The values on both sides of the nodes. What must be continuous at a node is made equal on both sides.
/// Throws `Stop` when such a moment or shear force jumps, or a value is no number.
Course Reerge(const ComputationModel& beam, const Solutions& solutions);

/// The reactions of the acting supports, each its own: an elastic one its spring times the deflection, one that holds
/// the deflection the jump of the shear force plus the force that stands on the node. The model has its columns'
/// springs in their supports.
std::vector<Reaction> reactionsOf(const Model& model, LoadCaseSet cases, const ComputationModel& beam,
                                  const Course& course);

/// The envelope of at least one combination, on the given nodes and still without its design.
Envelope Reextr(std::span<const CombinationResults> combinations, std::vector<Node> nodes);

}
