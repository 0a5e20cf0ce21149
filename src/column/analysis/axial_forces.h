#pragma once

#include "column/analysis/cycle.h"
#include "column/analysis/mesh.h"

#include <span>
#include <vector>

namespace column {

/// The axial force at each point, kN. The loads act downwards, and compression is negative.
std::vector<float> Norkra(const Mesh& mesh, std::span<const Load> loads, Cycle cycle);

}
