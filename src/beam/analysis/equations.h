#pragma once

#include "beam/analysis/band_solver.h"
#include "beam/analysis/bedded_segment.h"

#include <span>

namespace beam {

/// The conditions that join the segments at the nodes and hold the beam's ends. There is one node more than segments.
EquationSystem Resyst(std::span<const BeddedSegment> segments, std::span<const NodeActions> nodes);

}
